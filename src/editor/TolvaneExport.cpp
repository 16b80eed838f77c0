// "Exporteren...", the basis-function window's export and "&Kopiëren als
// afbeelding" (Beeldexport): what the canvas (or that window) shows.
#include <algorithm>

#include "editor/Tolvane.h"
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

}  // namespace

void Tolvane::mntBestandExporteren_Click()
{
    const auto naam = omgeving_.dialogen.kies_export(export_.keuze());
    if (!naam || naam->empty())
        return;
    if (const std::string fout = exporteer(*naam); !fout.empty())
        meld(fout);
}

void Tolvane::mntBestandBasisExporteren_Click()
{
    if (!basis_.aan || !omgeving_.basis)
        return;
    const auto naam = omgeving_.dialogen.kies_export(export_.keuze());
    if (!naam || naam->empty())
        return;
    if (const std::string fout = export_.exporteer(*naam, [this] { return basisbron(); }); !fout.empty())
        meld(fout);
}

void Tolvane::mntBestandKopieren_Click()
{
    if (const std::string fout = export_.kopieer(doekbron()); !fout.empty())
        meld(fout);
}

std::string Tolvane::exporteer(const std::string& pad)
{
    return export_.exporteer(pad, [this] { return doekbron(); });
}

// The part of the canvas inside the window, as on screen (the knot strip is
// not part of the picture), with the panel on a box of its own, which the
// picture holds while it is on; drawn anew by a repaint onto the copies.
Figuurbron Tolvane::doekbron()
{
    const Tekenvlak& echt = doek();
    const double links = std::max(0.0, echt.links()), boven = std::max(0.0, echt.boven());
    const double rechts = std::min(echt.links() + echt.breedte(), omgeving_.venster.client_breedte());
    const double onder = std::min(echt.boven() + echt.hoogte(), omgeving_.venster.client_hoogte());
    return {{{&doek(), true}, {&mengpaneel(), beeld_.meng}},
            {links, boven, std::max(links, rechts), std::max(boven, onder)},
            [this](const std::vector<Tekenvlak*>& kopie) {
                Omleiding omleiding(doek_, meng_, *kopie[0], *kopie[1]);
                Doek_Paint();
            }};
}

Figuurbron Tolvane::basisbron()
{
    Tekenvlak& basis = *omgeving_.basis;
    const Vak gebied{basis.links(), basis.boven(), basis.links() + basis.breedte(), basis.boven() + basis.hoogte()};
    return {{{&basis, true}}, gebied, [this](const std::vector<Tekenvlak*>& kopie) { teken_basis(*kopie[0]); }};
}
