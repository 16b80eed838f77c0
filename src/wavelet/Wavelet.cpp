#include "wavelet/Wavelet.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "curve/KrommeToestand.h"
#include "geometry/Afronding.h"
#include "geometry/Punt.h"
#include "storage/Opslag.h"
#include "wavelet/GetalVelden.h"
#include "wavelet/MatrixBestand.h"

namespace fs = std::filesystem;

namespace {

bool is_macht_van_twee(long long n) { return n >= 1 && (n & (n - 1)) == 0; }

} // namespace

Wavelet::Wavelet(fs::path programmamap) : programmamap_(std::move(programmamap))
{
}

std::optional<std::string> Wavelet::bestandsnaam(int orde, int aantal_segmenten)
{
    const float niveau = naar_float(std::log(static_cast<double>(aantal_segmenten)) / std::log(2.0));
    if (!is_heel_int(niveau))
        return std::nullopt;
    return "a." + std::to_string(naar_int(niveau)) + "." + std::to_string(orde);
}

std::string Wavelet::foutmelding() const
{
    const std::string scheiding(1, static_cast<char>(fs::path::preferred_separator));
    return "de directory " + programmamap_.string() + " " + scheiding + "Wavelet bestaat niet";
}

// Reads the file of this level and order into the table. False when there is
// no such file, or when it cannot be read whole within the table; the table is
// then left as it was.
bool Wavelet::lees_coefficienten(int orde, int aantal_segmenten)
{
    const std::optional<std::string> naam = bestandsnaam(orde, aantal_segmenten);
    if (!naam)
        return false;
    const fs::path pad = programmamap_ / "Wavelet" / *naam;
    if (!Opslag::FileExists(pad))
        return false;
    const std::optional<std::string> tekst = lees_begrensde_tekst(pad, maximale_bestandsgrootte);
    if (!tekst)
        return false;
    const GelezenVelden gelezen = lees_getal_velden(*tekst);
    if (gelezen.afgebroken ||
        gelezen.getallen.size() > static_cast<std::size_t>(maximale_rijen) * kolommen_)
        return false;
    int r = 0, c = 0;
    for (const double getal : gelezen.getallen) {
        coefficienten_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = getal;
        if (++c == kolommen_) {
            ++r;
            c = 0;
        }
    }
    return true;
}

// Whether this step can be taken on the current polygon: a power of two
// segments, a table that holds all old and new points, and a polygon of this
// order with exactly as many points as the rows of the file are long.
bool Wavelet::past_in_tabel(const KrommeToestand& kromme, int orde, int aantal_segmenten) const
{
    if (orde < 1 || aantal_segmenten < 2 || !is_macht_van_twee(aantal_segmenten))
        return false;
    const long long kolommen = static_cast<long long>(orde) + aantal_segmenten - 1;
    const long long nieuw_aantal = static_cast<long long>(aantal_segmenten) / 2 + orde - 1;
    const coordinaten& c = kromme.c;
    return kolommen <= maximale_kolommen && nieuw_aantal <= maximale_rijen && c.orde == orde &&
           c.graad() + 1 == kolommen;
}

bool Wavelet::transformeer(const KrommeToestand& kromme, int orde, int aantal_segmenten)
{
    if (!past_in_tabel(kromme, orde, aantal_segmenten))
        return false;
    kolommen_ = orde + aantal_segmenten - 1;
    nieuw_aantal_ = aantal_segmenten / 2 + orde - 1;
    if (!lees_coefficienten(orde, aantal_segmenten))
        return false;
    bereken_nieuwe_punten(kromme);
    return true;
}

// Each new point is the combination of the old ones in homogeneous
// coordinates, summed in double precision: a rational curve is coarsened
// like its weighted points, and its new weights are the same combination of
// the old weights.
void Wavelet::bereken_nieuwe_punten(const KrommeToestand& kromme)
{
    const coordinaten& c = kromme.c;
    const GewichtenTabel& gewichten = kromme.gewichten;
    for (int r = 0; r < nieuw_aantal_; ++r) {
        HomogeenPunt som;
        for (int k = 0; k < kolommen_; ++k) {
            const auto kolom = static_cast<std::size_t>(k);
            const double a = coefficienten_[kolom][static_cast<std::size_t>(r)];
            som = meng_homogeen(som, 1.0, HomogeenPunt::van(c.punten(k), gewichten.gewicht(k)), a);
        }
        nieuwe_punten_[static_cast<std::size_t>(r)] = som;
    }
}

// Why the new points cannot replace the curve, or nothing when they can:
// every weight must be above 0, and every weight and coordinate finite in the
// single precision of a curve file. Coefficients from a damaged file, or
// weights far apart, can break either.
std::optional<std::string> Wavelet::weigering() const
{
    for (int r = 0; r < nieuw_aantal_; ++r) {
        const HomogeenPunt& p = nieuwe_punten_[static_cast<std::size_t>(r)];
        const std::string punt = "controlepunt " + std::to_string(r);
        if (eindig_als_float(p.w) && !(naar_float(p.w) > 0))
            return punt + " zou een gewicht van 0 of kleiner krijgen";
        if (!eindig_als_float(p.w) || !eindig_als_float(rond_even(p.wx / p.w)) ||
            !eindig_als_float(rond_even(p.wy / p.w)))
            return punt + " zou een waarde krijgen die niet in een krommebestand past";
    }
    return std::nullopt;
}

void Wavelet::zet_nieuwe_punten(KrommeToestand& kromme) const
{
    coordinaten& c = kromme.c;
    GewichtenTabel& gewichten = kromme.gewichten;
    c.dimensioneer_punten(nieuw_aantal_);
    gewichten.dimensioneer_gewichten(nieuw_aantal_);
    kromme.vec.dimensioneer_knopenvector(c.graad() + c.orde + 1);
    kromme.zet_open_uniform();
    for (int r = 0; r < nieuw_aantal_; ++r) {
        const HomogeenPunt& p = nieuwe_punten_[static_cast<std::size_t>(r)];
        c.zet_punt(r, Punt(naar_float(rond_even(p.wx / p.w)), naar_float(rond_even(p.wy / p.w))));
        gewichten.zet_gewichten(r, p.w);
    }
    kromme.zoek_grootste_gewicht();  // the blending plots are scaled by it, as after a refinement
}

Wavelet::Uitkomst Wavelet::geef_coordinaten(KrommeToestand& kromme, int orde, int aantal_segmenten)
{
    melding_.clear();
    if (!transformeer(kromme, orde, aantal_segmenten)) {
        melding_ = foutmelding();
        return Uitkomst::geen_bestand;
    }
    if (const std::optional<std::string> reden = weigering()) {
        melding_ = "De wavelettransformatie is niet uitgevoerd: " + *reden + ". De kromme is niet veranderd.";
        return Uitkomst::onmogelijk;
    }
    zet_nieuwe_punten(kromme);
    return Uitkomst::gedaan;
}
