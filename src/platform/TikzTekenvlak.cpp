/*
 * Collects what is drawn as TikZ commands and writes them out as a picture. Each drawing call
 * first asks bereik for the limits and scaling of the current user coordinates, and draws nothing
 * when there are none. It then adds to the group of that scale; joining lines wait in the group's
 * lijnen, and labels and rectangles close them first so the painting order holds. Colours used are
 * noted in kleuren_, because document must define them before the scopes that name them. als_scope
 * wraps the groups of one box, and document stacks the boxes.
 */
#include "platform/TikzTekenvlak.h"

#include "platform/SvgTekst.h"
#include "platform/TexTekens.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double cm_per_twip = 2.54 / 1440;
constexpr double pt_per_pixel = 0.75;     // a pixel is 1/96 inch, a point 1/72
constexpr double twips_per_pixel = 15.0;  // as the SVG drawing counts them
// Written coordinates stay below this, well inside TeX's reach (16383).
constexpr double grootste_getal = 15000;
// Further than this (in centimetres) the user origin is not kept.
constexpr double verste_oorsprong = 200;

// A number with at most this many decimals, no trailing zeros, never "-0"
// and never in exponent notation, which TeX cannot read.
std::string vast(double waarde, int decimalen)
{
    // As printf's "%.*f" writes it, without its cost.
    char buffer[400];
    // The longest double has 309 digits before the point; with a sign, the point and ten decimals
    // it still fits the buffer.
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, waarde, std::chars_format::fixed, decimalen);
    std::string s = r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("0");
    // Only digits after a point are stripped: 2.5000 becomes 2.5 and 3.0000 becomes 3. A value of
    // -0.00001 at four decimals ends as "-0", which the return turns into 0.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// A coordinate, and a scale or size with the digits a small unit needs.
std::string tal(double waarde) { return vast(waarde, 4); }
// One user unit per twip is 0.0017638889 cm; four decimals would make that 0.0018, two percent
// off.
std::string maat(double waarde) { return vast(waarde, 10); }

std::string cm(double waarde) { return maat(waarde) + "cm"; }
std::string pt(double waarde) { return maat(waarde) + "pt"; }

// Keeps "nan" and "inf" out of the TeX source: one such value makes the result false.
bool eindig(std::initializer_list<double> waarden)
{
    return std::all_of(waarden.begin(), waarden.end(), [](double w) { return std::isfinite(w); });
}

std::string tikz_pad(const std::string& stijl, const std::deque<SvgLijnen::Plek>& punten)
{
    std::string pad = "\\draw[" + stijl + (punten.size() > 2 ? ", line join=round]" : "]");
    for (std::size_t i = 0; i < punten.size(); ++i)
        pad += (i ? " -- (" : " (") + tal(punten[i].x) + "," + tal(punten[i].y) + ")";
    return pad + ";";
}

// Cuts the segment from a to b to the rectangle (Liang and Barsky); false
// when nothing of it lies inside.
bool snij_bij(double r[4], double& ax, double& ay, double& bx, double& by)
{
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    // Along the segment, side i is met at q/p. With x from 0 to 10, a line from (-5,5) to (5,5)
    // has p = -10 and q = -5 on the left, so van becomes 0.5 and the start moves to (0,5).
    const double q[4] = {ax - r[0], r[2] - ax, ay - r[1], r[3] - ay};
    double van = 0, tot = 1;
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: either wholly outside it, or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0)
            van = std::max(van, u);
        else
            tot = std::min(tot, u);
    }
    if (van > tot)
        return false;
    // The end goes first, since it is computed from the start before that moves. An end that needs
    // no cut keeps its exact value, so joining lines still meet.
    if (tot < 1) {
        bx = ax + tot * dx;
        by = ay + tot * dy;
    }
    if (van > 0) {
        ax += van * dx;
        ay += van * dy;
    }
    return true;
}

}  // namespace

