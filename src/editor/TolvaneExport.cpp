// "Exporteren...": what the canvas shows as a PNG picture or an SVG drawing.
#include <algorithm>
#include <cctype>
#include <fstream>

#include "editor/Tolvane.h"
#include "platform/SvgTekenvlak.h"
#include "platform/Venster.h"

namespace {

std::string kleine_letters(std::string tekst)
{
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](unsigned char t) { return static_cast<char>(std::tolower(t)); });
    return tekst;
}

bool eindigt_op(const std::string& naam, const std::string& einde)
{
    const std::string klein = kleine_letters(naam);
    return klein.size() >= einde.size() && klein.compare(klein.size() - einde.size(), einde.size(), einde) == 0;
}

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

}  // namespace

void Tolvane::mntBestandExporteren_Click()
{
    const auto naam = omgeving_.dialogen.kies_export(export_keuze_);
    if (!naam || naam->empty())
        return;
    bool gelukt = false;
    if (eindigt_op(*naam, ".svg"))
        gelukt = exporteer_svg(*naam);
    else if (eindigt_op(*naam, ".png"))
        gelukt = exporteer_png(*naam);
    else {
        meld("Kies een bestandsnaam die eindigt op .png of .svg.");
        return;
    }
    if (!gelukt)
        meld("Het beeld kan niet worden bewaard in " + *naam + ".");
}

bool Tolvane::exporteer_png(const std::string& pad)
{
    return doek().bewaar_png(pad, mengstat_ ? &mengpaneel() : nullptr);
}

// The canvas is drawn once more, onto a surface that writes SVG, with the
// panel onto a second one when it is on. Only the part of the canvas inside
// the window is shown, as on screen; the knot strip is not part of the picture.
bool Tolvane::exporteer_svg(const std::string& pad)
{
    SvgTekenvlak svg_doek, svg_meng;
    svg_doek.neem_over(doek());
    svg_meng.neem_over(mengpaneel());
    {
        Omleiding omleiding(doek_, meng_, svg_doek, svg_meng);
        Doek_Paint();
    }
    std::vector<const SvgTekenvlak*> vlakken{&svg_doek};
    if (mengstat_)
        vlakken.push_back(&svg_meng);

    const Tekenvlak& echt = doek();
    const double links = std::max(0.0, echt.links()), boven = std::max(0.0, echt.boven());
    const double rechts = std::min(echt.links() + echt.breedte(), omgeving_.venster.client_breedte());
    const double onder = std::min(echt.boven() + echt.hoogte(), omgeving_.venster.client_hoogte());
    const std::string tekening = SvgTekenvlak::document(vlakken, links, boven, std::max(0.0, rechts - links),
                                                        std::max(0.0, onder - boven));
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit << tekening;
    uit.close();
    return static_cast<bool>(uit);
}
