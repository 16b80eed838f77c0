// The knot strip along the bottom of the window (knots dragged with the
// right button) and the blending panel in the top-right corner of the client
// area, which MengpaneelTekening frames.
#include <algorithm>

#include "blossom/MengPlot.h"
#include "editor/Doekmodus.h"
#include "editor/GetalTekst.h"
#include "editor/MengpaneelTekening.h"
#include "editor/StrookContinuiteit.h"
#include "editor/StrookLaag.h"
#include "editor/StrookOpname.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"

namespace {
constexpr int rechts = muis::rechts;

// The height of the strip's base line at normal size, in twips: room for three knots of a stack.
constexpr double strook_basis = 420;
}  // namespace

bool Tolvane::plaats_knopenstrook()
{
    Tekenvlak& strook = omgeving_.Knopen;
    if (!doc_.heeft_opslag() || kromme_.c.orde <= 0 || !beeld_.knopen) {
        strook.verplaats(0, 0, 0, 0);
        return false;
    }
    const double breedte = omgeving_.venster.client_breedte();
    const double hoogte_venster = omgeving_.venster.client_hoogte();
    strook_.hoogte = static_cast<float>(strook_basis * stijl_.vergroting);
    const double strookhoogte = KnoopVector::strookhoogte(strook_, stijl_);
    if (strook.boven() != hoogte_venster - strookhoogte || strook.breedte() != breedte ||
        strook.hoogte() != strookhoogte || strook.links() != 0)
        strook.verplaats(0, hoogte_venster - strookhoogte, breedte, strookhoogte);
    strook_.volg_breedte(strook.ScaleWidth());  // the layout follows the strip as it is
    return true;
}

// The strip is drawn again at every repaint of the canvas, but changes only
// with the knots, the order, the number of points, the style and its own
// size: while none of these changed, its kept layer is the same picture.
void Tolvane::toon_knopenvector()
{
    if (!plaats_knopenstrook())
        return;
    Tekenvlak& strook = omgeving_.Knopen;
    std::vector<double> sleutel = StrookLaag::sleutel(strook, strook_, kromme_);
    if (strooklaag_.herstel(strook, sleutel, stijl_))
        return;
    // Taken down first: where only some of it changed (a knot dragged), only
    // that part of the strip is drawn anew over the kept picture.
    StrookOpname opname(strook);
    if (kromme_.vec.knopenlengte() > 0)
        kromme_.vec.teken_vector(opname, strook_, kromme_.c.orde, stijl_);  // it clears the strip first
    else
        kromme_.vec.teken_lijn(opname, strook_, stijl_.vergroting);
    teken_continuiteit(opname, kromme_, strook_, stijl_);
    strooklaag_.geef_door_en_bewaar(strook, opname, std::move(sleutel), stijl_);
}

void Tolvane::mntBeeldKnopenVector_Click()
{
    if (!beeld_.knopen) {
        beeld_.knopen = true;
    } else {
        beeld_.knopen = false;
        omgeving_.Knopen.verplaats(0, 0, 0, 0);
    }
    beeld_.knopen_gemarkeerd = beeld_.knopen;
    Doek_Paint();
}

// A press goes to the strip's first mode that takes it (Doekmodi); a right
// drag of a knot takes the moves and the release.
void Tolvane::Knopen_MouseDown(int knop, float X, float Y)
{
    const Muisdruk druk{knop, X, Y};
    if (std::unique_ptr<Sleepgebaar> gebaar = Doekmodi::op_strook(*this, druk).druk(*this, druk))
        slepen_.strook = std::move(gebaar);
}

void Tolvane::Knopen_MouseMove(int knop, float X, float Y)
{
    if (knop == 0)
        volg_strook(X);
    if (knop == rechts && slepen_.strook && !slepen_.strook->beweeg(*this, X, Y))
        slepen_.strook.reset();
}

void Tolvane::Knopen_MouseUp(int knop, float X, float Y)
{
    if (knop != rechts)
        return;
    if (std::unique_ptr<Sleepgebaar> gebaar = std::move(slepen_.strook))
        gebaar->los(*this, X, Y);
}

