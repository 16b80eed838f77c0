/*
 * Reads and writes lesson folders. lees_les checks and parses les.txt, then loads the curve of
 * each step, and hands over the result only when all of it succeeded. schrijf_les goes the other
 * way: it builds the complete lesson in a hidden folder beside the target and then swaps the two
 * by renaming. Functions that can fail return an empty string on success and otherwise a Dutch
 * reason, to which the outer two add the folder's name.
 */
#include "editor/Les.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <span>
#include <sstream>
#include <system_error>

#include "storage/Bestandsschrijver.h"

namespace fs = std::filesystem;

namespace {

std::string regel(int nummer) { return "regel " + std::to_string(nummer) + " van " + Les::tekstbestand; }

// A step's file must be a plain name inside the lesson folder.
bool gewone_naam(const std::string& naam)
{
    // Both kinds of slash are refused, and "." and ".." as well, so that map / naam names an entry
    // directly inside the lesson folder.
    return !naam.empty() && naam != "." && naam != ".." && naam.find('/') == std::string::npos &&
           naam.find('\\') == std::string::npos;
}

std::string bekende_woorden()
{
    // For the error message only; deboor=T is added by hand, as it carries a value.
    std::string lijst;
    for (const Beeldwoord& w : beeldwoorden)
        lijst += std::string(w.woord) + ", ";
    return lijst + "deboor=T";
}

std::string ontleed_regel(const std::string& tekst, int nummer, LesStap& stap)
{
    const auto tab1 = tekst.find('\t');
    if (tab1 == std::string::npos)
        return regel(nummer) +
               " heeft te weinig velden: verwacht zijn de naam van het krommebestand, een tab en de "
               "beelden (daarna een tab en het bijschrift)";
    // The second tab is optional. In "1.tvk", tab, "woord", tab, "tekst" the tabs are at 5 and 11,
    // so the words start at 6 and are 11 - 5 - 1 = 5 long. Later tabs remain part of the caption.
    const auto tab2 = tekst.find('\t', tab1 + 1);
    stap.bestand = tekst.substr(0, tab1);
    if (!gewone_naam(stap.bestand))
        return regel(nummer) + ": \"" + stap.bestand + "\" is geen naam van een bestand in de lesmap";
    const std::string woorden = tekst.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
    const Beeldlezing lezing = lees_beeldwoorden(woorden, true);
    if (lezing.fout == Beeldlezing::Fout::onbekend_woord)
        return regel(nummer) + ": \"" + lezing.woord + "\" is geen beeld; bekend zijn " + bekende_woorden();
    if (lezing.fout == Beeldlezing::Fout::geen_getal)
        return regel(nummer) + ": \"" + lezing.woord +
               "\" geeft geen getal voor de parameter van de Boor (bijvoorbeeld deboor=1.5)";
    stap.beeld = lezing.beelden;
    stap.bijschrift = tab2 == std::string::npos ? std::string() : tekst.substr(tab2 + 1);
    return {};
}

std::string zonder_tabs(std::string tekst)
{
    // A line end inside a caption would start a new step when the text is read back, so it becomes
    // a space.
    for (char& c : tekst)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return tekst;
}

constexpr std::size_t grootste_lestekst = 1 << 20;

// The whole of les.txt; empty on success, else why not. Non-blocking and
// only a plain file, so that a named pipe or a device under the name cannot
// hang the program, and no larger than a lesson's text can be.
std::string lees_tekst(const fs::path& bestand, std::string& uit)
{
    const int fd = ::open(bestand.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string("er is geen leesbaar bestand ") + Les::tekstbestand + " in de map";
    struct stat st {};
    // The checks are made on the open descriptor and not on the name, so they hold for the very
    // file that is read, even if the name is given to another file meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(grootste_lestekst)) {
        ::close(fd);
        return std::string(Les::tekstbestand) + " is geen gewoon bestand van ten hoogste 1 MB";
    }
    std::string tekst(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t gelezen = 0;
    while (gelezen < tekst.size()) {
        // read may return fewer bytes than asked, so the loop goes on behind what it has, and
        // starts again after an interrupting signal.
        const ssize_t r = ::read(fd, tekst.data() + gelezen, tekst.size() - gelezen);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        gelezen += static_cast<std::size_t>(r);
    }
    ::close(fd);
    // A file that became shorter after fstat gives 0 from read before the buffer is full; the
    // unread rest is cut off.
    tekst.resize(gelezen);
    uit = std::move(tekst);
    return {};
}

// A file of the new lesson, whole and on the disk before the folder takes its name.
std::string schrijf_bestand(const fs::path& bestand, std::span<const unsigned char> bytes)
{
    const Schrijffunctie schrijf = [](int fd, const unsigned char* data, std::size_t aantal) {
        return static_cast<long>(::write(fd, data, aantal));
    };
    return Bestandsschrijver::schrijf(bestand, bytes, Bestandssoort::gebruiker, schrijf);
}

// A hidden folder beside map to build the new lesson in.
fs::path werkmap_bij(const fs::path& map)
{
    std::random_device toeval;
    const std::string achtervoegsel = std::to_string(toeval() % 1000000);
    // The folder must be beside map, because a rename works only within one file system. For
    // lessen/a.les it is, for instance, lessen/.a.les.tolvane-4711.
    return map.parent_path() / ("." + map.filename().string() + ".tolvane-" + achtervoegsel);
}

std::string schrijf_stappen(const fs::path& werkmap, const Les& les)
{
    // A copy, because the steps get new names here, 1.tvk for the first, while the caller's lesson
    // keeps its own.
    std::vector<LesStap> stappen = les.stappen;
    for (std::size_t i = 0; i < stappen.size(); ++i) {
        stappen[i].bestand = std::to_string(i + 1) + ".tvk";
        const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(stappen[i].curve);
        CurveGegevens terug;
        // The bytes are parsed back before they are written, so a curve that the reader would
        // refuse stops the saving here; terug itself is not used.
        if (const std::string fout = CurveBestand::ontleed(bytes, terug); !fout.empty())
            return "stap " + std::to_string(i + 1) + " is geen kromme die een krommebestand kan houden: " + fout;
        if (std::string fout = schrijf_bestand(werkmap / stappen[i].bestand, bytes); !fout.empty())
            return fout;
    }
    // Made after the loop, from the renamed copy, so that les.txt names the files just written.
    const std::string tekst = maak_lestekst(stappen);
    return schrijf_bestand(werkmap / Les::tekstbestand,
                           {reinterpret_cast<const unsigned char*>(tekst.data()), tekst.size()});
}

// The finished folder werkmap takes the place of map; an old map goes only once that worked.
std::string zet_op_zijn_plaats(const fs::path& werkmap, const fs::path& map)
{
    std::error_code fout;
    const fs::path oud = werkmap.string() + "-oud";
    std::error_code gezocht;  // a name that is not there is no error here
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // something to move aside.
    const bool was_er = fs::exists(fs::symlink_status(map, gezocht));
    // The old folder is moved away first, since a folder cannot be renamed onto one that is not
    // empty.
    if (was_er)
        fs::rename(map, oud, fout);
    if (!fout)
        fs::rename(werkmap, map, fout);
    if (fout) {
        std::error_code terug;
        // Only when the first rename worked and the second failed is map missing; the old folder
        // then gets its name back. The separate error code keeps the first cause for the message.
        if (was_er && !fs::exists(fs::symlink_status(map, terug)))
            fs::rename(oud, map, terug);
        return "de les kan niet in \"" + map.string() + "\" gezet worden: " + fout.message();
    }
    // The new lesson is already in place here, so a failure to delete the old folder is not
    // reported as a failed save.
    if (was_er)
        fs::remove_all(oud, fout);
    return {};
}

}  // namespace

std::string ontleed_lestekst(const std::string& tekst, std::vector<LesStap>& uit)
{
    std::vector<LesStap> stappen;
    std::istringstream regels(tekst);
    std::string r;
    int nummer = 0;
    while (std::getline(regels, r)) {
        // Counted before empty lines and comments are skipped, so that an error names the line as
        // an editor shows it.
        ++nummer;
        // getline leaves the carriage return of a Windows line end, which would otherwise end up
        // in the last field.
        if (!r.empty() && r.back() == '\r')
            r.pop_back();
        if (r.empty() || r.front() == '#')
            continue;
        LesStap stap;
        if (std::string fout = ontleed_regel(r, nummer, stap); !fout.empty())
            return fout;
        stappen.push_back(std::move(stap));
    }
    if (stappen.empty())
        return std::string(Les::tekstbestand) + " noemt geen enkele stap";
    // Assigned only after every line was accepted, which leaves uit untouched on an error.
    uit = std::move(stappen);
    return {};
}

std::string maak_lestekst(const std::vector<LesStap>& stappen)
{
    std::string tekst = "# Een les van Tolvane: krommebestand, beelden, bijschrift\n";
    for (const LesStap& stap : stappen)
        tekst += stap.bestand + "\t" + schrijf_beeldwoorden(stap.beeld) + "\t" + zonder_tabs(stap.bijschrift) + "\n";
    return tekst;
}

std::string lees_les(const fs::path& map, Les& uit)
{
    const std::string naam = "De les \"" + map.string() + "\" kan niet geopend worden: ";
    std::error_code fout;
    std::string tekst;
    if (!fs::is_directory(map, fout))
        return naam + "het is geen map.";
    if (std::string reden = lees_tekst(map / Les::tekstbestand, tekst); !reden.empty())
        return naam + reden + ".";
    Les les;
    if (std::string fout = ontleed_lestekst(tekst, les.stappen); !fout.empty())
        return naam + fout + ".";
    for (std::size_t i = 0; i < les.stappen.size(); ++i) {
        LesStap& stap = les.stappen[i];
        // One unreadable curve refuses the whole lesson; the message counts the steps from 1 and
        // names the file.
        if (std::string fout = CurveBestand::lees(map / stap.bestand, stap.curve); !fout.empty())
            return naam + "stap " + std::to_string(i + 1) + " (" + stap.bestand + "): " + fout;
    }
    uit = std::move(les);
    return {};
}

std::string schrijf_les(const fs::path& map, const Les& les)
{
    const std::string naam = "De les kan niet opgeslagen worden in \"" + map.string() + "\": ";
    const fs::path werkmap = werkmap_bij(map);
    std::error_code fout;
    // create_directory also returns false when the folder already exists, so a random suffix that
    // is in use ends the save and never mixes two lessons.
    if (!fs::create_directory(werkmap, fout))
        return naam + "er kan geen map gemaakt worden in \"" + map.parent_path().string() + "\".";
    std::string reden = schrijf_stappen(werkmap, les);
    if (reden.empty())
        reden = zet_op_zijn_plaats(werkmap, map);
    if (!reden.empty()) {
        // Whatever was built so far is removed, so a failed save leaves no hidden folder behind if
        // the removal succeeds.
        fs::remove_all(werkmap, fout);
        return naam + reden + ".";
    }
    return {};
}
