// The knot strip along the bottom of the window (knots dragged with the
// right button) and the blending panel in the top-right corner of the client area.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "blossom/MengPlot.h"
#include "editor/GetalTekst.h"
#include "editor/StrookContinuiteit.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"

namespace {
constexpr int links = muis::links;
constexpr int rechts = muis::rechts;

// The plotted knot range runs from x = 0 to x = 1 000 000, blending value 1
// is y = 100; the panel leaves margins around it.
constexpr double paneelbreedte = 1000000.0;
constexpr double paneelhoogte = 100.0;
constexpr double streeplengte = -10.0;
// The height of the strip's base line at normal size, in twips: room for three knots of a stack.
constexpr double strook_basis = 420;

// Panel x positions of knot values: (v - t(0)) / u with u the knot width of
// one panel unit as a 32-bit float. A range so narrow (or so wide) that u
// cannot be held as an ordinary float is mapped in 64 bits instead, and a
// range without width sits in the middle of the panel, where the blending
// plots put it too.
class PaneelPositie {
public:
    PaneelPositie(double t0, double tl) : t0_(t0), breedte_(tl - t0)
    {
        const float u = static_cast<float>(static_cast<float>(breedte_) / paneelbreedte);
        bruikbaar_ = std::isfinite(u) && std::fabs(u) >= FLT_MIN;
        u_ = u;
    }

