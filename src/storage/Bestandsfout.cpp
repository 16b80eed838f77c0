/*
 * Turns an errno value into a Dutch phrase, with one switch for reading and one for writing
 * because the same number means different things: ENOENT is a missing file when reading but a
 * missing folder when writing. A number without a case gets the system's own text.
 */
#include "storage/Bestandsfout.h"

#include <cerrno>
#include <cstring>

namespace {
constexpr const char* koppeling = "er staat een koppeling onder die naam, en die volgt dit programma niet";
}

std::string leesreden(int fout)
{
    switch (fout) {
        case ENOENT:
        case ENOTDIR:
            return "het bestand bestaat niet";
        case EACCES:
        case EPERM:
            return "er is geen toestemming om het te lezen";
        case ELOOP:
            return koppeling;
        default:
            // A later call may overwrite the buffer of strerror, so its text is copied at once.
            return "het bestand kan niet worden gelezen (" + std::string(std::strerror(fout)) + ")";
    }
}

std::string schrijfreden(int fout)
{
    switch (fout) {
        case ENOSPC:
        case EDQUOT:
            return "de schijf is vol";
        case ENOENT:
        case ENOTDIR:
            return "de map bestaat niet";
        case EACCES:
        case EPERM:
            return "er is geen toestemming om daar te schrijven";
        case EROFS:
            return "de schijf is alleen te lezen";
        case EISDIR:
            return "er staat een map met die naam";
        case ELOOP:
            return koppeling;
        default:
            return "het schrijven is mislukt (" + std::string(std::strerror(fout)) + ")";
    }
}
