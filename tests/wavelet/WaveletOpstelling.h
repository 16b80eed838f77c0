#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "curve/KrommeWaarde.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"
#include "support/ModelOpstelling.h"
#include "wavelet/Wavelet.h"
#include "weights/GewichtenForm.h"

// The wavelet step on a model without the editor, and the coefficient files
// the tests of the step write for it.
namespace waveletproef {

namespace fs = std::filesystem;

// The wavelet step as the editor's command takes it on a curve: a step that
// cannot be taken is reported.
struct EditorStap {
    EditorStap(ModelOpstelling& m, fs::path map) : model(m), wav(std::move(map)) {}
    // True when the coarser curve replaced the curve.
    bool geef_coordinaten(int orde, int segmenten)
    {
        const Krommeuitkomst uitkomst = wav.geef_coordinaten(model.kromme, orde, segmenten);
        if (!uitkomst.kromme) {
            model.nep_dialogen.melding(uitkomst.melding, "Tolvane");
            return false;
        }
        zet_uitkomst(uitkomst, model.kromme);
        return true;
    }
    std::string foutmelding() const { return wav.foutmelding(); }
    ModelOpstelling& model;
    Wavelet wav;
};

using Matrix = std::vector<std::vector<double>>;

// Every number left-aligned in its own 16-character field, one row a line.
inline std::string bestandstekst(const Matrix& rijen)
{
    std::string tekst;
    for (const auto& rij : rijen) {
        for (const double x : rij) {
            char veld[64];
            std::snprintf(veld, sizeof veld, "%-16.10g", x);
            tekst += veld;
        }
        tekst += '\n';
    }
    return tekst;
}

// Row r holds a single 1, in column kolom(r).
inline Matrix keuzematrix(int rijen, int kolommen, const std::function<int(int)>& kolom)
{
    Matrix a(static_cast<std::size_t>(rijen), std::vector<double>(static_cast<std::size_t>(kolommen)));
    for (int r = 0; r < rijen; ++r)
        a[static_cast<std::size_t>(r)][static_cast<std::size_t>(kolom(r))] = 1.0;
    return a;
}

inline int niveau_van(int segmenten)
{
    int j = 0;
    while ((1 << j) < segmenten)
        ++j;
    return j;
}

inline std::string naam(int segmenten, int orde)
{
    return "a." + std::to_string(niveau_van(segmenten)) + "." + std::to_string(orde);
}

// Whole, distinct coordinates.
inline Punt testpunt(int i) { return Punt(100.f * i + 7, static_cast<float>((37 * i * i) % 1009 + 3)); }

inline std::vector<Punt> testpunten(int aantal)
{
    std::vector<Punt> punten;
    for (int i = 0; i < aantal; ++i)
        punten.push_back(testpunt(i));
    return punten;
}

// Everything the transform may change, as one value.
struct Toestand {
    std::vector<std::pair<float, float>> punten;
    std::vector<double> gewichten;
    double grootste_gewicht = 0;
    std::vector<double> knopen;
    int knopenlengte = 0;
    bool openuniform = false;
    int orde = 0;
    bool operator==(const Toestand&) const = default;
};

inline Toestand toestand_van(ModelOpstelling& model)
{
    Toestand t;
    for (int i = 0; i <= model.c->graad(); ++i)
        t.punten.emplace_back(model.c->punten(i).X, model.c->punten(i).Y);
    for (int i = 0; i < model.gewichtentabel->aantal_gewichten(); ++i)
        t.gewichten.push_back(model.gewichtentabel->gewicht(i));
    t.grootste_gewicht = model.gewichtentabel->get_grootste_gewicht();
    t.knopen = model.vec->waarden();
    t.knopenlengte = model.vec->knopenlengte();
    t.openuniform = model.vec->openuniform;
    t.orde = model.c->orde;
    return t;
}

// A model without the editor, with a program folder of its own.
class WaveletModel : public ::testing::Test {
protected:
    ModelOpstelling model;
    TijdelijkeMap programmamap;
    EditorStap wav{model, programmamap.pad()};

    fs::path wavelet_map()
    {
        const fs::path map = programmamap.pad() / "Wavelet";
        fs::create_directories(map);
        return map;
    }

    void schrijf(const std::string& bestandsnaam, const std::string& tekst)
    {
        std::ofstream uit(wavelet_map() / bestandsnaam, std::ios::binary | std::ios::trunc);
        uit << tekst;
    }

    // A curve of this order on testpunt(0 ... aantal - 1), with the weights, knots open uniform.
    void maak_kromme(int orde, int aantal, const std::vector<double>& gewichten = {})
    {
        model.zet_kromme(testpunten(aantal), orde);
        model.zet_gewichten(gewichten);
        model.kromme.zet_open_uniform();
    }

    static std::string melding(const std::string& reden)
    {
        return "De wavelettransformatie is niet uitgevoerd: " + reden + ". De kromme is niet veranderd.";
    }

    // The call was refused: the message once, and the curve as it was.
    void verwacht_geweigerd(const Toestand& voor, const std::string& reden)
    {
        ASSERT_EQ(model.nep_dialogen.meldingen.size(), 1u);
        EXPECT_EQ(model.nep_dialogen.meldingen[0].tekst, melding(reden));
        EXPECT_EQ(model.nep_dialogen.meldingen[0].titel, "Tolvane");
        EXPECT_EQ(toestand_van(model), voor);
        model.nep_dialogen.meldingen.clear();
    }

    std::string bestand(const std::string& naam) const
    {
        return "het coëfficiëntenbestand " + (programmamap.pad() / "Wavelet" / naam).string();
    }
};

}  // namespace waveletproef
