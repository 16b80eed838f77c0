#include "storage/Opslag.h"

#include <set>
#include <system_error>

#include <unistd.h>

#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/Dialogen.h"
#include "storage/CurveBestand.h"
#include "weights/GewichtenForm.h"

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
    static std::set<fs::path> gemeld;
    return gemeld.insert(versiemap).second;
}

}  // namespace

Opslag::Opslag(ModelOmgeving& omgeving, fs::path versiemap, bool bewaar)
    : omgeving_(omgeving),
      versiemap_(std::move(versiemap)),
      bewaar_(bewaar),
      schrijffunctie_(schrijf_naar_schijf)
{
}

void Opslag::volgende_versie()
{
    versie += 1;
    maxversie = versie;
}

fs::path Opslag::versiebestand(int nummer) const
{
    return versiemap_ / (std::to_string(nummer) + ".tvk");
}

bool Opslag::FileExists(const fs::path& sFileName)
{
    if (sFileName.empty())
        return false;
    std::error_code fout;
    return fs::is_regular_file(sFileName, fout);
}

CurveGegevens Opslag::huidige_curve()
{
    const coordinaten& c = omgeving_.polygoon();
    const KnoopVector& vec = omgeving_.knoopvector();
    const GewichtenForm& gewichten = omgeving_.gewichten();
    CurveGegevens curve;
    for (int i = 0; i <= c.graad(); ++i) {
        curve.punten.push_back(c.punten(i));
        curve.gewichten.push_back(gewichten.gewicht(i));
    }
    curve.orde = c.orde;
    if (c.orde > 0) {
        // Entries 0 ... knopenlengte; one the vector does not hold is written as 0.
        const std::vector<double>& waarden = vec.waarden();
        for (std::size_t j = 0; j <= static_cast<std::size_t>(vec.knopenlengte()); ++j)
            curve.knopen.push_back(j < waarden.size() ? waarden[j] : 0.0);
    }
    curve.segment = omgeving_.velden().segment;
    curve.grootste_gewicht = gewichten.get_grootste_gewicht();
    return curve;
}

void Opslag::zet_curve(const CurveGegevens& curve)
{
    coordinaten& c = omgeving_.polygoon();
    KnoopVector& vec = omgeving_.knoopvector();
    GewichtenForm& gewichten = omgeving_.gewichten();
    const int aantal = curve.graad() + 1;

    c.dimensioneer_punten(aantal);
    gewichten.dimensioneer_gewichten(aantal);
    Punt kladpunt;
    for (int i = 0; i < aantal; ++i) {
        const auto k = static_cast<std::size_t>(i);
        kladpunt.vulpunt(curve.punten[k].X, curve.punten[k].Y);
        c.zet_punt(i, kladpunt);
        gewichten.zet_gewichten(i, curve.gewichten[k]);
    }
    c.orde = curve.orde;
    c.orde_gezet = curve.orde > 0;
    if (curve.orde > 0) {
        vec.dimensioneer_knopenvector(curve.knopenlengte());
        for (std::size_t j = 0; j < curve.knopen.size(); ++j)
            vec.zet_knoop(static_cast<int>(j), curve.knopen[j]);
    }
    omgeving_.velden().segment = curve.segment;
    gewichten.zet_grootste_gewicht(curve.grootste_gewicht);
    if (omgeving_.velden().gewichtstat)
        gewichten.herschaal();
}

std::string Opslag::lees_curve(const fs::path& file, Bestandssoort soort)
{
    CurveGegevens curve;
    const std::string reden = CurveBestand::lees(file, curve, soort);
    if (!reden.empty())
        return "Het bestand \"" + file.string() + "\" kan niet worden geopend: " + reden + ".";
    zet_curve(curve);
    return {};
}

std::string Opslag::openen(const fs::path& file)
{
    return lees_curve(file, Bestandssoort::gebruiker);
}

std::string Opslag::schrijf_curve(const fs::path& file, Bestandssoort soort)
{
    const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(huidige_curve());
    const std::string reden = Bestandsschrijver::schrijf(file, bytes, soort, schrijffunctie_);
    if (!reden.empty())
        return "Het bestand \"" + file.string() + "\" kan niet worden opgeslagen: " + reden + ".";
    return {};
}

std::string Opslag::opslaan(const fs::path& file)
{
    return schrijf_curve(file, Bestandssoort::gebruiker);
}

void Opslag::save()
{
    const int nummer = versie + 1;
    const std::string fout = bewaar_ ? schrijf_curve(versiebestand(nummer), Bestandssoort::eigen)
                                     : std::string(geen_versiemap);
    if (fout.empty()) {
        versie = nummer;
        maxversie = versie;
        return;
    }
    // The change stays in memory, but no version points at the missing file;
    // the redo range is cut off as after any change.
    maxversie = versie;
    meld_eenmaal(bewaar_ ? fout + na_schrijffout : fout);
}

void Opslag::meld_eenmaal(const std::string& melding)
{
    if (!schrijffout_gemeld_ && eerste_schrijffout_in(versiemap_))
        omgeving_.dialogen().melding(melding, titel);
    schrijffout_gemeld_ = true;
}

void Opslag::ga_naar_versie(int nummer)
{
    const std::string fout = lees_curve(versiebestand(nummer), Bestandssoort::eigen);
    if (fout.empty())
        versie = nummer;
    else
        omgeving_.dialogen().melding(fout, titel);
}

void Opslag::undo()
{
    if (versie <= 1) {
        omgeving_.dialogen().melding(einde_geschiedenis, titel);
        return;
    }
    ga_naar_versie(versie - 1);
}

void Opslag::redo()
{
    if (versie >= maxversie) {
        omgeving_.dialogen().melding(einde_geschiedenis, titel);
        return;
    }
    ga_naar_versie(versie + 1);
}

void Opslag::restart()
{
    versie = 0;
    maxversie = 0;
}

void Opslag::zet_schrijffunctie(Schrijffunctie schrijffunctie)
{
    schrijffunctie_ =
        schrijffunctie ? std::move(schrijffunctie) : Schrijffunctie(schrijf_naar_schijf);
}