// The status bar names the knot or stack under the mouse, which the menu's
// typing command then works on.
void Tolvane::volg_strook(float X)
{
    if (!kromme_getekend())
        return;
    const KnoopVector& vec = kromme_.vec;
    const std::optional<KnoopStapel> s = vec.stapel_onder(X, strook_, stijl_.bollen_straal());
    if (!s) {
        statusregel_.strook_leeg();
        return;
    }
    aangewezen_.knoop = s->eerste;
    statusregel_.strook(s->eerste, s->laatste, vec.knoop(s->eerste), vec.knoop(s->laatste), knopen_schaal(vec));
}

void Tolvane::Knopen_DblClick(int knop, float X, float Y)
{
    const Muisdruk druk{knop, X, Y};
    if (!Doekmodi::op_strook(*this, druk).dubbelklik(*this, druk))
        Knopen_MouseDown(knop, X, Y);
}

void Tolvane::toon_knoop()
{
    const int i = knoop_slepen_.index;
    if (i >= 0 && i < kromme_.vec.knopenlengte())
        statusregel_.knoop(i, kromme_.vec.knoop(i), knopen_schaal(kromme_.vec));
}

void Tolvane::toon_meng() { toon_meng(doek()); }

void Tolvane::toon_meng(Tekenvlak& kromme_op)
{
    // The top-right corner of the client area, at every zoom.
    Tekenvlak& paneel = mengpaneel();
    const double w = omgeving_.venster.client_breedte();
    const double zijde = MengpaneelTekening::zijde(stijl_.berngrootte, w, omgeving_.venster.client_hoogte());
    paneel.verplaats(w - zijde, 0, zijde, zijde);
    paneel.zet_achtergrond(stijl_.doekkleur);
    meng_Paint(kromme_op);
}

void Tolvane::meng_Paint() { meng_Paint(doek()); }

void Tolvane::meng_Paint(Tekenvlak& kromme_op)
{
    Tekenvlak& paneel = mengpaneel();
    if (!beeld_.meng) {
        paneel.verplaats(0, 0, 0, 0);
        return;
    }
    const MengpaneelTekening tekening(kromme_, stijl_);
    tekening.zet_op(paneel);
    const bool kromme = doc_.heeft_opslag() && kromme_.kromme_bepaald();
    std::vector<double> sleutel = mengsleutel();
    const bool eigen_paneel = &paneel == &omgeving_.meng;  // not an export's copy
    if (eigen_paneel && menglaag_.herstel(paneel, sleutel, stijl_)) {
        // The plots are those of the kept layer: the walk draws the curve alone.
        if (kromme)
            tekenaar_.teken_spline(kromme_op, stap_);
        return;
    }
    // Without a curve that the knots fit there is nothing to plot: the frame only.
    if (kromme) {
        tekening.teken_knopen(paneel);
        MengPlot plot(b_, paneel, stijl_, stap_);
        plot.teken_linker_virtuele_mengfuncties();
        tekenaar_.teken_spline(kromme_op, stap_, &plot);
        plot.teken_rechter_virtuele_mengfuncties();
    }
    tekening.teken_assen(paneel);
    if (eigen_paneel)
        menglaag_.bewaar(paneel, std::move(sleutel), stijl_);
}

// What the panel's drawing reads: its place, scale and background, the
// step, whether there is a curve, its order and number of points, its
// knots and weights.
std::vector<double> Tolvane::mengsleutel() const
{
    const Tekenvlak& paneel = *meng_;
    const KnoopVector& vec = kromme_.vec;
    std::vector<double> uit{paneel.links(),
                            paneel.boven(),
                            paneel.breedte(),
                            paneel.hoogte(),
                            paneel.ScaleLeft(),
                            paneel.ScaleTop(),
                            paneel.ScaleWidth(),
                            paneel.ScaleHeight(),
                            static_cast<double>(paneel.achtergrond()),
                            static_cast<double>(paneel.lijndikte()),
                            static_cast<double>(stap_),
                            doc_.heeft_opslag() ? 1.0 : 0.0,
                            kromme_.kromme_bepaald() ? 1.0 : 0.0,
                            static_cast<double>(kromme_.c.orde),
                            static_cast<double>(kromme_.c.graad()),
                            static_cast<double>(vec.knopenlengte())};
    for (int i = 0; i < vec.knopenlengte(); ++i)
        uit.push_back(vec.knoop(i));
    for (int i = 0; i <= kromme_.c.graad(); ++i)
        uit.push_back(kromme_.gewichten.gewicht(i));
    return uit;
}
