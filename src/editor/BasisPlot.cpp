#include "editor/BasisPlot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "blossom/KrommeTekenaar.h"
#include "curve/KrommeToestand.h"
#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/GetalTekst.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {

// Margins around the plot area and sizes of marks, in pixels at normal size
// (the presentation size multiplies them, and the letters).
constexpr double marge_links = 40, marge_rechts = 16, marge_boven = 22, marge_onder = 34;
constexpr double streep = 5;
constexpr double teken_breedte = 6.5;  // of one character of a label
constexpr double lettergrootte = 11;
constexpr double kleinste_plot = 24;
// Samples per knot interval, about one every few pixels.
constexpr double pixels_per_monster = 3;
constexpr int minste_monsters = 4, meeste_monsters = 80;
// How near the mouse must come to a line to point at it.
constexpr double aanwijs_pixels = 6;
constexpr double vervaagd = 0.6;  // how far the other functions fade to the background

bool eindig(double a) { return std::isfinite(a); }

// Where tekst starting at links ends inside the surface: moved left as far as it must, never past its left edge.
double binnen_de_rand(const Tekenvlak& vlak, const BasisPlot::Schaal& s, double links, const std::string& tekst)
{
    const Vak vak = vlak.tekstvak(0, 0, tekst);
    const double rand = vlak.ScaleLeft() + vlak.ScaleWidth() - 2 * s.ux;
    return std::max(std::min(links, rand - std::fabs(vak.x2 - vak.x1)), vlak.ScaleLeft());
}

// One pixel of the design is this many of the surface's: the presentation size.
double factor(const TekenStijl& stijl)
{
    return stijl.vergroting > 0 && eindig(stijl.vergroting) ? stijl.vergroting : 1;
}

}  // namespace

std::optional<BasisPlot::Plot> BasisPlot::bereken(const Tekenvlak& vlak) const
{
    if (!basis_.bruikbaar())
        return std::nullopt;
    const KnoopVector& vec = kromme_.vec;
    const DoekMaat maat(vlak);
    Schaal s;
    s.ux = maat.ux * factor(stijl_);
    s.uy = maat.uy * factor(stijl_);
    s.links = vlak.ScaleLeft() + marge_links * s.ux;
    s.rechts = vlak.ScaleLeft() + vlak.ScaleWidth() - marge_rechts * s.ux;
    s.boven = vlak.ScaleTop() + marge_boven * s.uy;
    s.onder = vlak.ScaleTop() + vlak.ScaleHeight() - marge_onder * s.uy;
    s.t0 = vec.knoop(0);
    s.t1 = vec.knoop(vec.knopenlengte() - 1);
    const bool te_klein = !(std::fabs(s.rechts - s.links) > kleinste_plot * std::fabs(s.ux)) ||
                          !(std::fabs(s.onder - s.boven) > kleinste_plot * std::fabs(s.uy));
    if (te_klein || !(s.t1 > s.t0) || !eindig(s.t1 - s.t0))
        return std::nullopt;

    Plot plot{s, bemonster(s, basis_.intervallen())};
    double hoogste = 1;
    for (const Monster& m : plot.monsters)
        hoogste = std::max(hoogste, hoogste_waarde(m));
    plot.schaal.laagste = -0.06 * hoogste;
    plot.schaal.hoogste = 1.1 * hoogste;
    return plot;
}

// The highest finite value of a sample, 0 for none.
double BasisPlot::hoogste_waarde(const Monster& m) const
{
    const int k = kromme_.c.orde;
    double uit = 0;
    // The functions outside q - k + 1 ... q are 0 there.
    for (int i = std::max(m.interval - k + 1, 0); i <= std::min(m.interval, static_cast<int>(m.waarden.size()) - 1);
         ++i)
        if (eindig(m.waarden[static_cast<std::size_t>(i)]))
            uit = std::max(uit, m.waarden[static_cast<std::size_t>(i)]);
    return uit;
}

