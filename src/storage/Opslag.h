#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "storage/CurveBestand.h"

class Dialogen;

// Curve files and the undo history. Every change is written as the next
// numbered version file in the version folder; undo and redo read a version
// back and give it to whoever shows the curve. A file that cannot be read as
// a curve is refused whole: nothing is given back and the curve stays.
class Opslag {
public:
    // With bewaar false the editor has no version folder of its own: no
    // version is written (the folder only names the run), and the first
    // change says so.
    Opslag(Dialogen& dialogen, std::filesystem::path versiemap, bool bewaar = true);

    // The version shown, and the newest that redo reaches.
    int versie() const { return versie_; }
    int maxversie() const { return maxversie_; }
    // The history ends at version nummer, which is the one shown: what came
    // after it is no longer reachable (its files stay and are written over).
    void kort_in(int nummer);
    // Tests reach counters that no action of a user makes through this.
    void zet_tellers_voor_test(int versie, int maxversie)
    {
        versie_ = versie;
        maxversie_ = maxversie;
    }

    void volgende_versie();
    // Reads a curve file into curve. Returns an empty text on success,
    // otherwise the Dutch reason why the file was refused (curve unchanged).
    static std::string openen(const std::filesystem::path& file, CurveGegevens& curve);
    // The version before or after the one shown; nothing, with the user
    // told why, at an end of the history or for a version that cannot be read.
    std::optional<CurveGegevens> undo();
    std::optional<CurveGegevens> redo();
    // The curve as the next version.
    void save(const CurveGegevens& curve);
    static bool FileExists(const std::filesystem::path& sFileName);
    // Writes the curve file. Empty text on success, else the Dutch reason.
    std::string opslaan(const std::filesystem::path& file, const CurveGegevens& curve);
    void restart();

    const std::filesystem::path& versiemap() const { return versiemap_; }
    std::filesystem::path versiebestand(int nummer) const;

    // The write call every file of this object goes through; an empty
    // function restores the real one. Tests use it to fill the disk.
    void zet_schrijffunctie(Schrijffunctie schrijffunctie);

private:
    std::string schrijf_curve(const std::filesystem::path& file, const CurveGegevens& curve, Bestandssoort soort);
    static std::string lees_curve(const std::filesystem::path& file, Bestandssoort soort, CurveGegevens& curve);
    // Reads version nummer; a refused file is reported and changes nothing.
    std::optional<CurveGegevens> ga_naar_versie(int nummer);
    // A failed version write is told once per run.
    void meld_eenmaal(const std::string& melding);

    int versie_ = 0;
    int maxversie_ = 0;
    Dialogen& dialogen_;
    std::filesystem::path versiemap_;
    bool bewaar_ = true;
    // A failed version write is reported once per run (per version folder).
    bool schrijffout_gemeld_ = false;
    Schrijffunctie schrijffunctie_;
};
