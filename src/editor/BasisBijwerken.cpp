// A kept layer of the basis-function window brought up to date after one
// weight or one knot changed (a drag): only the strip where the plot
// changes is drawn anew over it.
#include <algorithm>
#include <cmath>

#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "platform/Tekenvlak.h"

namespace {

// The key's fields before its knots: the order and sizes, the surface and its scale.
constexpr std::size_t vaste_velden = 12;

}  // namespace

// Over the layer shown for this highlight the strip that changed is drawn
// anew and kept; false where that cannot give a whole drawing's picture.
bool BasisPlot::bijwerken(Tekenvlak& vlak, Laag& laag, std::optional<int> gemarkeerd,
                          const std::vector<double>& nu) const
{
    const std::vector<double>& oud = laag.sleutel;
    if (!(laag.stijl == stijl_) || oud.size() != nu.size() || nu.size() <= vaste_velden || nu[3] != 1.0 ||
        !std::equal(nu.begin(), nu.begin() + vaste_velden, oud.begin()) ||
        laag.som.size() != laag.som_interval.size() || laag.som.size() != laag.som_hoogste.size())
        return false;
    const int nummer = gemarkeerd ? (laag.gemarkeerd == gemarkeerd ? 2 : -1) : (laag.gewoon ? 0 : -1);
    const std::optional<std::pair<double, double>> bereik = veranderd_bereik(oud, nu);
    if (nummer < 0 || !bereik)
        return false;
    const Schaal& s = laag.schaal;
    double van = std::min(s.x(bereik->first), s.x(bereik->second));
    double tot = std::max(s.x(bereik->first), s.x(bereik->second));
    zet_letters(vlak);
    tekens_bereik(vlak, s, oud, van, tot);
    if (!som_bijwerken(laag, bereik->first, bereik->second) ||
        !teken_strook(vlak, laag, nummer, van, tot, gemarkeerd, std::nullopt) || !vlak.bewaar_laag_nummer(nummer))
        return false;
    laag.sleutel = nu;
    laag.vervaagd = false;  // the other layers are of the curve as it was
    if (nummer == 0)
        laag.gemarkeerd.reset();
    else
        laag.gewoon = false;
    return true;
}

// The knot values over which the functions changed between the key oud
// and the curve now; none where more changed than one weight of a rational
// curve or one knot inside the plot's span and off the domain's ends.
std::optional<std::pair<double, double>> BasisPlot::veranderd_bereik(const std::vector<double>& oud,
                                                                     const std::vector<double>& nu) const
{
    const KnoopVector& vec = kromme_.vec;
    const int n = kromme_.c.graad(), k = kromme_.c.orde, m = vec.knopenlengte();
    if (nu.size() != vaste_velden + static_cast<std::size_t>(m + n + 1))
        return std::nullopt;
    std::vector<int> knopen, gewichten;
    bool was_rationeel = false;
    for (int i = 0; i < m; ++i)
        if (oud[vaste_velden + i] != nu[vaste_velden + i])
            knopen.push_back(i);
    for (int i = 0; i <= n; ++i) {
        const std::size_t plek = vaste_velden + static_cast<std::size_t>(m + i);
        was_rationeel = was_rationeel || oud[plek] != 1.0;
        if (oud[plek] != nu[plek])
            gewichten.push_back(i);
    }
    const bool rationeel = basis_.rationeel();
    int eerste = 0, laatste = 0;  // the functions that changed
    double van = HUGE_VAL, tot = -HUGE_VAL;
    if (knopen.empty() && gewichten.size() == 1 && was_rationeel && rationeel) {
        // The weight's own function, and through the denominator every
        // other where its own is not 0.
        eerste = laatste = gewichten[0];
    } else if (gewichten.empty() && knopen.size() == 1) {
        const int j = knopen[0];
        if (j == 0 || j == m - 1 || j == k - 1 || j == n + 1)
            return std::nullopt;  // the plot's span or its domain moves
        eerste = std::max(j - k, 0);
        laatste = std::min(j, n);
        van = std::min(oud[vaste_velden + j], nu[vaste_velden + j]);
        tot = std::max(oud[vaste_velden + j], nu[vaste_velden + j]);
    } else {
        return std::nullopt;
    }
    van = std::min(van, vec.knoop(eerste));
    tot = std::max(tot, vec.knoop(laatste + k));
    // Outside the domain a rational function divides by the denominator at
    // the domain's nearer end, which changes where a changed function is
    // not 0 there.
    if (rationeel && van <= basis_.domein_begin())
        van = vec.knoop(0);
    if (rationeel && tot >= basis_.domein_eind())
        tot = vec.knoop(m - 1);
    if (!std::isfinite(van) || !std::isfinite(tot))
        return std::nullopt;
    return std::pair{van, tot};
}