std::string TikzTekenvlak::kleurnaam(Kleur kleur)
{
    // Orange (255, 128, 0) becomes tvff8000. The commands and the definitions in document both
    // take the name from here, so they agree.
    return "tv" + svg_tekst::hex_kleur(rood_van(kleur), groen_van(kleur), blauw_van(kleur));
}

std::string TikzTekenvlak::tex_tekst(const std::string& tekst) { return tex_letterlijk(tekst); }

void TikzTekenvlak::wis()
{
    groepen_.clear();
    kleuren_.clear();
}

bool TikzTekenvlak::bereik(Bereik& uit) const
{
    const double L = ScaleLeft(), T = ScaleTop(), W = ScaleWidth(), H = ScaleHeight();
    Bereikgeheugen& g = bereik_geheugen_;
    // The result depends on these six values only, not on the box's place. A failure is remembered
    // as well, in gelukt.
    if (!g.gevuld || g.L != L || g.T != T || g.W != W || g.H != H || g.breedte != breedte_ || g.hoogte != hoogte_) {
        // Starts from a fresh Bereik, so no origin or divisor of the previous scale lingers.
        g = {true, false, L, T, W, H, breedte_, hoogte_, {}};
        g.gelukt = bereken_bereik(g.b);
    }
    if (g.gelukt)
        uit = g.b;
    return g.gelukt;
}

bool TikzTekenvlak::bereken_bereik(Bereik& b) const
{
    const double L = ScaleLeft(), T = ScaleTop(), W = ScaleWidth(), H = ScaleHeight();
    // Written as !(... > 0) so that a NaN size is refused too.
    if (W == 0 || H == 0 || !eindig({L, T, W, H}) || !(breedte_ > 0) || !(hoogte_ > 0))
        return false;
    // The visible rectangle with a margin of a quarter of its size all around.
    b.x1 = std::min(L, L + W) - std::fabs(W) / 4;
    // A negative W or H is an axis running the other way; min and max keep x1 <= x2 and y1 <= y2,
    // which the clamping in rechthoek needs. A scale of 0 to 100 gives -25 to 125.
    b.x2 = std::max(L, L + W) + std::fabs(W) / 4;
    b.y1 = std::min(T, T + H) - std::fabs(H) / 4;
    b.y2 = std::max(T, T + H) + std::fabs(H) / 4;
    // TikZ counts y upwards and the box downwards from its top, hence the minus sign.
    const double xs = breedte_ * cm_per_twip / W, ys = -hoogte_ * cm_per_twip / H;
    if (!eindig({xs, ys}) || xs == 0 || ys == 0)
        return false;
    // At 1 cm per unit and L = 1000 the user origin lies 1000 cm away, so coordinates are counted
    // from 1000 instead.
    if (std::fabs(L * xs) > verste_oorsprong || std::fabs(T * ys) > verste_oorsprong) {
        b.ox = std::round(L);
        b.oy = std::round(T);
    }
    const double grootste =
        std::max({std::fabs(b.x1 - b.ox), std::fabs(b.x2 - b.ox), std::fabs(b.y1 - b.oy), std::fabs(b.y2 - b.oy)});
    if (!std::isfinite(grootste))
        return false;
    // A largest value of 2000000 gives a divisor of 1000, the first power of ten that brings it to
    // 15000 or less.
    while (grootste / b.deler > grootste_getal)
        b.deler *= 10;
    // The units grow by the divisor that shrinks the coordinates, and the shift puts the chosen
    // origin back in its place, so points land where they would have without either.
    b.opties = "x=" + cm(xs * b.deler) + ", y=" + cm(ys * b.deler) + ", shift={(" + cm((b.ox - L) * xs) + "," +
               cm((b.oy - T) * ys) + ")}";
    return true;
}

