#include "storage/TijdelijkBestand.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/Descriptor.h"

namespace {

constexpr const char* kenmerk = ".tolvane-";
constexpr std::size_t kenmerk_lengte = 9;
constexpr std::size_t letters = 6;
// Room for the mark and the letters in a name of at most 255 bytes.
constexpr std::size_t langste_stam = 200;
constexpr const char tekens[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool is_teken(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string willekeurige_letters()
{
    static std::mt19937_64 bron{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> kies(0, sizeof tekens - 2);
    std::string s;
    for (std::size_t i = 0; i < letters; ++i)
        s += tekens[kies(bron)];
    return s;
}

// Whether naam in map is still the file open as fd.
bool is_zelfde(int map, const std::string& naam, int fd)
{
    struct stat geopend {
    }, onder_naam{};
    return ::fstat(fd, &geopend) == 0 && ::fstatat(map, naam.c_str(), &onder_naam, AT_SYMLINK_NOFOLLOW) == 0 &&
           geopend.st_dev == onder_naam.st_dev && geopend.st_ino == onder_naam.st_ino;
}

// Removes naam when it is a leftover: a plain file of this user, with no
// other name, that no running writer holds the lock of.
void ruim_rest_op(int map, const std::string& naam)
{
    const int fd = ::openat(map, naam.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && is_zelfde(map, naam, fd))
        ::unlinkat(map, naam.c_str(), 0);
    ::close(fd);
}

}  // namespace

bool TijdelijkBestand::is_tijdelijke_naam(const std::string& naam)
{
    const std::size_t staart = kenmerk_lengte + letters;
    if (naam.size() < staart + 1 || naam[0] != '.')
        return false;
    const std::size_t begin = naam.size() - staart;
    if (naam.compare(begin, kenmerk_lengte, kenmerk) != 0)
        return false;
    for (std::size_t i = begin + kenmerk_lengte; i < naam.size(); ++i)
        if (!is_teken(naam[i]))
            return false;
    return true;
}

std::optional<TijdelijkBestand> TijdelijkBestand::maak(int map, const std::string& naam, mode_t rechten)
{
    for (int poging = 0; poging < 100; ++poging) {
        std::string tijdelijk = "." + naam.substr(0, langste_stam) + kenmerk + willekeurige_letters();
        const int fd = ::openat(map, tijdelijk.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return std::nullopt;
        // The lock, then a check that the name is still this file: a run that
        // cleans up may have taken it for a leftover in between.
        if (::flock(fd, LOCK_EX) != 0 || !is_zelfde(map, tijdelijk, fd)) {
            ::close(fd);
            continue;
        }
        TijdelijkBestand bestand(map, std::move(tijdelijk), fd);
        if (::fchmod(fd, rechten) != 0)
            return std::nullopt;  // the destructor removes it; errno stays
        return bestand;
    }
    errno = EEXIST;
    return std::nullopt;
}

TijdelijkBestand::TijdelijkBestand(TijdelijkBestand&& ander) noexcept
    : map_(ander.map_), naam_(std::move(ander.naam_)), fd_(ander.fd_)
{
    ander.naam_.clear();
    ander.fd_ = -1;
}

TijdelijkBestand::~TijdelijkBestand()
{
    const int fout = errno;
    if (!naam_.empty())
        ::unlinkat(map_, naam_.c_str(), 0);
    sluit();
    errno = fout;
}

void TijdelijkBestand::sluit()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool TijdelijkBestand::neem_naam_over(const std::string& naam)
{
    // A second descriptor keeps the lock until the rename is done, while the
    // close of the first still reports a write that failed late.
    const int slot = ::dup(fd_);
    const bool dicht = ::close(fd_) == 0;
    fd_ = slot;
    if (!dicht)
        return false;
    if (::renameat(map_, naam_.c_str(), map_, naam.c_str()) != 0)
        return false;
    naam_.clear();
    const int fout = errno;
    sluit();
    errno = fout;
    return true;
}

void TijdelijkBestand::ruim_resten_op(int map)
{
    for (const std::string& naam : Descriptor::namen_in(map))
        if (is_tijdelijke_naam(naam))
            ruim_rest_op(map, naam);
}
