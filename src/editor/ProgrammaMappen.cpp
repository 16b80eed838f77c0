#include "editor/ProgrammaMappen.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

bool map_schrijfbaar(const fs::path& map)
{
    std::error_code fout;
    fs::create_directories(map, fout);
    if (!fs::is_directory(map, fout))
        return false;
    const fs::path proef = map / ".tolvane-schrijfproef";
    {
        std::ofstream uit(proef);
        if (!uit)
            return false;
    }
    fs::remove(proef, fout);
    return true;
}

static fs::path gebruikersmap()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "tolvane";
    if (const char* thuis = std::getenv("HOME"); thuis && *thuis)
        return fs::path(thuis) / ".local" / "share" / "tolvane";
    return {};
}

ProgrammaMappen bepaal_mappen(const fs::path& programmamap)
{
    ProgrammaMappen mappen;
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
    mappen.schrijf = eigen.empty() ? mappen.data : eigen;
    mappen.schrijfbaar = false;
    return mappen;
}
