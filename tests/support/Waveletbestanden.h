#pragma once
#include <filesystem>

#include "support/EditorOpstelling.h"

// Starts the editor with the coefficient files the build made in its program folder.
inline void start_met_waveletbestanden(EditorOpstelling& o)
{
    std::filesystem::create_directory_symlink(std::filesystem::path(TOLVANE_DATA_DIR) / "Wavelet",
                                              o.map.pad() / "Wavelet");
    o.start();
}