// The steps a knot interval is sampled in: one sample more than that.
int BasisPlot::stappen(const Schaal& s, int q) const
{
    const KnoopVector& vec = kromme_.vec;
    const double pixels = std::fabs(s.x(vec.knoop(q + 1)) - s.x(vec.knoop(q))) / std::fabs(s.ux);
    return std::clamp(static_cast<int>(pixels / pixels_per_monster), minste_monsters, meeste_monsters);
}

// The samples of these knot intervals (of positive length, in order).
std::vector<BasisPlot::Monster> BasisPlot::bemonster(const Schaal& s, const std::vector<int>& intervallen) const
{
    const KnoopVector& vec = kromme_.vec;
    std::vector<Monster> uit;
    const bool rationeel = basis_.rationeel();
    for (int q : intervallen) {
        const double van = vec.knoop(q), tot = vec.knoop(q + 1);
        const int aantal = stappen(s, q);
        for (int j = 0; j <= aantal; ++j) {
            const double t = j == aantal ? tot : van + (tot - van) * j / aantal;
            uit.push_back({t, basis_.getoond(t, q, rationeel), q});
        }
    }
    return uit;
}

void BasisPlot::teken(Tekenvlak& vlak, std::optional<int> gemarkeerd, std::optional<double> cursor, Laag* laag) const
{
    const int dikte = vlak.lijndikte();
    const double letters = vlak.tekstgrootte();
    std::optional<Schaal> s;
    if (laag) {
        std::vector<double> nu = sleutel(vlak);
        const bool zelfde = laag->sleutel == nu && laag->stijl == stijl_;
        laag->bijgewerkt = !zelfde && bijwerken(vlak, *laag, gemarkeerd, nu);
        if (!zelfde && !laag->bijgewerkt)
            *laag = Laag{};
        laag->bewaard = over_laag(vlak, *laag, gemarkeerd) && over_cursor(vlak, *laag, gemarkeerd, cursor);
        s = laag->bewaard ? laag->schaal : heel(vlak, gemarkeerd, cursor, laag, std::move(nu));
    } else {
        s = heel(vlak, gemarkeerd, cursor, nullptr, {});
    }
    if (s && cursor && eindig(*cursor)) {
        zet_letters(vlak);  // over a layer as in a whole drawing
        teken_cursor(vlak, *s, *cursor);
    }
    vlak.zet_lijndikte(dikte);
    vlak.zet_tekstgrootte(letters);
}

// The whole plot but its cursor, and kept in a layer when one is given
// (nu: what it is drawn from).
std::optional<BasisPlot::Schaal> BasisPlot::heel(Tekenvlak& vlak, std::optional<int> gemarkeerd,
                                                 std::optional<double> cursor, Laag* laag, std::vector<double> nu) const
{
    vlak.zet_achtergrond(stijl_.doekkleur);
    const std::optional<Plot> plot = bereken(vlak);
    if (!plot)
        return std::nullopt;
    zet_letters(vlak);
    const std::vector<std::pair<double, double>> punten = som(plot->monsters);
    if (!laag || !bewaar_heel(vlak, *laag, *plot, punten, gemarkeerd, cursor, std::move(nu)))
        teken_plot(vlak, plot->schaal, plot->monsters, punten, gemarkeerd, {{0, kromme_.c.graad()}}, cursor);
    return plot->schaal;
}

void BasisPlot::zet_letters(Tekenvlak& vlak) const { vlak.zet_tekstgrootte(lettergrootte * factor(stijl_)); }

// All of the plot but its cursor (which comes over it), of the functions only those in functies.
void BasisPlot::teken_plot(Tekenvlak& vlak, const Schaal& s, const std::vector<Monster>& monsters,
                           const std::vector<std::pair<double, double>>& som, std::optional<int> gemarkeerd,
                           const Reeksen& functies, std::optional<double> cursor) const
{
    teken_domein(vlak, s, cursor);
    teken_assen(vlak, s);
    teken_knopen(vlak, s);
    teken_functies(vlak, s, monsters, gemarkeerd, functies);
    teken_som(vlak, s, som);
}