    float operator()(double v) const
    {
        if (bruikbaar_) {
            const float x = static_cast<float>((v - t0_) / u_);
            if (std::isfinite(x))
                return x;
        }
        const double x = (v - t0_) / breedte_ * paneelbreedte;
        if (breedte_ == 0 || !std::isfinite(x))
            return static_cast<float>(paneelbreedte / 2);
        return static_cast<float>(x);
    }

private:
    double t0_, breedte_;
    float u_ = 0;
    bool bruikbaar_ = false;
};
// A knot can only be dragged on a curve that its knot vector fits.
bool knopen_sleepbaar(const KrommeToestand& kromme) { return kromme.c.orde > 0 && kromme.kromme_bepaald(); }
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

void Tolvane::toon_knopenvector()
{
    if (!plaats_knopenstrook())
        return;
    Tekenvlak& strook = omgeving_.Knopen;
    kromme_.vec.teken_lijn(strook, strook_, stijl_.vergroting);
    kromme_.vec.teken_vector(strook, strook_, kromme_.c.orde, stijl_);
    teken_continuiteit(strook, kromme_, strook_, stijl_);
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

void Tolvane::Knopen_MouseDown(int knop, float X, float Y)
{
    if (knop == rechts && verwijdermodus_) {  // in the removal mode a right click removes, and drags nothing
        verwijder_knoop_bij(X);
        return;
    }
    if (!knopen_sleepbaar(kromme_))
        return;
    const KnoopVector& vec = kromme_.vec;
    const int index = vec.zoek_knooppunt(X, strook_);
    knoop_slepen_.begin(index, vec.stapel_van(index, strook_, stijl_.bollen_straal()), X);
    if (knop == rechts) {
        knoop_slepen_.bezig = true;
        toon_knoop();
    }
}

void Tolvane::Knopen_MouseMove(int knop, float X, float Y)
{
    if (knop == 0)
        volg_strook(X);
    if (knop != rechts || !knoop_slepen_.bezig || !knopen_sleepbaar(kromme_))
        return;
    knoop_slepen_.kies(X, kromme_.vec.knopenlengte());
    if (!knoop_slepen_.gekozen)
        return;
    kromme_.vec.plaats_knooppunt(X, knoop_slepen_.index, strook_, stijl_.bollen_straal() / 2);
    toon_knoop();
    if (beeld_.live_slepen)
        teken_knoop_slepen();  // the curve (and the panel) with the knot where it is now; the strip last
    else
        toon_knopenvector();
}

void Tolvane::Knopen_MouseUp(int knop, float X, float Y)
{
    if (knop != rechts || !knoop_slepen_.bezig)
        return;
    knoop_slepen_.bezig = false;
    statusregel_.sleep_klaar();
    if (!knopen_sleepbaar(kromme_))
        return;
    knoop_slepen_.kies(X, kromme_.vec.knopenlengte());
    kromme_.vec.plaats_knooppunt(X, knoop_slepen_.index, strook_, stijl_.bollen_straal() / 2);
    kromme_.vec.openuniform = false;
    sla_versie_op();
    Doek_Paint();
    volg_strook(X);  // the knot as it lies now
}

// The status bar names the knot or stack under the mouse, which the menu's
// typing command then works on.
void Tolvane::volg_strook(float X)
{
    if (!knopen_sleepbaar(kromme_))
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
    if (knop != links) {
        Knopen_MouseDown(knop, X, Y);
        return;
    }
    if (!knopen_sleepbaar(kromme_))
        return;
    if (const std::optional<KnoopStapel> s = kromme_.vec.stapel_onder(X, strook_, stijl_.bollen_straal()))
        typ_knoop(*s);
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
    const double zijde = mengpaneel_zijde();
    paneel.verplaats(w - zijde, 0, zijde, zijde);
    paneel.zet_achtergrond(stijl_.doekkleur);
    meng_Paint(kromme_op);
}

// berngrootte as the settings give it, but never larger than the client area
// (the panel's picture takes memory by its size) and never negative.
double Tolvane::mengpaneel_zijde() const
{
    const double grootste = std::min(omgeving_.venster.client_breedte(), omgeving_.venster.client_hoogte());
    return std::clamp(static_cast<double>(stijl_.berngrootte), 0.0, std::max(grootste, 0.0));
}

void Tolvane::meng_Paint() { meng_Paint(doek()); }

void Tolvane::meng_Paint(Tekenvlak& kromme_op)
{
    Tekenvlak& paneel = mengpaneel();
    if (!beeld_.meng) {
        paneel.verplaats(0, 0, 0, 0);
        return;
    }
    paneel.zet_schaal(-200000, 120, 1200000, -20);
    paneel.zet_lijndikte(stijl_.dikte(1));
    // Without a curve that the knots fit there is nothing to plot: the frame only.
    if (doc_.heeft_opslag() && kromme_.kromme_bepaald()) {
        teken_knopen_in_meng();
        MengPlot plot(b_, paneel, stijl_, stap_);
        plot.teken_linker_virtuele_mengfuncties();
        tekenaar_.teken_spline(kromme_op, stap_, &plot);
        plot.teken_rechter_virtuele_mengfuncties();
    }
    teken_assen();
}

void Tolvane::teken_knopen_in_meng()
{
    if (!kromme_.kromme_bepaald())
        return;
    Tekenvlak& paneel = mengpaneel();
    const KnoopVector& vec = kromme_.vec;
    const int k = kromme_.c.orde;
    const int m = vec.knopenlengte();
    const PaneelPositie x(vec.knoop(0), vec.knoop(m - 1));

    // The two ends of the curve's domain.
    const float x1 = x(vec.knoop(k - 1));
    const float x2 = x(vec.knoop(m - k));
    paneel.lijn(x1, 0, x1, paneelhoogte, stijl_.lijnkleur);
    paneel.lijn(x2, 0, x2, paneelhoogte, stijl_.lijnkleur);

    auto streep = [&](int i, Kleur kleur) {
        const float d = x(vec.knoop(i));
        paneel.lijn(d, 0, d, streeplengte, kleur);
    };
    for (int i = 0; i <= k - 2; ++i)
        streep(i, stijl_.virtueel);
    for (int i = m - k + 1; i <= m - 1; ++i)
        streep(i, stijl_.virtueel);
    for (int i = k - 1; i <= m - k; ++i)
        streep(i, stijl_.Reeel);
}

void Tolvane::teken_assen()
{
    Tekenvlak& paneel = mengpaneel();
    paneel.lijn(0, 0, 0, paneelhoogte, stijl_.lijnkleur);
    paneel.lijn(paneelbreedte, 0, paneelbreedte, paneelhoogte, stijl_.lijnkleur);
    paneel.lijn(0, 0, paneelbreedte, 0, stijl_.lijnkleur);
}