TikzTekenvlak::Groep& TikzTekenvlak::groep(const Bereik& b)
{
    // Only the last group is compared: going back to an earlier scale opens a new group, so later
    // drawing stays on top.
    if (groepen_.empty() || groepen_.back().opties != b.opties) {
        groepen_.push_back({b.opties, {}, SvgLijnen(tikz_pad)});
        if (b.ox != 0 || b.oy != 0)
            groepen_.back().commandos.push_back("% Coordinaten vanaf x = " + tal(b.ox) + ", y = " + tal(b.oy) + ".");
        if (b.deler != 1)
            groepen_.back().commandos.push_back("% De coordinaten zijn gedeeld door " + maat(b.deler) + ".");
    }
    return groepen_.back();
}

std::string TikzTekenvlak::lijnstijl(Kleur kleur)
{
    // Before the lookup, because wis empties kleuren_ but leaves the remembered style.
    kleuren_.insert(kleur);
    const int dikte = lijndikte_ > 1 ? lijndikte_ : 1;
    Stijlgeheugen& g = stijl_geheugen_;
    if (!g.gevuld || g.kleur != kleur || g.dikte != dikte)
        g = {true, kleur, dikte,
             "draw=" + kleurnaam(kleur) + ", line width=" + pt(dikte * pt_per_pixel) +
                 (dikte > 1 ? ", line cap=round" : "")};
    return g.stijl;
}

void TikzTekenvlak::lijn(double x1, double y1, double x2, double y2, Kleur kleur)
{
    Bereik b;
    if (!eindig({x1, y1, x2, y2}) || !bereik(b))
        return;
    double rechthoek[4] = {b.x1, b.y1, b.x2, b.y2};
    // Cut before a group is asked for, so a line wholly outside leaves no empty group or unused
    // colour.
    if (!snij_bij(rechthoek, x1, y1, x2, y2))
        return;
    Groep& g = groep(b);
    g.lijnen.lijn(b.x(x1), b.y(y1), b.x(x2), b.y(y2), lijnstijl(kleur), g.commandos);
}

void TikzTekenvlak::cirkel(double x, double y, double straal, Kleur rand)
{
    Bereik b;
    if (straal < 0 || !eindig({x, y, straal}) || !bereik(b) || x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)
        return;
    // The radius is measured along x and as many pixels along y, as on screen.
    const double pixels = straal * std::fabs(breedte_ / twips_per_pixel / ScaleWidth());
    if (!std::isfinite(pixels))
        return;
    std::string vulling = "none";
    if (vol_) {
        kleuren_.insert(vulkleur_);
        vulling = kleurnaam(vulkleur_);
    }
    Groep& g = groep(b);
    const std::string stijl = lijnstijl(rand);
    g.lijnen.cirkel("\\draw[" + stijl + ", fill=" + vulling + "] (" + tal(b.x(x)) + "," + tal(b.y(y)) +
                        ") circle[radius=" + pt(pixels * pt_per_pixel) + "];",
                    g.commandos);
}

void TikzTekenvlak::tekst(double x, double y, const std::string& tekst, Kleur kleur)
{
    Bereik b;
    if (tekst.empty() || !eindig({x, y}) || !bereik(b) || x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)
        return;
    kleuren_.insert(kleur);
    // 11 pixels give letters of 8.25pt, with 9.9pt between lines.
    const double grootte = tekstgrootte_ * pt_per_pixel;
    Groep& g = groep(b);
    // Puts the open lines in the list first, so the label comes after them.
    g.lijnen.sluit(g.commandos);
    g.commandos.push_back("\\node[anchor=base west, inner sep=0pt, outer sep=0pt, text=" + kleurnaam(kleur) +
                          ", font=\\sffamily\\fontsize{" + pt(grootte) + "}{" + pt(grootte * 1.2) +
                          "}\\selectfont] at (" + tal(b.x(x)) + "," + tal(b.y(y)) + ") {" + tex_tekst(tekst) + "};");
}

