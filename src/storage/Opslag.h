#pragma once
#include <filesystem>
#include <string>

#include "storage/CurveBestand.h"

class ModelOmgeving;

// Curve files and the undo history. Every change is written as the next
// numbered version file in the version folder; undo and redo read a version
// back. A file that cannot be read as a curve is refused whole: the current
// curve stays exactly as it was.
class Opslag {
public:
    // With bewaar false the editor has no version folder of its own: no
    // version is written (the folder only names the run), and the first
    // change says so.
    Opslag(ModelOmgeving& omgeving, std::filesystem::path versiemap, bool bewaar = true);

    int versie = 0;
    int maxversie = 0;

    void volgende_versie();
    // Reads a curve file into the model. Returns an empty text on success,
    // otherwise the Dutch reason why the file was refused (nothing changed).
    std::string openen(const std::filesystem::path& file);
    void undo();
    void redo();
    void save();
    static bool FileExists(const std::filesystem::path& sFileName);
    // Writes the curve file. Empty text on success, else the Dutch reason.
    std::string opslaan(const std::filesystem::path& file);
    void restart();

    const std::filesystem::path& versiemap() const { return versiemap_; }
    std::filesystem::path versiebestand(int nummer) const;

    // The write call every file of this object goes through; an empty
    // function restores the real one. Tests use it to fill the disk.
    void zet_schrijffunctie(Schrijffunctie schrijffunctie);

private:
    CurveGegevens huidige_curve();
    void zet_curve(const CurveGegevens& curve);
    std::string schrijf_curve(const std::filesystem::path& file, Bestandssoort soort);
    std::string lees_curve(const std::filesystem::path& file, Bestandssoort soort);
    // Reads version nummer; a refused file is reported and changes nothing.
    void ga_naar_versie(int nummer);
    // A failed version write is told once per run.
    void meld_eenmaal(const std::string& melding);

    ModelOmgeving& omgeving_;
    std::filesystem::path versiemap_;
    bool bewaar_ = true;
    // A failed version write is reported once per run (per version folder).
    bool schrijffout_gemeld_ = false;
    Schrijffunctie schrijffunctie_;
};
