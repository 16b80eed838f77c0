// Knots drawn at one place on the strip, as stacks: finding them, the stack
// under the mouse, and which knot of a stack a drag can move.
#include <algorithm>
#include <cmath>

#include "geometry/KnoopVector.h"

namespace {
// Knots closer than this part of the radius lie on top of each other.
constexpr double stapel_deel = 0.25;
// How far from a stack the mouse may be to point at it, in radii.
constexpr double bereik_in_stralen = 2.5;
}  // namespace

std::vector<KnoopStapel> KnoopVector::stapels(const StrookMaat& maat, double straal) const
{
    std::vector<KnoopStapel> uit;
    const double grens = std::fabs(straal) * stapel_deel;
    double begin_x = 0;
    for (int i = 0; i < knopenlengte_; ++i) {
        const double x = strook_x(knoop(i), maat);
        if (!uit.empty() && std::fabs(x - begin_x) <= grens) {
            uit.back().laatste = i;
            continue;
        }
        uit.push_back({i, i});
        begin_x = x;
    }
    return uit;
}

KnoopStapel KnoopVector::stapel_van(int index, const StrookMaat& maat, double straal) const
{
    for (const KnoopStapel& s : stapels(maat, straal))
        if (s.bevat(index))
            return s;
    return {index, index};
}

std::optional<KnoopStapel> KnoopVector::stapel_onder(float X, const StrookMaat& maat, double straal) const
{
    std::optional<KnoopStapel> beste;
    double beste_afstand = std::fabs(straal) * bereik_in_stralen;
    for (const KnoopStapel& s : stapels(maat, straal)) {
        const double afstand = std::fabs(strook_x(knoop(s.eerste), maat) - X);
        if (afstand <= beste_afstand) {
            beste = s;
            beste_afstand = afstand;
        }
    }
    return beste;
}

int KnoopVector::beweegbare_knoop(const KnoopStapel& stapel, int knopenlengte, int richting)
{
    const int eerste = std::max(stapel.eerste, 1);
    const int laatste = std::min(stapel.laatste, knopenlengte - 2);
    if (eerste > laatste)  // only a first or last knot: it stays where it is
        return stapel.eerste;
    return richting > 0 ? laatste : eerste;
}
