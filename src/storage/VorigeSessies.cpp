/*
 * Keeps the version files of an ended run by moving them into a dated folder, and finds the newest
 * such file again. Version files are recognised by name alone, through versienummer, both when
 * moving and when searching. The move first lists the files to learn the latest write time, which
 * names the new folder, and then renames them into it. The search picks the newest file within a
 * run, then compares the runs' winners with the same later_dan order. Folders are passed as open
 * descriptors, so paths serve only for the results.
 */
#include "storage/VorigeSessies.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/Descriptor.h"

namespace fs = std::filesystem;

namespace {

// Nine digits stay below 2^31, so the sum in versienummer cannot overflow a long.
constexpr std::size_t meeste_cijfers = 9;
constexpr int meeste_pogingen = 100;

bool is_cijfer(char c) { return c >= '0' && c <= '9'; }

bool later(const std::timespec& a, const std::timespec& b)
{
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
    // mkdirat fails on an existing name, so a folder of an earlier run is never reused and its
    // files are not replaced. Errors other than EEXIST end the attempts at once.
    for (int i = 1; i <= meeste_pogingen; ++i) {
        const std::string poging = i == 1 ? naam : naam + "-" + std::to_string(i);
        if (::mkdirat(map, poging.c_str(), 0777) == 0)
            return ::openat(map, poging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

}  // namespace

bool VorigeSessies::Versie::later_dan(const Versie& ander) const
{
    // Equal times fall through to the number and then the path, so the choice does not depend on
    // the order in which the folder is listed.
    if (later(tijd, ander.tijd) || later(ander.tijd, tijd))
        return later(tijd, ander.tijd);
    return nummer != ander.nummer ? nummer > ander.nummer : pad > ander.pad;
}

long VorigeSessies::versienummer(const std::string& naam)
{
    // For "12.tvk" einde is 2, the count of digits before the extension. Names of four characters
    // or fewer give 0 and are refused before naam[0] is read.
    const std::size_t einde = naam.size() >= 4 ? naam.size() - 4 : 0;
    if (einde == 0 || einde > meeste_cijfers || naam.compare(einde, 4, ".tvk") != 0 ||
        naam[0] == '0')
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
        // A file whose status cannot be read is still moved; it only has no say in the folder's
        // name.
        if (::fstatat(map, naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            later(st.st_mtim, laatste))
            laatste = st.st_mtim;
    }
    if (versies.empty())
        return true;
    const Descriptor sessie(maak_sessiemap(map, laatste.tv_sec));
    if (!sessie.open())
        return false;
    bool alles = true;
    // The rename stands before "&& alles", so the remaining files are still moved after one has
    // failed.
    for (const std::string& naam : versies)
        alles = ::renameat(map, naam.c_str(), sessie.fd(), naam.c_str()) == 0 && alles;
    return alles;
}

std::optional<VorigeSessies::Versie> VorigeSessies::nieuwste_van_run(int map, const fs::path& pad)
{
    std::optional<Versie> nieuwste;
    long hoogste = 0;
    for (const std::string& naam : Descriptor::namen_in(map)) {
        const long nummer = versienummer(naam);
        struct stat st {};
        if (nummer == 0 || ::fstatat(map, naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // The highest number tells whether the run changed anything, while the newest file goes by
        // time: a 3.tvk written after 5.tvk is the one returned.
        hoogste = std::max(hoogste, nummer);
        Versie v{st.st_mtim, nummer, pad / naam};
        if (!nieuwste || v.later_dan(*nieuwste))
            nieuwste = std::move(v);
    }
    if (hoogste < 2)
        return std::nullopt;
    return nieuwste;
}

std::optional<VorigeSessies::Versie> VorigeSessies::nieuwste_bewaarde(int map, const fs::path& pad)
{
    std::optional<Versie> nieuwste;
    for (const std::string& naam : Descriptor::namen_in(map)) {
        if (naam.rfind(voorvoegsel, 0) != 0)
            continue;
        const Descriptor sessie(
            ::openat(map, naam.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sessie.open())
            continue;
        // A kept folder is judged by the same rules as a live one, so a run holding only version 1
        // drops out here too.
        auto v = nieuwste_van_run(sessie.fd(), pad / naam);
        if (v && (!nieuwste || v->later_dan(*nieuwste)))
            nieuwste = std::move(v);
    }
    return nieuwste;
}
