#pragma once
#include <optional>
#include <string>

#include <sys/types.h>

// A temporary file beside the file it is to replace, in a folder given as an
// open descriptor. Its name is "." + the file's name + ".tolvane-" and six
// letters or digits. While it lives it holds a lock, so that another run can
// tell it from what a run that crashed while saving left behind.
class TijdelijkBestand {
public:
    // Makes a new one for naam in the folder map, with the given permissions.
    // Nothing, with errno set, when the folder takes no new file.
    static std::optional<TijdelijkBestand> maak(int map, const std::string& naam, mode_t rechten);

    TijdelijkBestand(TijdelijkBestand&& ander) noexcept;
    TijdelijkBestand& operator=(TijdelijkBestand&&) = delete;
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    ~TijdelijkBestand();  // removes the file unless it took its name

    int fd() const { return fd_; }
    // Closes the file and renames it to naam, replacing what was there. False,
    // with errno set, on failure; the temporary file is removed then.
    bool neem_naam_over(const std::string& naam);

    // Removes, from the folder map, the temporary files this program made in
    // runs that ended before they were done: files of its own name pattern and
    // of this user that no running editor holds. Each folder once per run.
    static void ruim_resten_op(int map);

    // Whether naam follows the pattern of the temporary files.
    static bool is_tijdelijke_naam(const std::string& naam);

private:
    TijdelijkBestand(int map, std::string naam, int fd) : map_(map), naam_(std::move(naam)), fd_(fd) {}
    void sluit();

    int map_ = -1;  // not owned
    std::string naam_;
    int fd_ = -1;
};
