#include "editor/MengpaneelTekening.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {

// The plotted knot range runs from x = 0 to x = 1 000 000, blending value 1
// is y = 100; the panel leaves margins around it.
constexpr double paneelbreedte = 1000000.0;
constexpr double paneelhoogte = 100.0;
constexpr double streeplengte = -10.0;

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
}  // namespace

double MengpaneelTekening::zijde(double grootte, double breedte, double hoogte)
{
    const double grootste = std::min(breedte, hoogte);
    return std::clamp(grootte, 0.0, std::max(grootste, 0.0));
}

void MengpaneelTekening::zet_op(Tekenvlak& paneel) const
{
    paneel.zet_schaal(-200000, 120, 1200000, -20);
    paneel.zet_lijndikte(stijl_.dikte(1));
}

void MengpaneelTekening::teken_knopen(Tekenvlak& paneel) const
{
    if (!kromme_.kromme_bepaald())
        return;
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

void MengpaneelTekening::teken_assen(Tekenvlak& paneel) const
{
    paneel.lijn(0, 0, 0, paneelhoogte, stijl_.lijnkleur);
    paneel.lijn(paneelbreedte, 0, paneelbreedte, paneelhoogte, stijl_.lijnkleur);
    paneel.lijn(0, 0, paneelbreedte, 0, stijl_.lijnkleur);
}