void TikzTekenvlak::rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking)
{
    Bereik b;
    if (!eindig({x1, y1, x2, y2, dekking}) || !bereik(b))
        return;
    // A rectangle wholly outside collapses to no area on the margin's edge, beyond the clip of the
    // box.
    x1 = std::clamp(x1, b.x1, b.x2);
    x2 = std::clamp(x2, b.x1, b.x2);
    y1 = std::clamp(y1, b.y1, b.y2);
    y2 = std::clamp(y2, b.y1, b.y2);
    kleuren_.insert(kleur);
    std::string stijl = kleurnaam(kleur);
    if (dekking < 1)
        stijl += ", fill opacity=" + maat(std::clamp(dekking, 0.0, 1.0));
    Groep& g = groep(b);
    g.lijnen.sluit(g.commandos);
    g.commandos.push_back("\\fill[" + stijl + "] (" + tal(b.x(x1)) + "," + tal(b.y(y1)) + ") rectangle (" +
                          tal(b.x(x2)) + "," + tal(b.y(y2)) + ");");
}

std::vector<std::string> TikzTekenvlak::commandos() const
{
    std::vector<std::string> uit;
    for (const Groep& g : groepen_) {
        uit.insert(uit.end(), g.commandos.begin(), g.commandos.end());
        // Adds the lines still open to the copy only, so drawing can go on afterwards.
        g.lijnen.schrijf(uit);
    }
    return uit;
}

std::string TikzTekenvlak::als_scope(double links, double boven) const
{
    if (!(breedte_ > 0 && hoogte_ > 0) || !eindig({links_, boven_, links, boven}))
        return {};
    const std::string w = cm(breedte_ * cm_per_twip), h = cm(-hoogte_ * cm_per_twip);
    // Places the box relative to (links, boven), with y turned round as TikZ counts it.
    std::string uit = "\\begin{scope}[shift={(" + cm((links_ - links) * cm_per_twip) + "," +
                      cm(-(boven_ - boven) * cm_per_twip) + ")}]\n";
    // The clip comes before the background and the groups, and cuts off what was kept in the
    // margin.
    uit += "\\clip (0cm,0cm) rectangle (" + w + "," + h + ");\n";
    uit += "\\fill[" + kleurnaam(achtergrond_) + "] (0cm,0cm) rectangle (" + w + "," + h + ");\n";
    for (const Groep& g : groepen_) {
        uit += "\\begin{scope}[" + g.opties + "]\n";
        std::vector<std::string> commandos = g.commandos;
        g.lijnen.schrijf(commandos);
        for (const std::string& c : commandos)
            uit += c + "\n";
        uit += "\\end{scope}\n";
    }
    return uit + "\\end{scope}\n";
}

std::string TikzTekenvlak::document(const std::vector<const TikzTekenvlak*>& vlakken, double links, double boven,
                                    double breedte, double hoogte)
{
    std::set<Kleur> kleuren;
    for (const TikzTekenvlak* vlak : vlakken) {
        if (!vlak)
            continue;
        kleuren.insert(vlak->kleuren_.begin(), vlak->kleuren_.end());
        // The background is not in kleuren_, yet als_scope names it. The set defines a colour
        // shared by boxes once.
        kleuren.insert(vlak->achtergrond_);
    }
    std::string uit = "% Getekend door Tolvane; voor LaTeX met \\usepackage{tikz}.\n\\begin{tikzpicture}\n";
    for (const Kleur k : kleuren)
        uit += "\\definecolor{" + kleurnaam(k) + "}{RGB}{" + std::to_string(rood_van(k)) + "," +
               std::to_string(groen_van(k)) + "," + std::to_string(blauw_van(k)) + "}\n";
    const std::string w = cm(std::max(0.0, breedte) * cm_per_twip), h = cm(-std::max(0.0, hoogte) * cm_per_twip);
    // Fixes the picture's size to the window area, whatever the boxes draw; a negative size counts
    // as zero.
    uit += "\\useasboundingbox (0cm,0cm) rectangle (" + w + "," + h + ");\n";
    uit += "\\clip (0cm,0cm) rectangle (" + w + "," + h + ");\n";
    for (const TikzTekenvlak* vlak : vlakken)
        if (vlak)
            uit += vlak->als_scope(links, boven);
    return uit + "\\end{tikzpicture}\n";
}
