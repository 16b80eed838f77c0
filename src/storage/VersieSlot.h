#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// The version folder one running editor holds: "undoredo" in the program's
// writable folder, or "undoredo-2", "undoredo-3", ... when another running
// editor holds that one, and a new folder of a name no other can have when
// all of those are taken. The hold is a lock on the file "tolvane.slot" in
// the folder, taken over when the editor that held it has ended; the files
// that editor left are kept (VorigeSessies), nothing is deleted. No link is
// followed: a folder or lock file that is a link is passed by.
class VersieSlot {
public:
    static constexpr const char* slotbestand = "tolvane.slot";

    // Takes a free version folder under basis, creating it. Nothing when no
    // folder can be created or locked.
    static std::unique_ptr<VersieSlot> neem(const std::filesystem::path& basis);
    ~VersieSlot();
    VersieSlot(const VersieSlot&) = delete;
    VersieSlot& operator=(const VersieSlot&) = delete;

    const std::filesystem::path& map() const { return map_; }

    // The newest version file of the most recent run that has ended, in the
    // version folders under basis: the runs kept in each of them, and the
    // files of a folder that no running editor holds. eigen is this run's
    // own folder (empty for none).
    static std::optional<std::filesystem::path> vorige_sessie(const std::filesystem::path& basis,
                                                              const std::filesystem::path& eigen);
    // Every version file of the runs that have ended (without the empty
    // starts), newest first: where a restore looks when the newest cannot
    // be read.
    static std::vector<std::filesystem::path> vorige_versies(const std::filesystem::path& basis,
                                                             const std::filesystem::path& eigen);

private:
    VersieSlot(std::filesystem::path map, int fd) : map_(std::move(map)), fd_(fd) {}
    std::filesystem::path map_;
    int fd_ = -1;
};
