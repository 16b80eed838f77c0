/*
 * Draws a caption at the top left of the canvas, wrapped to the width available. Layout is done in
 * pixels, drawing in canvas units through maat.ux and maat.uy, and the covered area is reported in
 * twips. The steps depend on each other: the text size is set first because the wrapping measures
 * with it, the widest line then sizes the patch, and the patch is drawn before the text that lies
 * on it. The canvas gets its former text size back at the end.
 */
#include "editor/LesBijschrift.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "editor/DoekMaat.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {

constexpr double lettergrootte = 20;  // pixels at normal size
constexpr double marge = 8;           // pixels around the text
constexpr double twips_per_pixel = 15;

double breedte_pixels(const Tekenvlak& doek, const DoekMaat& maat, const std::string& tekst)
{
    const Vak vak = doek.tekstvak(0, 0, tekst);
    // Canvas units per pixel can be negative when the scale runs the other way, hence fabs; a zero
    // scale gives width 0 instead of a division by zero.
    return maat.ux != 0 ? std::fabs((vak.x2 - vak.x1) / maat.ux) : 0;
}

// The words in lines no wider than ruimte pixels (a single word wider than that keeps a line of its own).
std::vector<std::string> regels(const Tekenvlak& doek, const DoekMaat& maat, const std::string& tekst, double ruimte)
{
    std::vector<std::string> uit;
    std::istringstream woorden(tekst);
    std::string woord, regel;
    // Reading with >> treats any run of spaces or line breaks as one gap, so line breaks typed in
    // a caption are not kept.
    while (woorden >> woord) {
        const std::string langer = regel.empty() ? woord : regel + " " + woord;
        // The test for an empty regel keeps a first word that is too wide from pushing an empty
        // line before it.
        if (!regel.empty() && breedte_pixels(doek, maat, langer) > ruimte) {
            uit.push_back(regel);
            regel = woord;
        } else
            regel = langer;
    }
    if (!regel.empty())
        uit.push_back(regel);
    return uit;
}

}  // namespace

Omvang teken_bijschrift(Tekenvlak& doek, const TekenStijl& stijl, const std::string& tekst, double breedte)
{
    const DoekMaat maat(doek);
    // Leaves before the text size is changed, so there is nothing to restore on this path.
    if (maat.ux == 0 || maat.uy == 0)
        return {};
    const double grootte_voor = doek.tekstgrootte();
    const double letters = lettergrootte * stijl.vergroting;
    doek.zet_tekstgrootte(letters);
    // A width of 12000 twips gives 800 pixels, less 16 for the margins: 784 for the text. A canvas
    // narrower than the margins gives 0, which puts each word on its own line.
    const double ruimte = std::max(0.0, std::min(breedte, doek.breedte()) / twips_per_pixel - 2 * marge);
    const std::vector<std::string> lijst = regels(doek, maat, tekst, ruimte);
    const double regelhoogte = letters * 1.3;
    Omvang bedekt;
    if (!lijst.empty()) {
        double breedst = 0;
        for (const std::string& r : lijst)
            breedst = std::max(breedst, breedte_pixels(doek, maat, r));
        const double x0 = doek.ScaleLeft(), y0 = doek.ScaleTop();
        // With vergroting 1 and two lines, regelhoogte is 26 and h is 52 + 16 = 68 pixels, or 1020
        // twips. The baselines below fall at 28 and 54 pixels.
        const double b = breedst + 2 * marge, h = regelhoogte * static_cast<double>(lijst.size()) + 2 * marge;
        doek.rechthoek(x0, y0, x0 + b * maat.ux, y0 + h * maat.uy, stijl.doekkleur, 0.85);
        bedekt = {0, 0, b * twips_per_pixel, h * twips_per_pixel};
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            const double basislijn = marge + regelhoogte * static_cast<double>(i) + letters;
            doek.tekst(x0 + marge * maat.ux, y0 + basislijn * maat.uy, lijst[i], stijl.krommekleur);
        }
    }
    doek.zet_tekstgrootte(grootte_voor);
    return bedekt;
}
