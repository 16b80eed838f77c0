/*
 * Chooses the folder to write in: the program's own data folder if possible, else the user's.
 * bepaal_mappen finds out by creating folders and a trial file, bekijk_mappen only by asking the
 * file system.
 */
#include "editor/ProgrammaMappen.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool map_schrijfbaar(const fs::path& map)
{
    std::error_code fout;
    // The error is not looked at; whether the folder is there afterwards decides.
    fs::create_directories(map, fout);
    if (!fs::is_directory(map, fout))
        return false;
    // A new name of its own, made exclusively (so never through a link or
    // over a file that is there) and removed at once.
    std::string proef = (map / ".tolvane-schrijfproef-XXXXXX").string();
    // mkostemp fills in the X's inside proef itself, so unlink below gets the real name.
    const int fd = ::mkostemp(proef.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(proef.c_str());
    return true;
}

static fs::path gebruikersmap()
{
    // A relative XDG_DATA_HOME is passed over, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "tolvane";
    if (const char* thuis = std::getenv("HOME"); thuis && *thuis)
        return fs::path(thuis) / ".local" / "share" / "tolvane";
    return {};
}

ProgrammaMappen bepaal_mappen(const fs::path& programmamap)
{
    ProgrammaMappen mappen;
    // Worked out on the text alone: /opt/x/bin gives /opt/x/share/tolvane.
    mappen.data = (programmamap / ".." / "share" / "tolvane").lexically_normal();
    if (map_schrijfbaar(mappen.data)) {
        mappen.schrijf = mappen.data;
        return mappen;
    }
    const fs::path eigen = gebruikersmap();
    if (!eigen.empty() && map_schrijfbaar(eigen)) {
        mappen.schrijf = eigen;
        return mappen;
    }
    // Neither folder took the trial file; schrijf still names one, and schrijfbaar tells the
    // caller.
    mappen.schrijf = eigen.empty() ? mappen.data : eigen;
    mappen.schrijfbaar = false;
    return mappen;
}

ProgrammaMappen bekijk_mappen(const fs::path& programmamap)
{
    ProgrammaMappen mappen;
    mappen.data = (programmamap / ".." / "share" / "tolvane").lexically_normal();
    std::error_code fout;
    const fs::path eigen = gebruikersmap();
    const bool eigen_data = fs::is_directory(mappen.data, fout) && ::access(mappen.data.c_str(), W_OK) == 0;
    mappen.schrijf = eigen_data || eigen.empty() ? mappen.data : eigen;
    return mappen;
}
