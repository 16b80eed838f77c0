/*
 * Keeps two kinds of curve file: those the user names and the numbered versions behind undo and
 * redo. Both go through schrijf_curve and lees_curve, which turn a failure into a Dutch sentence.
 * Two counters describe the history: versie_ is the version shown, maxversie_ the last one redo
 * reaches. save, undo and redo move versie_ only once the file concerned has been written or read,
 * so it does not come to point at a version that failed.
 */
#include "storage/Opslag.h"

#include <set>
#include <system_error>

#include <unistd.h>

#include "platform/Dialogen.h"
#include "storage/CurveBestand.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* titel = "Tolvane";
constexpr const char* einde_geschiedenis = "Er is niets anders meer opgeslagen...";
constexpr const char* geen_versiemap =
    "Er worden in deze sessie geen versies bewaard: er is geen versiemap te maken die alleen dit "
    "programma gebruikt. Ongedaan maken en herdoen werken daarom niet. Deze melding komt niet "
    "opnieuw.";
constexpr const char* na_schrijffout =
    " Ongedaan maken en herdoen gaan alleen over de versies die wel zijn bewaard. "
    "Deze melding komt niet opnieuw.";

long schrijf_naar_schijf(int fd, const unsigned char* data, std::size_t aantal)
{
    return static_cast<long>(::write(fd, data, aantal));
}

// Version folders whose failed write has been reported in this run. The
// storage object is replaced with every new curve, the run's folder is not.
bool eerste_schrijffout_in(const fs::path& versiemap)
{
    // The set lives as long as the process; insert reports true only the first time a folder is
    // added.
    static std::set<fs::path> gemeld;
    return gemeld.insert(versiemap).second;
}

}  // namespace

Opslag::Opslag(Dialogen& dialogen, fs::path versiemap, bool bewaar)
    : dialogen_(dialogen), versiemap_(std::move(versiemap)), bewaar_(bewaar), schrijffunctie_(schrijf_naar_schijf)
{}

void Opslag::volgende_versie()
{
    versie_ += 1;
    maxversie_ = versie_;
}

fs::path Opslag::versiebestand(int nummer) const { return versiemap_ / (std::to_string(nummer) + ".tvk"); }

bool Opslag::FileExists(const fs::path& sFileName)
{
    if (sFileName.empty())
        return false;
    // With the error_code a path that cannot be examined gives false instead of an exception.
    std::error_code fout;
    return fs::is_regular_file(sFileName, fout);
}

std::string Opslag::lees_curve(const fs::path& file, Bestandssoort soort, CurveGegevens& curve)
{
    // Reading goes into a local record, so a refusal halfway cannot leave the caller's curve
    // partly filled.
    CurveGegevens gelezen;
    const std::string reden = CurveBestand::lees(file, gelezen, soort);
    if (!reden.empty())
        return "Het bestand \"" + file.string() + "\" kan niet worden geopend: " + reden + ".";
    curve = std::move(gelezen);
    return {};
}

std::string Opslag::openen(const fs::path& file, CurveGegevens& curve)
{
    return lees_curve(file, Bestandssoort::gebruiker, curve);
}

std::string Opslag::schrijf_curve(const fs::path& file, const CurveGegevens& curve, Bestandssoort soort)
{
    const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(curve);
    // Nothing is written that the reader would refuse.
    CurveGegevens terug;
    // This check comes before the file is touched, so a refused curve leaves an earlier file of
    // that name as it was.
    if (const std::string weigering = CurveBestand::ontleed(bytes, terug); !weigering.empty())
        return "Het bestand \"" + file.string() +
               "\" is niet opgeslagen: het programma zou het niet terug "
               "kunnen lezen, want " +
               weigering + ".";
    const std::string reden = Bestandsschrijver::schrijf(file, bytes, soort, schrijffunctie_);
    if (!reden.empty())
        return "Het bestand \"" + file.string() + "\" kan niet worden opgeslagen: " + reden + ".";
    return {};
}

std::string Opslag::opslaan(const fs::path& file, const CurveGegevens& curve)
{
    return schrijf_curve(file, curve, Bestandssoort::gebruiker);
}

void Opslag::save(const CurveGegevens& curve)
{
    // With version 3 shown and redo reaching 5, a save writes 4.tvk and sets both counters to 4;
    // the old 5.tvk is then out of reach. If the write fails, both end at 3.
    const int nummer = versie_ + 1;
    const std::string fout =
        bewaar_ ? schrijf_curve(versiebestand(nummer), curve, Bestandssoort::eigen) : std::string(geen_versiemap);
    if (fout.empty()) {
        versie_ = nummer;
        maxversie_ = versie_;
        return;
    }
    // The change stays in memory, but no version points at the missing file;
    // the redo range is cut off as after any change.
    maxversie_ = versie_;
    // Without a version folder the text is already complete; only a real write failure gets the
    // addition about undo.
    meld_eenmaal(bewaar_ ? fout + na_schrijffout : fout);
}

void Opslag::meld_eenmaal(const std::string& melding)
{
    // The order matters: eerste_schrijffout_in records the folder as it answers, so it is asked
    // only while this object has reported nothing.
    if (!schrijffout_gemeld_ && eerste_schrijffout_in(versiemap_))
        dialogen_.melding(melding, titel);
    schrijffout_gemeld_ = true;
}

std::optional<CurveGegevens> Opslag::ga_naar_versie(int nummer)
{
    CurveGegevens curve;
    const std::string fout = lees_curve(versiebestand(nummer), Bestandssoort::eigen, curve);
    if (!fout.empty()) {
        dialogen_.melding(fout, titel);
        return std::nullopt;
    }
    // maxversie_ stays as it is, which lets redo return to the versions after this one.
    versie_ = nummer;
    return curve;
}

std::optional<CurveGegevens> Opslag::undo()
{
    // Version 1 is the oldest that can be shown, and 0 means nothing is stored yet; from version 2
    // undo reads 1.tvk.
    if (versie_ <= 1) {
        dialogen_.melding(einde_geschiedenis, titel);
        return std::nullopt;
    }
    return ga_naar_versie(versie_ - 1);
}

std::optional<CurveGegevens> Opslag::redo()
{
    if (versie_ >= maxversie_) {
        dialogen_.melding(einde_geschiedenis, titel);
        return std::nullopt;
    }
    return ga_naar_versie(versie_ + 1);
}

void Opslag::kort_in(int nummer)
{
    versie_ = nummer;
    maxversie_ = nummer;
}

void Opslag::restart()
{
    versie_ = 0;
    maxversie_ = 0;
}

void Opslag::zet_schrijffunctie(Schrijffunctie schrijffunctie)
{
    schrijffunctie_ = schrijffunctie ? std::move(schrijffunctie) : Schrijffunctie(schrijf_naar_schijf);
}
