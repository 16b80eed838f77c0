// "Exporteren...", the basis-function window's export and "&Kopiëren als
// afbeelding": what the canvas (or that window) shows as a PNG picture, an
// SVG drawing, a PDF page or a TikZ figure, or on the clipboard.
#include <algorithm>

#include "editor/BasisPlot.h"
#include "editor/Figuur.h"
#include "editor/Tolvane.h"
#include "platform/Afbeeldingen.h"
#include "platform/SvgTekenvlak.h"
#include "platform/Venster.h"

namespace {

// Puts the editor's canvas and panel back when the drawing elsewhere ends,
// also when it ends early.
class Omleiding {
public:
    Omleiding(Tekenvlak*& doek, Tekenvlak*& meng, Tekenvlak& ander_doek, Tekenvlak& ander_meng)
        : doek_(doek), meng_(meng), oud_doek_(doek), oud_meng_(meng)
    {
        doek_ = &ander_doek;
        meng_ = &ander_meng;
    }
    ~Omleiding()
    {
        doek_ = oud_doek_;
        meng_ = oud_meng_;
    }
    Omleiding(const Omleiding&) = delete;
    Omleiding& operator=(const Omleiding&) = delete;

private:
    Tekenvlak*& doek_;
    Tekenvlak*& meng_;
    Tekenvlak* oud_doek_;
    Tekenvlak* oud_meng_;
};

constexpr const char* andere_soort = "Kies een bestandsnaam die eindigt op .png, .svg, .pdf of .tex.";

}  // namespace

void Tolvane::mntBestandExporteren_Click()
{
    const auto naam = omgeving_.dialogen.kies_export(export_keuze_);
    if (!naam || naam->empty())
        return;
    if (const std::string fout = exporteer(*naam); !fout.empty())
        meld(fout);
}

void Tolvane::mntBestandBasisExporteren_Click()
{
    if (!basis_.aan || !omgeving_.basis)
        return;
    const auto naam = omgeving_.dialogen.kies_export(export_keuze_);
    if (!naam || naam->empty())
        return;
    if (const std::string fout = exporteer_basis(*naam); !fout.empty())
        meld(fout);
}

void Tolvane::mntBestandKopieren_Click()
{
    const std::vector<unsigned char> png = doek().png(beeld_.meng ? &mengpaneel() : nullptr);
    const std::vector<unsigned char> svg = doek_figuur(Figuursoort::svg);
    if (png.empty() || !omgeving_.afbeeldingen ||
        !omgeving_.afbeeldingen->naar_klembord(png, std::string(svg.begin(), svg.end())))
        meld("Het beeld kan niet op het klembord worden gezet.");
}

std::string Tolvane::exporteer(const std::string& pad)
{
    const std::optional<Figuursoort> soort = figuursoort_van(pad);
    if (!soort)
        return andere_soort;
    return bewaar_figuur(
        pad, *soort == Figuursoort::png ? doek().png(beeld_.meng ? &mengpaneel() : nullptr) : doek_figuur(*soort));
}

// The part of the canvas inside the window, as on screen: the knot strip
// is not part of the picture.
Vak Tolvane::zichtbaar_doek()
{
    const Tekenvlak& echt = doek();
    const double links = std::max(0.0, echt.links()), boven = std::max(0.0, echt.boven());
    const double rechts = std::min(echt.links() + echt.breedte(), omgeving_.venster.client_breedte());
    const double onder = std::min(echt.boven() + echt.hoogte(), omgeving_.venster.client_hoogte());
    return {links, boven, std::max(links, rechts), std::max(boven, onder)};
}

// The canvas is drawn once more, onto surfaces that write the picture,
// with the panel onto a second one, which the picture holds while it is on.
std::vector<unsigned char> Tolvane::doek_figuur(Figuursoort soort)
{
    return vectorfiguur(
        soort, {{&doek(), true}, {&mengpaneel(), beeld_.meng}}, zichtbaar_doek(),
        [this](const std::vector<Tekenvlak*>& kopie) {
            Omleiding omleiding(doek_, meng_, *kopie[0], *kopie[1]);
            Doek_Paint();
        },
        omgeving_.afbeeldingen);
}

std::string Tolvane::exporteer_basis(const std::string& pad)
{
    const std::optional<Figuursoort> soort = figuursoort_van(pad);
    if (!soort)
        return andere_soort;
    Tekenvlak& basis = *omgeving_.basis;
    if (*soort == Figuursoort::png)
        return bewaar_figuur(pad, basis.png(nullptr));
    const Vak gebied{basis.links(), basis.boven(), basis.links() + basis.breedte(), basis.boven() + basis.hoogte()};
    return bewaar_figuur(
        pad, vectorfiguur(
                 *soort, {{&basis, true}}, gebied,
                 [this](const std::vector<Tekenvlak*>& kopie) { teken_basis(*kopie[0]); }, omgeving_.afbeeldingen));
}
