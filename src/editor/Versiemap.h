#pragma once
#include <filesystem>
#include <memory>

#include "editor/SessieHerstel.h"

class VersieSlot;

// The version folder of this run under the program's writable folder
// (VersieSlot: "undoredo", or another when a running editor holds that one),
// and the work of the runs that have ended beside it.
class Versiemap {
public:
    explicit Versiemap(std::filesystem::path schrijf);
    ~Versiemap();
    Versiemap(const Versiemap&) = delete;
    Versiemap& operator=(const Versiemap&) = delete;

    // Takes a folder of this run's own, once; true when it took one now.
    // Without one the editor goes on and keeps no versions.
    bool neem();
    bool eigen() const { return slot_ != nullptr; }
    // Where the versions go: the run's own folder, else "undoredo" in the writable folder.
    std::filesystem::path map() const;
    // The newest version of a run that has ended that can be read, past this run's own folder.
    SessieHerstel herstel_vorige() const;

private:
    std::filesystem::path schrijf_;
    std::unique_ptr<VersieSlot> slot_;
};