// From van to tot (surface units) widened over every knot tick and label
// that moved, came or went between the knots of oud and those now.
void BasisPlot::tekens_bereik(Tekenvlak& vlak, const Schaal& s, const std::vector<double>& oud, double& van,
                              double& tot) const
{
    const int m = kromme_.vec.knopenlengte();
    const std::vector<Knoopteken> voor = knooptekens(s, oud.data() + vaste_velden, m);
    const std::vector<Knoopteken> na = knooptekens(s, kromme_.vec.waarden().data(), m);
    std::size_t begin = 0, eind_voor = voor.size(), eind_na = na.size();
    while (begin < eind_voor && begin < eind_na && voor[begin] == na[begin])
        ++begin;
    while (eind_voor > begin && eind_na > begin && voor[eind_voor - 1] == na[eind_na - 1]) {
        --eind_voor;
        --eind_na;
    }
    // A glyph may reach a little beyond the box of its text.
    const double marge = 2 * std::fabs(s.ux);
    auto neem = [&](double a, double b) {
        van = std::min({van, a - marge, b - marge});
        tot = std::max({tot, a + marge, b + marge});
    };
    auto neem_teken = [&](const Knoopteken& teken) {
        neem(teken.x, teken.x);
        if (teken.links) {
            const Vak vak = vlak.tekstvak(*teken.links, knooplabel_y(s), teken.tekst);
            neem(vak.x1, vak.x2);
        }
    };
    for (std::size_t i = begin; i < eind_voor; ++i)
        neem_teken(voor[i]);
    for (std::size_t i = begin; i < eind_na; ++i)
        neem_teken(na[i]);
}

// The sum line's points over the knot intervals that meet van ... tot
// sampled anew; false where the plot's height changes with them or where
// the sum line gains or loses points.
bool BasisPlot::som_bijwerken(Laag& laag, double van, double tot) const
{
    const KnoopVector& vec = kromme_.vec;
    if (laag.som_hoogste.size() != laag.som.size())
        return false;
    std::vector<int> intervallen;
    for (int q : basis_.intervallen())
        if (vec.knoop(q + 1) >= van && vec.knoop(q) <= tot)
            intervallen.push_back(q);
    if (intervallen.empty())
        return true;
    // Every interval between the first and the last taken, also one that
    // became empty.
    const auto begin = std::lower_bound(laag.som_interval.begin(), laag.som_interval.end(), intervallen.front());
    const auto eind = std::upper_bound(laag.som_interval.begin(), laag.som_interval.end(), intervallen.back());
    const auto a = begin - laag.som_interval.begin(), b = eind - laag.som_interval.begin();
    // The sum line is one long polyline, which the painter takes in pieces
    // of so many points: with a point more or fewer, it falls differently
    // into them far from here, and a pixel or two there changes. Counted
    // before the functions are evaluated, which at a high order is the cost.
    std::size_t aantal = 0;
    for (int q : intervallen)
        aantal += static_cast<std::size_t>(stappen(laag.schaal, q)) + 1;
    if (aantal != static_cast<std::size_t>(b - a))
        return false;
    const std::vector<Monster> monsters = bemonster(laag.schaal, intervallen);
    std::vector<double> hoogsten;
    double hoogste = 1;  // as bereken takes it
    for (const Monster& m : monsters) {
        hoogsten.push_back(hoogste_waarde(m));
        hoogste = std::max(hoogste, hoogsten.back());
    }
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(laag.som_hoogste.size()); ++i)
        if (i < a || i >= b)
            hoogste = std::max(hoogste, laag.som_hoogste[static_cast<std::size_t>(i)]);
    if (laag.schaal.hoogste != 1.1 * hoogste)
        return false;
    const std::vector<std::pair<double, double>> punten = som(monsters);
    std::copy(punten.begin(), punten.end(), laag.som.begin() + a);
    std::copy(hoogsten.begin(), hoogsten.end(), laag.som_hoogste.begin() + a);
    for (std::size_t i = 0; i < monsters.size(); ++i)
        laag.som_interval[static_cast<std::size_t>(a) + i] = monsters[i].interval;
    return true;
}
