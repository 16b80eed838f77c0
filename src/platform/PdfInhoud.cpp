#include "platform/PdfInhoud.h"

#include <algorithm>
#include <cmath>

#include "platform/PdfGetal.h"

using pdf_tekst::getal;

namespace {

constexpr double twips_per_pixel = 15.0;  // a drawing pixel is 1/96 inch, as in the SVG drawing
// Where circles of more radii and pens than this are drawn, the rest are paths of their own.
constexpr std::size_t meeste_vormen = 4096;
// How far a Bézier arc's control points lie along the tangent, for a quarter circle of radius 1.
constexpr double boog = 0.5522847498;
// A superscript digit: its size and how far it is raised, to the text size.
constexpr double hoog_grootte = 0.65, hoog_verschuiving = 0.38;

using Opname = OpnameTekenvlak::Opname;
using Soort = OpnameTekenvlak::Soort;

bool eindig(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

void punt(std::string& uit, double x, double y)
{
    getal(uit, x);
    uit += ' ';
    getal(uit, y);
    uit += ' ';
}

// What was drawn since the box was last cleared starts after the last clearing.
std::size_t na_wis(const OpnameTekenvlak& v)
{
    const auto wis =
        std::find_if(v.opnamen.rbegin(), v.opnamen.rend(), [](const Opname& o) { return o.soort == Soort::Wis; });
    return static_cast<std::size_t>(wis.base() - v.opnamen.begin());
}

// A circle about (x, y) as four Bézier arcs, closed.
void cirkelpad(std::string& uit, double x, double y, double r)
{
    const double k = r * boog;
    punt(uit, x + r, y);
    uit += "m\n";
    const double bogen[4][6] = {{r, k, k, r, 0, r}, {-k, r, -r, k, -r, 0}, {-r, -k, -k, -r, 0, -r}, {k, -r, r, -k, r, 0}};
    for (const auto& b : bogen) {
        punt(uit, x + b[0], y + b[1]);
        punt(uit, x + b[2], y + b[3]);
        punt(uit, x + b[4], y + b[5]);
        uit += "c\n";
    }
    uit += "h\n";
}

void pen(std::string& uit, Kleur kleur, int lijndikte)
{
    const int dikte = std::max(1, lijndikte);
    getal(uit, dikte * twips_per_pixel);
    uit += dikte > 1 ? " w 1 J " : " w 2 J ";
    pdf_tekst::kleur(uit, kleur);
    uit += " RG\n";
}

}  // namespace

PdfInhoud::PdfInhoud(const Vak& gebied) : gebied_(gebied)
{
    uit_.reserve(1 << 20);
    // Twips from the page's top left, y downward, and round joins throughout.
    uit_ += "0.05 0 0 -0.05 0 ";
    getal(uit_, (gebied.y2 - gebied.y1) / 20, 4);
    uit_ += " cm 1 j\n";
}

void PdfInhoud::zet_pen(Kleur kleur, int lijndikte)
{
    if (pen_gezet_ && pen_kleur_ == kleur && pen_dikte_ == lijndikte)
        return;
    pen(uit_, kleur, lijndikte);
    pen_gezet_ = true;
    pen_kleur_ = kleur;
    pen_dikte_ = lijndikte;
}

void PdfInhoud::teken_vlak(const OpnameTekenvlak& v)
{
    if (!(v.breedte() > 0 && v.hoogte() > 0) || v.ScaleWidth() == 0 || v.ScaleHeight() == 0)
        return;
    Plaatsing plek;
    plek.sx = v.breedte() / v.ScaleWidth();
    plek.sy = v.hoogte() / v.ScaleHeight();
    plek.ox = v.links() - gebied_.x1 - v.ScaleLeft() * plek.sx;
    plek.oy = v.boven() - gebied_.y1 - v.ScaleTop() * plek.sy;
    const double links = v.links() - gebied_.x1, boven = v.boven() - gebied_.y1;
    if (!eindig(plek.sx, plek.sy) || !eindig(plek.ox, plek.oy) || !eindig(links, boven))
        return;
    std::string rand;
    punt(rand, links, boven);
    punt(rand, v.breedte(), v.hoogte());
    uit_ += "q " + rand + "re W n ";
    pdf_tekst::kleur(uit_, v.achtergrond());
    uit_ += " rg " + rand + "re f\n";
    pen_gezet_ = false;
    const std::vector<Opname>& opnamen = v.opnamen;
    for (std::size_t i = na_wis(v); i < opnamen.size(); ++i) {
        const Opname& o = opnamen[i];
        switch (o.soort) {
            case Soort::Lijn:
                teken_lijnen(opnamen, i, plek);
                break;
            case Soort::Cirkel:
                teken_cirkel(o, plek);
                break;
            case Soort::Tekst:
                teken_tekst(o, plek);
                break;
            case Soort::Rechthoek:
                teken_rechthoek(o, plek);
                break;
            case Soort::Wis:
                break;
        }
    }
    uit_ += "Q\n";
    pen_gezet_ = false;
}

// A chain goes on while the lines keep the pen; a line that does not begin
// where the one before ended starts another chain in the same path. The pens
// are opaque, so one stroke covers what the lines stroked in turn cover.
void PdfInhoud::teken_lijnen(const std::vector<Opname>& opnamen, std::size_t& i, const Plaatsing& plek)
{
    const Opname& eerste = opnamen[i];
    const auto eindige_lijn = [&plek](const Opname& o) {
        return eindig(plek.x(o.x1), plek.y(o.y1)) && eindig(plek.x(o.x2), plek.y(o.y2));
    };
    if (!eindige_lijn(eerste))
        return;
    zet_pen(eerste.kleur, eerste.lijndikte);
    punt(uit_, plek.x(eerste.x1), plek.y(eerste.y1));
    uit_ += "m ";
    punt(uit_, plek.x(eerste.x2), plek.y(eerste.y2));
    uit_ += "l\n";
    while (i + 1 < opnamen.size()) {
        const Opname& o = opnamen[i + 1];
        if (o.soort != Soort::Lijn || o.kleur != eerste.kleur || o.lijndikte != eerste.lijndikte || !eindige_lijn(o))
            break;
        if (o.x1 != opnamen[i].x2 || o.y1 != opnamen[i].y2) {
            punt(uit_, plek.x(o.x1), plek.y(o.y1));
            uit_ += "m ";
        }
        punt(uit_, plek.x(o.x2), plek.y(o.y2));
        uit_ += "l\n";
        ++i;
    }
    uit_ += "S\n";
}

int PdfInhoud::vorm(double straal, const Opname& o)
{
    const auto sleutel = std::make_tuple(straal, o.kleur, std::max(1, o.lijndikte), o.vol, o.vol ? o.vulkleur : 0);
    const auto gevonden = vormnummers_.find(sleutel);
    if (gevonden != vormnummers_.end())
        return gevonden->second;
    if (vormen_.size() >= meeste_vormen)
        return -1;
    Vorm v;
    pen(v.inhoud, o.kleur, o.lijndikte);
    if (o.vol) {
        pdf_tekst::kleur(v.inhoud, o.vulkleur);
        v.inhoud += " rg\n";
    }
    cirkelpad(v.inhoud, 0, 0, straal);
    v.inhoud += o.vol ? "B\n" : "S\n";
    v.half = straal + std::max(1, o.lijndikte) * twips_per_pixel;
    vormen_.push_back(std::move(v));
    const int nummer = static_cast<int>(vormen_.size()) - 1;
    vormnummers_.emplace(sleutel, nummer);
    return nummer;
}

void PdfInhoud::teken_cirkel(const Opname& o, const Plaatsing& plek)
{
    const double x = plek.x(o.x1), y = plek.y(o.y1);
    double r = std::fabs(o.x2 * plek.sx);  // the radius along x, round as on screen
    if (!eindig(x, y) || !std::isfinite(r))
        return;
    r = std::round(r * 100) / 100;  // as the page writes it, so equal circles share their form
    const int nummer = vorm(r, o);
    if (nummer < 0) {  // its own pen inside q ... Q, so the one set stays
        uit_ += "q\n";
        pen(uit_, o.kleur, o.lijndikte);
        if (o.vol) {
            pdf_tekst::kleur(uit_, o.vulkleur);
            uit_ += " rg\n";
        }
        cirkelpad(uit_, x, y, r);
        uit_ += o.vol ? "B Q\n" : "S Q\n";
        return;
    }
    uit_ += "q 1 0 0 1 ";
    punt(uit_, x, y);
    uit_ += "cm /C";
    uit_ += std::to_string(nummer);
    uit_ += " Do Q\n";
}

void PdfInhoud::teken_tekst(const Opname& o, const Plaatsing& plek)
{
    const double x = plek.x(o.x1), y = plek.y(o.y1);
    if (!eindig(x, y))
        return;
    const double grootte = std::max(1.0, std::round(o.tekstgrootte * twips_per_pixel));
    uit_ += "BT ";
    pdf_tekst::kleur(uit_, o.kleur);
    uit_ += " rg 1 0 0 -1 ";  // upright in the flipped page
    punt(uit_, x, y);
    uit_ += "Tm";
    for (const pdf_tekst::Tekstdeel& deel : pdf_tekst::tekstdelen(o.tekst)) {
        uit_ += deel.symbool ? " /F2 " : " /F1 ";
        getal(uit_, deel.hoog ? grootte * hoog_grootte : grootte);
        uit_ += " Tf ";
        getal(uit_, deel.hoog ? grootte * hoog_verschuiving : 0);
        uit_ += " Ts " + deel.bytes + " Tj";
    }
    uit_ += " ET\n";
}

int PdfInhoud::dekking(double d)
{
    const auto gevonden = std::find(dekkingen_.begin(), dekkingen_.end(), d);
    if (gevonden != dekkingen_.end())
        return static_cast<int>(gevonden - dekkingen_.begin());
    dekkingen_.push_back(d);
    return static_cast<int>(dekkingen_.size()) - 1;
}

void PdfInhoud::teken_rechthoek(const Opname& o, const Plaatsing& plek)
{
    const double x1 = plek.x(o.x1), y1 = plek.y(o.y1), x2 = plek.x(o.x2), y2 = plek.y(o.y2);
    if (!eindig(x1, y1) || !eindig(x2, y2) || !std::isfinite(o.dekking))
        return;
    const double d = std::round(std::clamp(o.dekking, 0.0, 1.0) * 1000) / 1000;
    uit_ += "q ";
    if (d < 1) {
        uit_ += "/G" + std::to_string(dekking(d)) + " gs ";
    }
    pdf_tekst::kleur(uit_, o.kleur);
    uit_ += " rg ";
    punt(uit_, std::min(x1, x2), std::min(y1, y2));
    punt(uit_, std::fabs(x2 - x1), std::fabs(y2 - y1));
    uit_ += "re f Q\n";
}
