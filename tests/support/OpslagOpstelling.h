#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/OpnameTekenvlak.h"
#include "storage/CurveBestand.h"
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

// A model without the editor: polygon, knot vector, weight table and the
// storage object, in a temporary folder with the version folder inside it.
// Storing a version (as adding a point does) goes to the storage object.
class OpslagOpstelling : public ModelOmgeving {
public:
    OpslagOpstelling();
    ~OpslagOpstelling() override;

    std::filesystem::path pad(const std::string& naam) const { return map / naam; }
    void voeg_toe(float x, float y) { c->toevoegen(Punt(x, y)); }
    Momentopname moment() const;

    static std::vector<unsigned char> lees_bytes(const std::filesystem::path& bestand);
    static void schrijf_bytes(const std::filesystem::path& bestand,
                              const std::vector<unsigned char>& bytes);
    // The names in a folder, sorted, hidden ones included.
    static std::vector<std::string> namen_in(const std::filesystem::path& folder);

    coordinaten& polygoon() override { return *c; }
    KnoopVector& knoopvector() override { return *vec; }
    BlossomFunctie& blossomfunctie() override;  // not part of this model: throws
    GewichtenForm& gewichten() override { return *gewichtenform; }
    EditorVelden& velden() override { return v; }
    Tekenvlak& doek() override { return Doek; }
    Tekenvlak& knopenstrook() override { return Knopen; }
    Tekenvlak& mengpaneel() override { return meng; }
    Dialogen& dialogen() override { return dialogenfake; }
    void sla_versie_op() override { ops->save(); }
    void herteken_doek() override { ++hertekeningen; }

    std::filesystem::path map;        // removed with the object
    std::filesystem::path versiemap;  // map/undoredo
    EditorVelden v;
    OpnameTekenvlak Doek, Knopen, meng, gewichten_doek;
    NepVenster gewichten_venster;
    NepDialogen dialogenfake;
    std::unique_ptr<coordinaten> c;
    std::unique_ptr<KnoopVector> vec;
    std::unique_ptr<GewichtenForm> gewichtenform;
    std::unique_ptr<Opslag> ops;
    int hertekeningen = 0;
};
