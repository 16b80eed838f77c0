/*
 * Deals with the numbered version files an ended run left in its folder. bewaar moves them into a
 * dated folder inside it, which frees the numbers for the next run, while versies_van_run and
 * bewaarde_versies list what can be restored, from the folder itself and from its dated folders.
 * versienummer decides for all three which names count. Files are reached through open folder
 * descriptors; the paths serve only for the results.
 */
#include "storage/VorigeSessies.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/CurveBestand.h"
#include "storage/Descriptor.h"

namespace fs = std::filesystem;

namespace {

// Nine digits give at most 999999999, which fits a 32-bit long, so the sum in versienummer cannot
// overflow.
constexpr std::size_t meeste_cijfers = 9;
constexpr int meeste_pogingen = 100;

bool is_cijfer(char c) { return c >= '0' && c <= '9'; }

bool later(const std::timespec& a, const std::timespec& b)
{
    // Equal times give false both ways round; later_dan uses that to recognise a tie.
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// "sessie-2025-01-31-14.05.09" for the local time t.
std::string sessienaam(std::time_t t)
{
    std::tm tijd{};
    ::localtime_r(&t, &tijd);
    char tekst[32];
    std::strftime(tekst, sizeof tekst, "%Y-%m-%d-%H.%M.%S", &tijd);
    return std::string(VorigeSessies::voorvoegsel) + tekst;
}

// A new folder for the run, open; -1 when none can be made. A second run of
// the same second gets "-2" after the name, and so on.
int maak_sessiemap(int map, std::time_t tijd)
{
    const std::string naam = sessienaam(tijd);
    for (int i = 1; i <= meeste_pogingen; ++i) {
        const std::string poging = i == 1 ? naam : naam + "-" + std::to_string(i);
        // Creating the folder is itself the test whether the name is free, so two processes cannot
        // both get the same one. Only EEXIST leads to the next suffix.
        if (::mkdirat(map, poging.c_str(), 0777) == 0)
            return ::openat(map, poging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Whether the version files of map are only a run's empty start: version 1
// of this user, a curve without points.
bool alleen_lege_start(int map, const std::vector<std::string>& versies)
{
    if (versies.size() != 1 || versies[0] != "1.tvk")
        return false;
    // O_NONBLOCK keeps the open from waiting when the name belongs to a pipe; the S_ISREG check
    // then turns it down.
    const Descriptor bestand(::openat(map, versies[0].c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    constexpr off_t langste_lege = 64;
    if (!bestand.open() || ::fstat(bestand.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size > langste_lege)
        return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
    // A short or failed read counts as not empty, so in doubt the file is kept rather than
    // removed.
    if (::read(bestand.fd(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return false;
    CurveGegevens curve;
    return CurveBestand::ontleed(bytes, curve).empty() && curve.punten.empty();
}

}  // namespace

bool VorigeSessies::Versie::later_dan(const Versie& ander) const
{
    if (later(tijd, ander.tijd) || later(ander.tijd, tijd))
        return later(tijd, ander.tijd);
    // Number and then path break a tie in time, which gives std::sort a consistent order.
    return nummer != ander.nummer ? nummer > ander.nummer : pad > ander.pad;
}

long VorigeSessies::versienummer(const std::string& naam)
{
    // For "12.tvk" einde is 2 and the result 12. A bare ".tvk" gives 0, and so does "012.tvk": the
    // ban on a leading zero leaves one name for each number.
    const std::size_t einde = naam.size() >= 4 ? naam.size() - 4 : 0;
    if (einde == 0 || einde > meeste_cijfers || naam.compare(einde, 4, ".tvk") != 0 || naam[0] == '0')
        return 0;
    long nummer = 0;
    for (std::size_t i = 0; i < einde; ++i) {
        if (!is_cijfer(naam[i]))
            return 0;
        nummer = nummer * 10 + (naam[i] - '0');
    }
    return nummer;
}

bool VorigeSessies::bewaar(int map)
{
    std::vector<std::string> versies;
    std::timespec laatste{};
    for (const std::string& naam : Descriptor::namen_in(map)) {
        if (versienummer(naam) == 0)
            continue;
        versies.push_back(naam);
        struct stat st {};
        // The newest time found names the dated folder; a file whose status cannot be read is
        // still moved but has no say in it.
        if (::fstatat(map, naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && later(st.st_mtim, laatste))
            laatste = st.st_mtim;
    }
    if (versies.empty())
        return true;
    // If the removal fails, the file is moved aside like that of any other run.
    if (alleen_lege_start(map, versies) && ::unlinkat(map, versies[0].c_str(), 0) == 0)
        return true;
    const Descriptor sessie(maak_sessiemap(map, laatste.tv_sec));
    if (!sessie.open())
        return false;
    bool alles = true;
    // The rename stands before "&& alles" so that the remaining files are still tried after one
    // fails. Renaming leaves the modification time alone, so the kept versions still sort by when
    // they were written.
    for (const std::string& naam : versies)
        alles = ::renameat(map, naam.c_str(), sessie.fd(), naam.c_str()) == 0 && alles;
    return alles;
}

std::vector<VorigeSessies::Versie> VorigeSessies::versies_van_run(int map, const fs::path& pad)
{
    std::vector<Versie> versies;
    for (const std::string& naam : Descriptor::namen_in(map)) {
        const long nummer = versienummer(naam);
        struct stat st {};
        // The bound of 2 drops both version 1 and the names that are no version file, for which
        // versienummer gives 0.
        if (nummer < 2 || ::fstatat(map, naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        versies.push_back({st.st_mtim, nummer, pad / naam});
    }
    return versies;
}

std::vector<VorigeSessies::Versie> VorigeSessies::bewaarde_versies(int map, const fs::path& pad)
{
    std::vector<Versie> versies;
    for (const std::string& naam : Descriptor::namen_in(map)) {
        if (naam.rfind(voorvoegsel, 0) != 0)
            continue;
        const Descriptor sessie(::openat(map, naam.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sessie.open())
            continue;
        for (Versie& v : versies_van_run(sessie.fd(), pad / naam))
            versies.push_back(std::move(v));
    }
    return versies;
}
