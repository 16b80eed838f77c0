#pragma once
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The version files of runs that have ended. When an editor takes a version
// folder, the files the run before it left there (after a crash, a power cut
// or an end without saving they are the only copy of its work) move into a
// folder inside it named after the time of that run's last change, such as
// "sessie-2025-01-31-14.05.09". Nothing is deleted or written over.
class VorigeSessies {
public:
    static constexpr const char* voorvoegsel = "sessie-";

    // One version file of a run.
    struct Versie {
        std::timespec tijd{};  // when it was written
        long nummer = 0;
        std::filesystem::path pad;
        // Written later; of two written at the same moment the higher number.
        bool later_dan(const Versie& ander) const;
    };

    // Moves the version files in the folder map (an open descriptor) into a
    // new dated folder inside it. True when no version file is left in map.
    // A run that changed nothing leaves only its empty start, version 1:
    // that file is removed, and no folder is made for it.
    static bool bewaar(int map);

    // The version files of this user in the folder map (at pad) when the run
    // it holds changed anything, without version 1, the empty start: a run
    // with only that one is passed by.
    static std::vector<Versie> versies_van_run(int map, const std::filesystem::path& pad);
    // Those of the runs kept in map's dated folders.
    static std::vector<Versie> bewaarde_versies(int map, const std::filesystem::path& pad);

    // The number of a version file's name ("1.tvk", "2.tvk", ...), else 0.
    static long versienummer(const std::string& naam);
};