// The lines at 0 and 1, the vertical axis at the first knot with 0, 0.5 and 1.
void BasisPlot::teken_assen(Tekenvlak& vlak, const Schaal& s) const
{
    const Kleur as = stijl_.lijnkleur;
    vlak.zet_lijndikte(stijl_.dikte(1));
    vlak.lijn(s.links, s.y(1), s.rechts, s.y(1), DeBoor::tint(as, stijl_.doekkleur, 0.7));
    vlak.lijn(s.links, s.y(0), s.rechts, s.y(0), as);
    vlak.lijn(s.links, s.y(0), s.links, s.y(1), as);
    for (double v : {0.0, 0.5, 1.0}) {
        vlak.lijn(s.links - streep * s.ux, s.y(v), s.links, s.y(v), as);
        const std::string tekst = kort_getal(v);
        vlak.tekst(s.links - (streep + 3 + teken_breedte * tekst.size()) * s.ux, s.y(v) + 4 * s.uy, tekst, as);
    }
}

// A tick per knot value under the axis; knots that fall on one pixel are
// one tick, labelled with their multiplicity. Labels that would run into
// the one before are left out.
std::vector<BasisPlot::Knoopteken> BasisPlot::knooptekens(const Schaal& s, const double* knopen, int m) const
{
    const int k = kromme_.c.orde;
    std::vector<Knoopteken> uit;
    double vrij_vanaf = -HUGE_VAL;  // pixels from the left where the next label may start
    double schaal = 0;              // as knopen_schaal
    for (int i = 0; i < m; ++i)
        if (eindig(knopen[i]))
            schaal = std::max(schaal, std::fabs(knopen[i]));
    for (int i = 0; i < m;) {
        int j = i;
        while (j + 1 < m && std::fabs(s.x(knopen[j + 1]) - s.x(knopen[i])) < std::fabs(s.ux))
            ++j;
        const bool echt = j >= k - 1 && i <= m - k;
        Knoopteken teken{s.x(knopen[i]), echt ? stijl_.Reeel : stijl_.virtueel, {}, std::nullopt};
        std::string tekst = knoop_getal(knopen[i], schaal);
        if (j > i)
            tekst += " (" + std::to_string(j - i + 1) + "\u00d7)";
        // Centred under the tick, but inside the surface.
        const double breedte = teken_breedte * static_cast<double>(tekst.size());
        const double einde = (s.rechts - s.links) / s.ux + marge_rechts;
        const double begin = std::min((teken.x - s.links) / s.ux - breedte / 2, einde - breedte);
        if (begin >= vrij_vanaf) {
            teken.tekst = std::move(tekst);
            teken.links = s.links + begin * s.ux;
            vrij_vanaf = begin + breedte + 6;
        }
        uit.push_back(std::move(teken));
        i = j + 1;
    }
    return uit;
}

void BasisPlot::teken_knopen(Tekenvlak& vlak, const Schaal& s) const
{
    const KnoopVector& vec = kromme_.vec;
    for (const Knoopteken& teken : knooptekens(s, vec.waarden().data(), vec.knopenlengte())) {
        vlak.lijn(teken.x, s.y(0), teken.x, s.y(0) + streep * s.uy, teken.kleur);
        if (teken.links)
            vlak.tekst(*teken.links, knooplabel_y(s), teken.tekst, teken.kleur);
    }
}

double BasisPlot::knooplabel_y(const Schaal& s) const { return s.y(0) + (streep + 14) * s.uy; }

