#include "storage/VersieSlot.h"

#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int meeste_mappen = 100;
constexpr const char* slotbestand = "tolvane.slot";

fs::path mapnaam(const fs::path& basis, int nummer)
{
    return nummer == 1 ? basis / "undoredo" : basis / ("undoredo-" + std::to_string(nummer));
}

// A descriptor holding the lock on map's lock file, or -1 when the folder
// cannot be made or another running editor holds it. The lock belongs to
// this open file description, so it ends with the descriptor or the process.
int neem_slot(const fs::path& map)
{
    std::error_code fout;
    fs::create_directories(map, fout);
    if (!fs::is_directory(map, fout))
        return -1;
    const int fd = ::open((map / slotbestand).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::unique_ptr<VersieSlot> VersieSlot::neem(const fs::path& basis)
{
    for (int nummer = 1; nummer <= meeste_mappen; ++nummer) {
        fs::path map = mapnaam(basis, nummer);
        const int fd = neem_slot(map);
        if (fd >= 0)
            return std::unique_ptr<VersieSlot>(new VersieSlot(std::move(map), fd));
    }
    return nullptr;
}

VersieSlot::~VersieSlot()
{
    if (fd_ >= 0)
        ::close(fd_);
}
