#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"
#include "platform/OpnameTekenvlak.h"
#include "storage/CurveBestand.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"
#include "support/NepDialogen.h"
#include "support/NepVenster.h"
#include "weights/GewichtenForm.h"

// Record r (from 1) of a curve file's bytes, read and written as
// little-endian single-precision numbers independently of the program.
float lees_record(const std::vector<unsigned char>& bytes, std::size_t r);
void zet_record(std::vector<unsigned char>& bytes, std::size_t r, float waarde);

// Four points of order 3 with weights 1, 0.5, 2, 1, the uniform knots -2 ... 4
// and a spare entry of 0, segment on, largest weight 2: a 120-byte file.
CurveGegevens vier_punten_orde3();

// Everything of the model that a curve file and the undo history touch, as
// one value, so a test can see that a refused file changed nothing at all.
struct Momentopname {
    std::vector<std::pair<float, float>> punten;
    std::vector<double> gewichten;  // entries 0 ... aantal_gewichten, the spare included
    double grootste_gewicht = 0;
    std::vector<double> knopen;  // every entry the knot vector holds
    int knopenlengte = 0;
    int orde = 0;
    bool orde_gezet = false;
    bool segment = false;
    int versie = 0, maxversie = 0;

    bool operator==(const Momentopname&) const = default;
};
std::ostream& operator<<(std::ostream& uit, const Momentopname& m);

// The storage as the editor uses it on one curve: the curve stored as a
// version or a file, and a curve read back put in its place (the weights
// window following it while it is open).
class KrommeOpslag : public Opslag {
public:
    KrommeOpslag(Dialogen& dialogen, std::filesystem::path versiemap, KrommeToestand& kromme, bool& segment,
                 GewichtenForm& gewichten)
        : Opslag(dialogen, std::move(versiemap)), kromme_(kromme), segment_(segment), gewichten_(gewichten)
    {}
    void save() { Opslag::save(huidige_curve(kromme_, segment_)); }
    void undo() { toon(Opslag::undo()); }
    void redo() { toon(Opslag::redo()); }
    std::string openen(const std::filesystem::path& file)
    {
        CurveGegevens curve;
        const std::string fout = Opslag::openen(file, curve);
        if (fout.empty())
            toon(curve);
        return fout;
    }
    std::string opslaan(const std::filesystem::path& file)
    {
        return Opslag::opslaan(file, huidige_curve(kromme_, segment_));
    }

private:
    void toon(const std::optional<CurveGegevens>& curve)
    {
        if (!curve)
            return;
        zet_curve(*curve, kromme_);
        segment_ = curve->segment;
        if (gewichten_.gewichtstat)
            gewichten_.herschaal();
    }

    KrommeToestand& kromme_;
    bool& segment_;
    GewichtenForm& gewichten_;
};

// A curve without the editor and its storage, in a temporary folder with the
// version folder inside it. Adding a point stores a version, as in the editor.
class OpslagOpstelling {
public:
    OpslagOpstelling();
    ~OpslagOpstelling();

    std::filesystem::path pad(const std::string& naam) const { return map / naam; }
    void voeg_toe(float x, float y)
    {
        kromme.toevoegen(Punt(x, y));
        ops->save();
    }
    Momentopname moment() const;

    static std::vector<unsigned char> lees_bytes(const std::filesystem::path& bestand);
    static void schrijf_bytes(const std::filesystem::path& bestand, const std::vector<unsigned char>& bytes);
    // The names in a folder, sorted, hidden ones included.
    static std::vector<std::string> namen_in(const std::filesystem::path& folder);

    std::filesystem::path map;        // removed with the object
    std::filesystem::path versiemap;  // map/undoredo
    KrommeToestand kromme;
    coordinaten* const c = &kromme.c;
    KnoopVector* const vec = &kromme.vec;
    bool segment = false;
    TekenStijl stijl;
    OpnameTekenvlak gewichten_doek;
    NepVenster gewichten_venster;
    NepDialogen dialogenfake;
    std::unique_ptr<GewichtenForm> gewichtenform;
    std::unique_ptr<KrommeOpslag> ops;
};
