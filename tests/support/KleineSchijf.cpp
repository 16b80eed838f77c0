/*
 * Mounts a tmpfs of a given size on a fresh folder, inside a mount namespace private to the
 * process. Each step that fails leaves its reason in waarom_ and ends the constructor; the
 * destructor undoes what was reached.
 */
#include "support/KleineSchijf.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A mount namespace of this process's own, whose mounts reach nowhere else.
std::string eigen_naamruimte()
{
    // The static runs this once per process, so later disks share the same namespace, or the same
    // reason for failure.
    static std::string fout = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return "no mount namespace of its own (" + std::string(std::strerror(errno)) + ")";
        // A new namespace can still share mount events with the old one; making the whole tree
        // private stops later mounts from spreading back.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "mounts cannot be kept private (" + std::string(std::strerror(errno)) + ")";
        return std::string();
    }();
    return fout;
}

}  // namespace

KleineSchijf::KleineSchijf(std::size_t bytes)
{
    if (::geteuid() != 0) {
        waarom_ = "mounting a small tmpfs needs the superuser";
        return;
    }
    waarom_ = eigen_naamruimte();
    if (!waarom_.empty())
        return;
    std::string sjabloon = (fs::temp_directory_path() / "tolvane-schijf-XXXXXX").string();
    if (!::mkdtemp(sjabloon.data())) {
        waarom_ = "no folder to mount on";
        return;
    }
    pad_ = sjabloon;
    const std::string opties = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", pad_.c_str(), "tmpfs", 0, opties.c_str()) != 0) {
        waarom_ = "mounting a tmpfs is not allowed here (" + std::string(std::strerror(errno)) + ")";
        ::rmdir(pad_.c_str());
        return;
    }
    gelukt_ = true;
}

KleineSchijf::~KleineSchijf()
{
    // MNT_DETACH takes the mount away even if a file on it is still open. It must precede rmdir,
    // which refuses a mount point.
    if (gelukt_)
        ::umount2(pad_.c_str(), MNT_DETACH);
    if (!pad_.empty())
        ::rmdir(pad_.c_str());
}

void KleineSchijf::vul() const
{
    const int fd = ::open((pad_ / "vulsel").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    std::vector<char> blok(4096, 'v');
    // Each size is written until a write fails or falls short, then halved: 4096, 2048 and so on
    // to 1, so a remainder too small for a block is filled too.
    for (std::size_t grootte = blok.size(); grootte > 0; grootte /= 2)
        while (::write(fd, blok.data(), grootte) == static_cast<ssize_t>(grootte)) {
        }
    ::close(fd);
}
