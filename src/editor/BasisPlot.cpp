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

    Plot plot{s, bemonster(s)};
    double hoogste = 1;
    const int k = kromme_.c.orde;
    for (const Monster& m : plot.monsters)  // the functions outside q - k + 1 ... q are 0 there
        for (int i = std::max(m.interval - k + 1, 0); i <= std::min(m.interval, static_cast<int>(m.waarden.size()) - 1);
             ++i)
            if (eindig(m.waarden[static_cast<std::size_t>(i)]))
                hoogste = std::max(hoogste, m.waarden[static_cast<std::size_t>(i)]);
    plot.schaal.laagste = -0.06 * hoogste;
    plot.schaal.hoogste = 1.1 * hoogste;
    return plot;
}

std::vector<BasisPlot::Monster> BasisPlot::bemonster(const Schaal& s) const
{
    const KnoopVector& vec = kromme_.vec;
    std::vector<Monster> uit;
    const bool rationeel = basis_.rationeel();
    for (int q : basis_.intervallen()) {
        const double van = vec.knoop(q), tot = vec.knoop(q + 1);
        const double pixels = std::fabs(s.x(tot) - s.x(van)) / std::fabs(s.ux);
        const int aantal = std::clamp(static_cast<int>(pixels / pixels_per_monster), minste_monsters, meeste_monsters);
        for (int j = 0; j <= aantal; ++j) {
            const double t = j == aantal ? tot : van + (tot - van) * j / aantal;
            uit.push_back({t, basis_.getoond(t, q, rationeel), q});
        }
    }
    return uit;
}

std::vector<double> BasisPlot::sleutel(const Tekenvlak& vlak, std::optional<int> gemarkeerd) const
{
    const KnoopVector& vec = kromme_.vec;
    const int n = kromme_.c.graad(), m = vec.knopenlengte();
    std::vector<double> uit{static_cast<double>(kromme_.c.orde),
                            static_cast<double>(n),
                            static_cast<double>(m),
                            basis_.bruikbaar() ? 1.0 : 0.0,
                            gemarkeerd ? 1.0 : 0.0,
                            static_cast<double>(gemarkeerd.value_or(0)),
                            vlak.ScaleLeft(),
                            vlak.ScaleTop(),
                            vlak.ScaleWidth(),
                            vlak.ScaleHeight(),
                            vlak.breedte(),
                            vlak.hoogte(),
                            vlak.tekstgrootte(),
                            static_cast<double>(vlak.lijndikte())};
    for (int i = 0; i < m; ++i)
        uit.push_back(vec.knoop(i));
    for (int i = 0; i <= n; ++i)
        uit.push_back(kromme_.gewichten.gewicht(i));
    return uit;
}

// A cursor exactly on a line of the domain covers it: a picture box that
// paints both at once leaves that line out, one that paints the cursor over
// a layer does not. There the plot is drawn whole, without keeping a layer.
bool BasisPlot::cursor_op_domeinlijn(const Schaal& s, std::optional<double> cursor) const
{
    return cursor && (s.x(*cursor) == s.x(basis_.domein_begin()) || s.x(*cursor) == s.x(basis_.domein_eind()));
}

// The cursor over the kept layer; false where that would not give the
// whole drawing's picture.
bool BasisPlot::over_laag(Tekenvlak& vlak, const Laag& laag, const std::vector<double>& sleutel,
                          std::optional<double> cursor) const
{
    if (!laag.bewaard || laag.sleutel != sleutel || !(laag.stijl == stijl_))
        return false;
    const Schaal& s = laag.schaal;
    const bool zichtbaar = cursor && eindig(*cursor);
    if (cursor_op_domeinlijn(s, cursor) || !vlak.herstel_laag())
        return false;
    const int dikte = vlak.lijndikte();
    const double letters = vlak.tekstgrootte();
    vlak.zet_tekstgrootte(lettergrootte * factor(stijl_));  // as the whole drawing writes it
    if (zichtbaar)
        teken_cursor(vlak, s, *cursor);
    vlak.zet_lijndikte(dikte);
    vlak.zet_tekstgrootte(letters);
    return true;
}