// The domain between two lines in the colour of the real knots, with a
// bar along the axis and its bounds written above.
void BasisPlot::teken_domein(Tekenvlak& vlak, const Schaal& s, std::optional<double> cursor) const
{
    const double a = basis_.domein_begin(), b = basis_.domein_eind();
    const Kleur kleur = stijl_.Reeel;
    const Kleur licht = DeBoor::tint(kleur, stijl_.doekkleur, 0.5);
    vlak.zet_lijndikte(stijl_.dikte(1));
    for (double t : {a, b})
        if (!cursor || s.x(t) != s.x(*cursor))  // the cursor's line would cover it
            vlak.lijn(s.x(t), s.y(s.laagste), s.x(t), s.y(s.hoogste), licht);
    vlak.zet_lijndikte(stijl_.dikte(4));
    vlak.lijn(s.x(a), s.y(0) + 2 * s.uy, s.x(b), s.y(0) + 2 * s.uy, licht);
    vlak.zet_lijndikte(stijl_.dikte(1));
    const double schaal = knopen_schaal(kromme_.vec);
    const std::string tekst = "domein [" + knoop_getal(a, schaal) + ", " + knoop_getal(b, schaal) + "]";
    vlak.tekst(binnen_de_rand(vlak, s, s.x(a) + 4 * s.ux, tekst), s.boven - 6 * s.uy, tekst, kleur);
}

// Its own colour, faded while another function is highlighted.
Kleur BasisPlot::functiekleur(int i, std::optional<int> gemarkeerd) const
{
    const Kleur kleur = stijl_.kleur(i);
    return gemarkeerd && *gemarkeerd != i ? DeBoor::tint(kleur, stijl_.doekkleur, vervaagd) : kleur;
}

void BasisPlot::teken_functies(Tekenvlak& vlak, const Schaal& s, const std::vector<Monster>& monsters,
                               std::optional<int> gemarkeerd, const Reeksen& functies) const
{
    const int n = kromme_.c.graad(), k = kromme_.c.orde;
    // Taken in interval q, a sample is 0 for every function but q - k + 1 ... q
    // (or not finite for all): function i has lines only from the sample
    // before its first interval i to the one after its last, i + k - 1.
    auto van_interval = [&](int q) {
        return static_cast<std::size_t>(
            std::lower_bound(monsters.begin(), monsters.end(), q,
                             [](const Monster& m, int waarde) { return m.interval < waarde; }) -
            monsters.begin());
    };
    auto lijnen = [&](int i) {
        const Kleur kleur = functiekleur(i, gemarkeerd);
        vlak.zet_lijndikte(stijl_.dikte(gemarkeerd == i ? 3 : 2));
        const auto plek = static_cast<std::size_t>(i);
        const std::size_t tot = std::min(monsters.size(), van_interval(i + k) + 1);
        for (std::size_t j = std::max<std::size_t>(van_interval(i), 1); j < tot; ++j) {
            const double v0 = monsters[j - 1].waarden[plek], v1 = monsters[j].waarden[plek];
            // Where the function is 0 it lies on the axis: no line.
            if ((v0 == 0 && v1 == 0) || !eindig(v0) || !eindig(v1))
                continue;
            vlak.lijn(s.x(monsters[j - 1].t), s.y(v0), s.x(monsters[j].t), s.y(v1), kleur);
        }
    };
    for (const auto& [eerste, laatste] : functies)
        for (int i = std::max(eerste, 0); i <= std::min(laatste, n); ++i)
            if (gemarkeerd != i)
                lijnen(i);
    if (gemarkeerd && *gemarkeerd >= 0 && *gemarkeerd <= n)
        lijnen(*gemarkeerd);  // on top
}

// The sum of the functions at every sample.
std::vector<std::pair<double, double>> BasisPlot::som(const std::vector<Monster>& monsters) const
{
    // The functions outside q - k + 1 ... q are 0 there and add nothing.
    const int k = kromme_.c.orde;
    std::vector<std::pair<double, double>> uit;
    uit.reserve(monsters.size());
    for (const Monster& m : monsters) {
        const int n = static_cast<int>(m.waarden.size()) - 1;
        double som = 0;
        for (int i = std::max(m.interval - k + 1, 0); i <= std::min(m.interval, n); ++i)
            som += m.waarden[static_cast<std::size_t>(i)];
        uit.emplace_back(m.t, som);
    }
    return uit;
}

