#include "storage/VersieSlot.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/Descriptor.h"
#include "storage/TijdelijkBestand.h"
#include "storage/VorigeSessies.h"

namespace fs = std::filesystem;

namespace {

constexpr int meeste_mappen = 100;
constexpr const char* stam = "undoredo";
constexpr const char* stam_met_streep = "undoredo-";

fs::path mapnaam(const fs::path& basis, int nummer)
{
    return nummer == 1 ? basis / stam : basis / (stam_met_streep + std::to_string(nummer));
}

bool is_versiemapnaam(const std::string& naam)
{
    return naam == stam || (naam.size() > 9 && naam.rfind(stam_met_streep, 0) == 0);
}

// The lock on the folder open as map: a descriptor, or -1 when another
// running editor holds it or the lock file is no plain file of its own.
int neem_slot_in(int map)
{
    const int fd =
        ::openat(map, VersieSlot::slotbestand, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes the folder map, made when missing: its lock, the files of the run
// before kept aside, the leftovers of interrupted writes removed. The lock's
// descriptor, or -1 when the folder cannot be had. The lock belongs to this
// open file description, so it ends with the descriptor or the process.
int neem_map(const fs::path& map)
{
    ::mkdir(map.c_str(), 0777);  // an existing one is used as it is
    const Descriptor d(::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!d.open())
        return -1;
    const int slot = neem_slot_in(d.fd());
    if (slot < 0)
        return -1;
    if (!VorigeSessies::bewaar(d.fd())) {
        ::close(slot);  // versions of the run before would be written over
        return -1;
    }
    TijdelijkBestand::ruim_resten_op(d.fd());
    return slot;
}

// Whether a running editor holds the folder open as map.
bool wordt_gebruikt(int map)
{
    const Descriptor slot(::openat(map, VersieSlot::slotbestand, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!slot.open())
        return false;
    return ::flock(slot.fd(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

std::unique_ptr<VersieSlot> VersieSlot::neem(const fs::path& basis)
{
    std::error_code fout;
    fs::create_directories(basis, fout);
    for (int nummer = 1; nummer <= meeste_mappen; ++nummer) {
        fs::path map = mapnaam(basis, nummer);
        const int fd = neem_map(map);
        if (fd >= 0)
            return std::unique_ptr<VersieSlot>(new VersieSlot(std::move(map), fd));
    }
    // Every numbered folder is taken: a new one of a name no other run can have.
    std::string nieuw = (basis / (std::string(stam_met_streep) + "XXXXXX")).string();
    if (::mkdtemp(nieuw.data())) {
        const int fd = neem_map(nieuw);
        if (fd >= 0)
            return std::unique_ptr<VersieSlot>(new VersieSlot(nieuw, fd));
    }
    return nullptr;
}

VersieSlot::~VersieSlot()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<fs::path> VersieSlot::vorige_sessie(const fs::path& basis, const fs::path& eigen)
{
    std::vector<fs::path> versies = vorige_versies(basis, eigen);
    if (versies.empty())
        return std::nullopt;
    return std::move(versies.front());
}

std::vector<fs::path> VersieSlot::vorige_versies(const fs::path& basis, const fs::path& eigen)
{
    const Descriptor b(::open(basis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!b.open())
        return {};
    struct stat eigen_st {};
    const bool met_eigen = !eigen.empty() && ::stat(eigen.c_str(), &eigen_st) == 0;
    std::vector<VorigeSessies::Versie> alle;
    auto neem_mee = [&alle](std::vector<VorigeSessies::Versie> versies) {
        for (VorigeSessies::Versie& v : versies)
            alle.push_back(std::move(v));
    };
    for (const std::string& naam : Descriptor::namen_in(b.fd())) {
        if (!is_versiemapnaam(naam))
            continue;
        const Descriptor map(::openat(b.fd(), naam.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!map.open() || ::fstat(map.fd(), &st) != 0)
            continue;
        const bool is_eigen = met_eigen && st.st_dev == eigen_st.st_dev && st.st_ino == eigen_st.st_ino;
        const fs::path pad = basis / naam;
        if (!is_eigen && !wordt_gebruikt(map.fd()))
            neem_mee(VorigeSessies::versies_van_run(map.fd(), pad));
        neem_mee(VorigeSessies::bewaarde_versies(map.fd(), pad));
    }
    std::sort(alle.begin(), alle.end(),
              [](const VorigeSessies::Versie& a, const VorigeSessies::Versie& b) { return a.later_dan(b); });
    std::vector<fs::path> paden;
    for (VorigeSessies::Versie& v : alle)
        paden.push_back(std::move(v.pad));
    return paden;
}
