#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

// The write system call as the file writer uses it; a test swaps it for one
// that fails (a full disk) to see that nothing is lost.
using Schrijffunctie = std::function<long(int fd, const unsigned char* data, std::size_t aantal)>;

// Whose file is written, which decides how links are treated.
enum class Bestandssoort {
    // A file the user named. A symbolic link leads to the file it names,
    // which is written in its own folder; that file keeps its permissions,
    // its owner and its other names (hard links), and a file the user may
    // not write is refused as the system refuses it.
    gebruiker,
    // A file in the program's own folders (a version file). No link is
    // followed, neither the folder nor the name: a link under the name is
    // replaced, never written through.
    eigen,
};

// Writes whole files so that a name never holds a partial file: the bytes go
// into a temporary file beside it, which then takes the name. On failure the
// old file under the name is untouched and nothing is left behind. Every
// file is forced to disk before it takes the name, and its folder after, so
// that after a power cut the name holds the new file (a version file is
// then the only copy of the user's work).
//
// A user's file that cannot be replaced keeping what it is (it has other
// names, its owner cannot be kept, or its folder takes no new file) is
// written in place instead, after the room for the new bytes is taken, so a
// full disk still leaves it as it was.
class Bestandsschrijver {
public:
    // Empty on success, else the Dutch reason.
    static std::string schrijf(const std::filesystem::path& bestand, std::span<const unsigned char> bytes,
                               Bestandssoort soort, const Schrijffunctie& schrijffunctie);

    // The file a name leads to: the name itself, or where its chain of
    // symbolic links ends (which need not exist yet). Empty, with errno set,
    // when the chain goes on too long or a link cannot be read.
    static std::filesystem::path volg_koppelingen(const std::filesystem::path& bestand);
};