void BasisPlot::teken_som(Tekenvlak& vlak, const Schaal& s, const std::vector<std::pair<double, double>>& som) const
{
    vlak.zet_lijndikte(stijl_.dikte(1));
    const Kleur kleur = stijl_.lijnkleur;
    for (std::size_t j = 1; j < som.size(); ++j) {
        const auto [t0, v0] = som[j - 1];
        const auto [t1, v1] = som[j];
        if (eindig(v0) && eindig(v1))
            vlak.lijn(s.x(t0), s.y(v0), s.x(t1), s.y(v1), kleur);
    }
    // Above the line at 1, at the start of the domain: clear of the axis labels.
    vlak.tekst(s.x(basis_.domein_begin()) + 4 * s.ux, s.y(1) - 4 * s.uy, "som", kleur);
}

void BasisPlot::teken_cursor(Tekenvlak& vlak, const Schaal& s, double t) const
{
    const Kleur kleur = stijl_.krommekleur;
    vlak.zet_lijndikte(stijl_.dikte(1));
    const double x = s.x(t);
    vlak.lijn(x, s.y(s.laagste), x, s.y(s.hoogste), kleur);
    // Right of the cursor, or left of it where the surface ends first; below
    // the line at 1, clear of "som" above it and of the domain over the plot.
    const std::string tekst = "t = " + kort_getal(t);
    const Vak vak = vlak.tekstvak(0, 0, tekst);
    const double breedte = std::fabs(vak.x2 - vak.x1);
    double links = x + 4 * s.ux;
    if (binnen_de_rand(vlak, s, links, tekst) < links)
        links = std::max(x - 4 * s.ux - breedte, vlak.ScaleLeft());
    vlak.tekst(links, s.y(1) + (lettergrootte + 4) * s.uy, tekst, kleur);
}

std::optional<int> BasisPlot::functie_bij(const Tekenvlak& vlak, double x, double y, const Laag* laag) const
{
    std::optional<Schaal> s;
    if (laag && laag->stijl == stijl_ && !laag->sleutel.empty() && laag->sleutel == sleutel(vlak))
        s = laag->schaal;
    else if (const std::optional<Plot> plot = bereken(vlak))
        s = plot->schaal;
    if (!s)
        return std::nullopt;
    return functie_bij(*s, x, y);
}

std::optional<int> BasisPlot::functie_bij(const Schaal& s, double x, double y) const
{
    const double t = s.t(x);
    if (!(t >= s.t0 && t <= s.t1))
        return std::nullopt;
    const std::vector<double> waarden = basis_.getoond(t, basis_.interval(t));
    std::optional<int> beste;
    double beste_afstand = aanwijs_pixels;
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        if (!(waarden[i] > 0))
            continue;
        const double pixels = std::fabs(s.y(waarden[i]) - y) / std::fabs(s.uy);
        if (pixels <= beste_afstand) {
            beste = static_cast<int>(i);
            beste_afstand = pixels;
        }
    }
    return beste;
}

// Function i highlighted on the canvas: the segments of its support in its
// colour, and a ring around its control point.
void teken_basis_markering(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl, float stap, int i)
{
    if (!kromme.kromme_bepaald() || i < 0 || i > kromme.c.graad())
        return;
    const int k = kromme.c.orde;
    const int dikte = doek.lijndikte();
    const bool vol = doek.vol_vullen();
    const Kleur vulkleur = doek.vulkleur();
    // The segments i - k + 1 ... i, where N(i) is not 0, in the function's colour.
    TekenStijl in_kleur = stijl;
    in_kleur.segmentkleur = stijl.kleur(i);
    doek.zet_lijndikte(stijl.dikte(5));
    KrommeTekenaar(kromme, in_kleur).teken_spline_in_kleur(doek, stap, i - k + 1, i + 1);
    const DoekMaat maat(doek);
    const Punt& p = kromme.c.punten(i);
    doek.zet_lijndikte(stijl.dikte(2));
    doek.zet_vol_vullen(false);
    doek.cirkel(p.X, p.Y, std::max(1.8 * stijl.controle_straal(), 7 * std::fabs(maat.ux)), stijl.kleur(i));
    doek.zet_lijndikte(dikte);
    doek.zet_vol_vullen(vol);
    doek.zet_vulkleur(vulkleur);
}
