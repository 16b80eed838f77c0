#include "wavelet/Wavelet.h"

#include <cmath>

#include "curve/KrommeToestand.h"
#include "geometry/Afronding.h"
#include "geometry/KnoopIndeling.h"
#include "geometry/Punt.h"
#include "storage/Opslag.h"
#include "wavelet/Tweeschaal.h"

namespace fs = std::filesystem;

namespace {

bool is_macht_van_twee(long long n) { return n >= 1 && (n & (n - 1)) == 0; }

std::string segmenten_tekst(int aantal) { return std::to_string(aantal) + (aantal == 1 ? " segment" : " segmenten"); }

// Each new point is row r of A applied to the old ones in homogeneous
// coordinates, summed in double precision: a rational curve is coarsened like
// its weighted points, and its new weights are the same combination of the
// old weights.
std::vector<Homogeen> nieuwe_punten(const KrommeToestand& kromme, const std::vector<double>& a, int grof, int fijn)
{
    std::vector<Homogeen> nieuw(static_cast<std::size_t>(grof));
    for (int r = 0; r < grof; ++r)
        for (int k = 0; k < fijn; ++k)
            nieuw[static_cast<std::size_t>(r)] += a[static_cast<std::size_t>(r * fijn + k)] *
                                                  Homogeen::van(kromme.c.punten(k), kromme.gewichten.gewicht(k));
    return nieuw;
}

// The coarser curve of order orde from its new points, with open uniform knots.
Kromme grove_kromme(const std::vector<Homogeen>& nieuw, int orde)
{
    Kromme grof;
    grof.orde = orde;
    for (const Homogeen& p : nieuw) {
        grof.punten.push_back(Punt(naar_float(rond_even(p.wx / p.w)), naar_float(rond_even(p.wy / p.w))));
        grof.gewichten.push_back(p.w);
    }
    grof.knopen = open_uniforme_knopen(static_cast<int>(nieuw.size()) + orde, orde);
    return grof;
}

}  // namespace

int wavelet_segmenten(const KrommeToestand& kromme) { return kromme.c.graad() + 2 - kromme.c.orde; }

Wavelet::Wavelet(fs::path programmamap) : programmamap_(std::move(programmamap)) {}

std::optional<std::string> Wavelet::bestandsnaam(int orde, int aantal_segmenten)
{
    const float niveau = naar_float(std::log(static_cast<double>(aantal_segmenten)) / std::log(2.0));
    if (!is_heel_int(niveau))
        return std::nullopt;
    return "a." + std::to_string(naar_int(niveau)) + "." + std::to_string(orde);
}

std::string Wavelet::foutmelding() const { return "de directory " + waveletmap().string() + " bestaat niet"; }

std::string Wavelet::waarom_niet(const KrommeToestand& kromme) const
{
    if (kromme.c.orde < 2 || !kromme.kromme_bepaald())
        return "er is nog geen kromme (klik punten en zet een orde met ZetOrde, F4)";
    const int orde = kromme.c.orde, segmenten = wavelet_segmenten(kromme);
    if (segmenten < 2 || !is_macht_van_twee(segmenten))
        return "de kromme heeft " + segmenten_tekst(segmenten) + ", en de stap halveert er 2, 4, 8, 16, …";
    const std::span<const double> knopen(kromme.vec.waarden().data(),
                                         static_cast<std::size_t>(kromme.vec.knopenlengte()));
    if (!is_open_uniform_herschaald(knopen, orde))
        return "de knopen liggen niet open uniform, en alleen daarvoor gelden de coëfficiënten "
               "(ZetOpenUniform, F6)";
    std::error_code fout;
    if (!fs::is_directory(waveletmap(), fout))
        return foutmelding();
    const std::string naam = bestandsnaam(orde, segmenten).value_or("a");
    if (!Opslag::FileExists(waveletmap() / naam))
        return "er is geen coëfficiëntenbestand " + naam + " in " + waveletmap().string() + " voor " +
               segmenten_tekst(segmenten) + " van orde " + std::to_string(orde);
    return {};
}

// Why the new points cannot replace the curve, or nothing when they can:
// every weight must be above 0, and every weight and coordinate finite in the
// single precision of a curve file. Weights far apart can break either.
std::optional<std::string> Wavelet::weigering(const std::vector<Homogeen>& nieuw) const
{
    for (std::size_t r = 0; r < nieuw.size(); ++r) {
        const Homogeen& p = nieuw[r];
        const std::string punt = "controlepunt " + std::to_string(r);
        if (eindig_als_float(p.w) && !(naar_float(p.w) > 0))
            return punt + " zou een gewicht van 0 of kleiner krijgen";
        if (!eindig_als_float(p.w) || !eindig_als_float(rond_even(p.wx / p.w)) ||
            !eindig_als_float(rond_even(p.wy / p.w)))
            return punt + " zou een waarde krijgen die niet in een krommebestand past";
    }
    return std::nullopt;
}

// The analysis matrix of this level and order, through the one reader of
// the coefficient files.
Matrixlezing Wavelet::lees_coefficienten(int orde, int aantal_segmenten) const
{
    return Tweeschaal::lees_analyse(waveletmap(), orde, aantal_segmenten);
}

// The new points of the step, or why it cannot be taken.
std::string Wavelet::transformeer(const KrommeToestand& kromme, int orde, int aantal_segmenten,
                                  std::vector<Homogeen>& nieuw) const
{
    if (std::string reden = waarom_niet(kromme); !reden.empty())
        return reden;
    if (orde != kromme.c.orde || aantal_segmenten != wavelet_segmenten(kromme))
        return "de orde en het aantal segmenten passen niet bij de kromme";
    const Matrixlezing a = lees_coefficienten(orde, aantal_segmenten);
    if (!a.getallen)
        return a.fout;
    nieuw = nieuwe_punten(kromme, *a.getallen, aantal_segmenten / 2 + orde - 1, aantal_segmenten + orde - 1);
    return weigering(nieuw).value_or("");
}

Krommeuitkomst Wavelet::geef_coordinaten(const KrommeToestand& kromme, int orde, int aantal_segmenten) const
{
    std::vector<Homogeen> nieuw;
    if (const std::string reden = transformeer(kromme, orde, aantal_segmenten, nieuw); !reden.empty())
        return {std::nullopt,
                "De wavelettransformatie is niet uitgevoerd: " + reden + ". De kromme is niet veranderd."};
    return {grove_kromme(nieuw, orde), {}};
}