void BasisPlot::teken(Tekenvlak& vlak, std::optional<int> gemarkeerd, std::optional<double> cursor, Laag* laag) const
{
    std::vector<double> nu;
    if (laag) {
        nu = sleutel(vlak, gemarkeerd);
        if (over_laag(vlak, *laag, nu, cursor))
            return;
        laag->bewaard = false;
    }
    vlak.zet_achtergrond(stijl_.doekkleur);
    const std::optional<Plot> plot = bereken(vlak);
    if (!plot)
        return;
    const int dikte = vlak.lijndikte();
    const double letters = vlak.tekstgrootte();
    const Schaal& s = plot->schaal;
    vlak.zet_tekstgrootte(lettergrootte * factor(stijl_));
    teken_domein(vlak, s);
    teken_assen(vlak, s);
    teken_knopen(vlak, s);
    teken_functies(vlak, s, plot->monsters, gemarkeerd);
    teken_som(vlak, s, plot->monsters);
    if (laag && !cursor_op_domeinlijn(s, cursor) && vlak.bewaar_laag()) {
        laag->bewaard = true;
        laag->sleutel = std::move(nu);
        laag->stijl = stijl_;
        laag->schaal = s;
    }
    if (cursor && eindig(*cursor))
        teken_cursor(vlak, s, *cursor);
    vlak.zet_lijndikte(dikte);
    vlak.zet_tekstgrootte(letters);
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
void BasisPlot::teken_knopen(Tekenvlak& vlak, const Schaal& s) const
{
    const KnoopVector& vec = kromme_.vec;
    const int k = kromme_.c.orde, m = vec.knopenlengte();
    double vrij_vanaf = -HUGE_VAL;  // pixels from the left where the next label may start
    const double schaal = knopen_schaal(vec);
    for (int i = 0; i < m;) {
        int j = i;
        while (j + 1 < m && std::fabs(s.x(vec.knoop(j + 1)) - s.x(vec.knoop(i))) < std::fabs(s.ux))
            ++j;
        const bool echt = j >= k - 1 && i <= m - k;
        const Kleur kleur = echt ? stijl_.Reeel : stijl_.virtueel;
        const double x = s.x(vec.knoop(i));
        vlak.lijn(x, s.y(0), x, s.y(0) + streep * s.uy, kleur);
        std::string tekst = knoop_getal(vec.knoop(i), schaal);
        if (j > i)
            tekst += " (" + std::to_string(j - i + 1) + "\u00d7)";
        // Centred under the tick, but inside the surface.
        const double breedte = teken_breedte * static_cast<double>(tekst.size());
        const double einde = (s.rechts - s.links) / s.ux + marge_rechts;
        const double begin = std::min((x - s.links) / s.ux - breedte / 2, einde - breedte);
        if (begin >= vrij_vanaf) {
            vlak.tekst(s.links + begin * s.ux, s.y(0) + (streep + 14) * s.uy, tekst, kleur);
            vrij_vanaf = begin + breedte + 6;
        }
        i = j + 1;
    }
}

// The domain between two lines in the colour of the real knots, with a
// bar along the axis and its bounds written above.
void BasisPlot::teken_domein(Tekenvlak& vlak, const Schaal& s) const
{
    const double a = basis_.domein_begin(), b = basis_.domein_eind();
    const Kleur kleur = stijl_.Reeel;
    const Kleur licht = DeBoor::tint(kleur, stijl_.doekkleur, 0.5);
    vlak.zet_lijndikte(stijl_.dikte(1));
    for (double t : {a, b})
        vlak.lijn(s.x(t), s.y(s.laagste), s.x(t), s.y(s.hoogste), licht);
    vlak.zet_lijndikte(stijl_.dikte(4));
    vlak.lijn(s.x(a), s.y(0) + 2 * s.uy, s.x(b), s.y(0) + 2 * s.uy, licht);
    vlak.zet_lijndikte(stijl_.dikte(1));
    const double schaal = knopen_schaal(kromme_.vec);
    const std::string tekst = "domein [" + knoop_getal(a, schaal) + ", " + knoop_getal(b, schaal) + "]";
    vlak.tekst(binnen_de_rand(vlak, s, s.x(a) + 4 * s.ux, tekst), s.boven - 6 * s.uy, tekst, kleur);
}

void BasisPlot::teken_functies(Tekenvlak& vlak, const Schaal& s, const std::vector<Monster>& monsters,
                               std::optional<int> gemarkeerd) const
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
        Kleur kleur = stijl_.kleur(i);
        if (gemarkeerd && *gemarkeerd != i)
            kleur = DeBoor::tint(kleur, stijl_.doekkleur, vervaagd);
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
    for (int i = 0; i <= n; ++i)
        if (gemarkeerd != i)
            lijnen(i);
    if (gemarkeerd && *gemarkeerd >= 0 && *gemarkeerd <= n)
        lijnen(*gemarkeerd);  // on top
}

void BasisPlot::teken_som(Tekenvlak& vlak, const Schaal& s, const std::vector<Monster>& monsters) const
{
    // The functions outside q - k + 1 ... q are 0 there and add nothing.
    const int k = kromme_.c.orde;
    auto som = [k](const Monster& m) {
        const int n = static_cast<int>(m.waarden.size()) - 1;
        double uit = 0;
        for (int i = std::max(m.interval - k + 1, 0); i <= std::min(m.interval, n); ++i)
            uit += m.waarden[static_cast<std::size_t>(i)];
        return uit;
    };
    vlak.zet_lijndikte(stijl_.dikte(1));
    const Kleur kleur = stijl_.lijnkleur;
    for (std::size_t j = 1; j < monsters.size(); ++j) {
        const double v0 = som(monsters[j - 1]), v1 = som(monsters[j]);
        if (eindig(v0) && eindig(v1))
            vlak.lijn(s.x(monsters[j - 1].t), s.y(v0), s.x(monsters[j].t), s.y(v1), kleur);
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

std::optional<int> BasisPlot::functie_bij(const Tekenvlak& vlak, double x, double y) const
{
    const std::optional<Plot> plot = bereken(vlak);
    if (!plot)
        return std::nullopt;
    const Schaal& s = plot->schaal;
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
