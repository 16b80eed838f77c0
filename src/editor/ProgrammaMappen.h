#pragma once
#include <filesystem>
#include <string>

// Where the program finds its data and keeps its files.
struct ProgrammaMappen {
    // Read-only data of the program (the Wavelet folder).
    std::filesystem::path data;
    // The folder of undoredo and the settings file "tolvane".
    std::filesystem::path schrijf;
    // Set when no folder could be written to; the editor says so once.
    bool schrijfbaar = true;
};

// For a program in <prefix>/bin: its data in <prefix>/share/tolvane. Versions
// and settings go there when it can be written to, else into the per-user
// data folder ($XDG_DATA_HOME/tolvane or ~/.local/share/tolvane).
ProgrammaMappen bepaal_mappen(const std::filesystem::path& programmamap);

// Whether files can be created in map (made first when it does not exist),
// tried with a new file of its own that is removed again.
bool map_schrijfbaar(const std::filesystem::path& map);

// The folders bepaal_mappen would choose, found without making or writing
// anything: for a run that only reads (an export from the command line).
ProgrammaMappen bekijk_mappen(const std::filesystem::path& programmamap);
