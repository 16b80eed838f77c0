#pragma once
#include <filesystem>
#include <memory>

// The version folder one running editor holds: "undoredo" in the program's
// writable folder, or "undoredo-2", "undoredo-3", ... when another running
// editor holds that one. The hold is a lock on a file in the folder, taken
// over when the editor that held it has ended; nothing is deleted.
class VersieSlot {
public:
    // Takes the first free version folder under basis, creating it. Nothing
    // when no folder can be created or locked.
    static std::unique_ptr<VersieSlot> neem(const std::filesystem::path& basis);
    ~VersieSlot();
    VersieSlot(const VersieSlot&) = delete;
    VersieSlot& operator=(const VersieSlot&) = delete;

    const std::filesystem::path& map() const { return map_; }

private:
    VersieSlot(std::filesystem::path map, int fd) : map_(std::move(map)), fd_(fd) {}
    std::filesystem::path map_;
    int fd_ = -1;
};
