#include "storage/Bestandsschrijver.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/Bestandsfout.h"
#include "storage/Descriptor.h"
#include "storage/TijdelijkBestand.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::span<const unsigned char>;

constexpr int langste_keten = 40;  // as the system allows

mode_t gewone_rechten()
{
    const mode_t masker = ::umask(0);
    ::umask(masker);
    return 0666 & ~masker;
}

fs::path map_van(const fs::path& bestand) { return bestand.has_parent_path() ? bestand.parent_path() : fs::path("."); }

bool schrijf_alles(int fd, Bytes bytes, const Schrijffunctie& schrijffunctie)
{
    std::size_t gedaan = 0;
    while (gedaan < bytes.size()) {
        errno = 0;
        const long n = schrijffunctie(fd, bytes.data() + gedaan, bytes.size() - gedaan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0 || errno == 0)
                errno = ENOSPC;  // a write that takes nothing: no room left
            return false;
        }
        gedaan += static_cast<std::size_t>(n);
    }
    return true;
}

std::string overschrijfreden(int fout)
{
    if (fout == EACCES || fout == EPERM)
        return "er is geen toestemming om dit bestand te overschrijven";
    return schrijfreden(fout);
}

// The new file gets the owner and group of the one it replaces; false when
// the system does not allow that.
bool houd_eigenaar(int fd, const struct stat& oud)
{
    struct stat nieuw {};
    if (::fstat(fd, &nieuw) != 0)
        return false;
    return (nieuw.st_uid == oud.st_uid && nieuw.st_gid == oud.st_gid) || ::fchown(fd, oud.st_uid, oud.st_gid) == 0;
}

struct Vervanging {
    std::string reden;                // empty when the file took the name
    bool liever_ter_plaatse = false;  // the file cannot be replaced keeping what it is
};

// The bytes go into a temporary file in map that then takes the name naam.
// With oud (the file under the name) its owner is kept too.
Vervanging vervang(int map, const std::string& naam, Bytes bytes, mode_t rechten, const struct stat* oud,
                   const Schrijffunctie& schrijffunctie)
{
    auto tijdelijk = TijdelijkBestand::maak(map, naam, rechten);
    if (!tijdelijk) {
        const int fout = errno;
        return {schrijfreden(fout), oud && (fout == EACCES || fout == EPERM)};
    }
    if (oud && !houd_eigenaar(tijdelijk->fd(), *oud))
        return {"", true};
    if (!schrijf_alles(tijdelijk->fd(), bytes, schrijffunctie) || ::fsync(tijdelijk->fd()) != 0 ||
        !tijdelijk->neem_naam_over(naam))
        return {schrijfreden(errno)};
    // The folder holds the new name only once it is on disk too. The file
    // has its name by now, so a folder that cannot be flushed is no failure.
    ::fsync(map);
    return {};
}

// Writes the open file fd itself, so that every name it has sees the new
// bytes. The room is taken first, so that a full disk leaves it unchanged.
std::string schrijf_ter_plaatse(int fd, Bytes bytes, const Schrijffunctie& schrijffunctie)
{
    const auto lengte = static_cast<off_t>(bytes.size());
    if (lengte > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, lengte) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return schrijfreden(errno);
    if (::lseek(fd, 0, SEEK_SET) != 0 || !schrijf_alles(fd, bytes, schrijffunctie) || ::ftruncate(fd, lengte) != 0 ||
        ::fsync(fd) != 0)
        return schrijfreden(errno);
    return {};
}

std::string schrijf_gebruikersbestand(const fs::path& bestand, Bytes bytes, const Schrijffunctie& schrijffunctie)
{
    const fs::path doel = Bestandsschrijver::volg_koppelingen(bestand);
    if (doel.empty())
        return errno == ELOOP ? "de koppelingen onder die naam lopen in een kring of zijn te lang"
                              : schrijfreden(errno);
    const Descriptor map(::open(map_van(doel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (map.fd() < 0)
        return schrijfreden(errno);
    TijdelijkBestand::ruim_resten_op(map.fd());
    const std::string naam = doel.filename().string();
    struct stat oud {};
    if (::fstatat(map.fd(), naam.c_str(), &oud, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return schrijfreden(errno);
        return vervang(map.fd(), naam, bytes, gewone_rechten(), nullptr, schrijffunctie).reden;
    }
    if (S_ISDIR(oud.st_mode))
        return schrijfreden(EISDIR);
    if (!S_ISREG(oud.st_mode))
        return "er staat iets anders dan een gewoon bestand onder die naam";
    // Opened for writing as the system judges it: a file the user may not
    // write is refused, even in a folder where it could be replaced.
    const Descriptor schrijfbaar(::openat(map.fd(), naam.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (schrijfbaar.fd() < 0)
        return overschrijfreden(errno);
    // A file with more than one name is one file: all its names get the new curve.
    if (oud.st_nlink > 1)
        return schrijf_ter_plaatse(schrijfbaar.fd(), bytes, schrijffunctie);
    const Vervanging v = vervang(map.fd(), naam, bytes, oud.st_mode & 07777, &oud, schrijffunctie);
    return v.liever_ter_plaatse ? schrijf_ter_plaatse(schrijfbaar.fd(), bytes, schrijffunctie) : v.reden;
}

std::string schrijf_eigen_bestand(const fs::path& bestand, Bytes bytes, const Schrijffunctie& schrijffunctie)
{
    const Descriptor map(::open(map_van(bestand).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (map.fd() < 0)
        return schrijfreden(errno);
    const std::string naam = bestand.filename().string();
    struct stat oud {};
    const bool gewoon = ::fstatat(map.fd(), naam.c_str(), &oud, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(oud.st_mode);
    const mode_t rechten = gewoon ? oud.st_mode & 07777 : gewone_rechten();
    return vervang(map.fd(), naam, bytes, rechten, nullptr, schrijffunctie).reden;
}

}  // namespace

std::string Bestandsschrijver::schrijf(const fs::path& bestand, Bytes bytes, Bestandssoort soort,
                                       const Schrijffunctie& schrijffunctie)
{
    return soort == Bestandssoort::gebruiker ? schrijf_gebruikersbestand(bestand, bytes, schrijffunctie)
                                             : schrijf_eigen_bestand(bestand, bytes, schrijffunctie);
}

fs::path Bestandsschrijver::volg_koppelingen(const fs::path& bestand)
{
    fs::path pad = bestand;
    for (int stap = 0; stap < langste_keten; ++stap) {
        struct stat st {};
        if (::lstat(pad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return pad;
        std::error_code fout;
        const fs::path doel = fs::read_symlink(pad, fout);
        if (fout) {
            errno = fout.value();
            return {};
        }
        pad = doel.is_absolute() ? doel : pad.parent_path() / doel;
    }
    errno = ELOOP;
    return {};
}
