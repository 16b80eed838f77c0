// Wavelet coefficient files as the editor's wavelet command reads them. The
// file is taken for the level and order whose table its number count fills
// (so the shipped files are read as themselves), else for one chosen by its
// length. The command either refuses, saying so, changing no point and
// storing no version, or gives the coarser curve: half the segments, the
// same order, open uniform knots, and finite points and weights, from a file
// that the one reader takes as an analysis matrix.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "EditorHulp.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "storage/CurveBestand.h"
#include "storage/Opslag.h"
#include "wavelet/GetalVelden.h"
#include "wavelet/Tweeschaal.h"
#include "wavelet/Wavelet.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

struct Stap {
    int niveau, orde;
    int segmenten() const { return 1 << niveau; }
    int oude_punten() const { return segmenten() + orde - 1; }
    int nieuwe_punten() const { return segmenten() / 2 + orde - 1; }
};

Stap kies_stap(std::string_view tekst)
{
    const std::size_t aantal = lees_getal_velden(tekst).getallen.size();
    for (int niveau = 1; niveau <= 6; ++niveau)
        for (int orde = 2; orde <= 12; ++orde) {
            const Stap s{niveau, orde};
            if (static_cast<std::size_t>(s.oude_punten() * s.nieuwe_punten()) == aantal)
                return s;
        }
    const int keuze = static_cast<int>(tekst.size() % 66);
    return {1 + keuze / 11, 2 + keuze % 11};
}

EditorOpstelling& editor()
{
    static EditorOpstelling o;
    static const bool gestart = (o.start(), stil(o), fs::create_directories(o.map.pad() / "Wavelet"), true);
    (void)gestart;
    return o;
}

// A curve of the step's order and segment count, with weights that differ.
void maak_curve(Tolvane& t, const Stap& s)
{
    nieuwe_kromme(t);
    const int n = s.oude_punten();
    KrommeToestand& k = t.kromme_voor_test();
    k.c.dimensioneer_punten(n);
    k.gewichten.dimensioneer_gewichten(n);
    for (int i = 0; i < n; ++i) {
        k.c.zet_punt(i, Punt(static_cast<float>(500 + 8000 * i / n), static_cast<float>(1000 + (i % 5) * 900)));
        k.gewichten.zet_gewichten(i, 0.5 + (i % 4) * 0.5);
    }
    k.zoek_grootste_gewicht();
    k.c.orde = s.orde;
    k.c.orde_gezet = true;
    k.vec.dimensioneer_knopenvector(n + s.orde);
    k.zet_open_uniform();
    t.Doek_Paint();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    EditorOpstelling& o = editor();
    Tolvane& t = o.t();
    const std::string_view tekst(reinterpret_cast<const char*>(data), grootte);
    const Stap s = kies_stap(tekst);
    const auto naam = Wavelet::bestandsnaam(s.orde, s.segmenten());
    eis(naam.has_value(), "geen bestandsnaam voor een macht van twee");
    const fs::path pad = o.map.pad() / "Wavelet" / *naam;
    schrijf_bestand(pad, data, grootte);

    maak_curve(t, s);
    eis_gezond_model(t, "de begincurve");
    const ModelMoment voor = neem_moment(t);
    o.dialogen.meldingen.clear();
    eis(t.kies_menu(Menu::mntBewerkenWavelet),
        "de wavelet-stap niet te kiezen bij " + std::to_string(s.segmenten()) + " segmenten");
    eis_gezond_model(t, "na de wavelet-stap");
    const ModelMoment na = neem_moment(t);
    int versies = 1;
    if (!o.dialogen.meldingen.empty()) {
        eis(o.dialogen.meldingen.size() == 1, "meer dan een melding");
        eis(na.zelfde_curve(voor), "een geweigerde stap veranderde de curve");
        eis(o.dialogen.meldingen[0].tekst.rfind("De wavelettransformatie is niet uitgevoerd", 0) == 0,
            "een weigering zonder de reden van de stap");
        versies = 0;
    } else {
        eis(Tweeschaal::lees_analyse(o.map.pad() / "Wavelet", s.orde, s.segmenten()).getallen.has_value(),
            "de stap nam een bestand dat geen analysematrix is");
        eis(t.kromme().c.graad() + 1 == s.nieuwe_punten(), "verkeerd aantal nieuwe punten");
        eis(t.kromme().c.orde == s.orde, "de orde veranderde");
        eis(t.kromme().vec.knopenlengte() == s.nieuwe_punten() + s.orde, "de knopen passen niet");
        eis(t.kromme().vec.openuniform, "de knopen zijn niet open uniform");
        for (int i = 0; i <= t.kromme().c.graad(); ++i)
            eis(t.gewichten().gewicht(i) > 0, "een nieuw gewicht is 0 of kleiner");
    }
    eis(t.opslag().versie() == voor.versie + versies, "de stap bewaarde niet het goede aantal versies");
    CurveGegevens bewaard;
    const std::string fout = CurveBestand::lees(t.opslag().versiebestand(t.opslag().versie()), bewaard);
    eis(fout.empty(), "de laatste versie is niet te openen: " + fout);
    fs::remove(pad);
    return 0;
}
