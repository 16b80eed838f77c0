/*
 * Ties a file descriptor's lifetime to an object, and lists a folder through a freshly opened
 * descriptor, so that the caller's own stays open and its read position does not move.
 */
#include "storage/Descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::vector<std::string> Descriptor::namen_in(int map)
{
    std::vector<std::string> namen;
    // A descriptor of its own, which the listing closes.
    const int kopie = ::openat(map, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kopie < 0)
        return namen;
    DIR* d = ::fdopendir(kopie);
    // Only a successful fdopendir takes kopie over; after a failure it must be closed here.
    if (!d) {
        ::close(kopie);
        return namen;
    }
    while (const dirent* e = ::readdir(d))
        namen.emplace_back(e->d_name);
    ::closedir(d);
    return namen;
}
