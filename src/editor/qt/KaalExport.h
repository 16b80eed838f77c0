#pragma once
#include <filesystem>
#include <string>

#include "editor/Opdrachtregel.h"

// `tolvane --exporteer`: the editor with picture boxes that are never shown,
// a canvas of the size asked (the design size by default), the views of the
// command line, the curve zoomed as "&Passend", and the picture written. It
// writes nothing else: no version folder, no settings file, nothing for the
// user's preferences. Needs a QApplication (any platform, offscreen too).
// Empty on success, else the Dutch reason, with no file made.
std::string exporteer_zonder_venster(const Exportopdracht& opdracht, const std::filesystem::path& programmamap);
