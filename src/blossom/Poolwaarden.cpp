#include "blossom/Poolwaarden.h"

#include <algorithm>

int domeininterval(const std::vector<double>& t, int orde, int aantal_punten, double u)
{
    const int eerste = orde - 1, laatste = aantal_punten - 1;
    if (eerste > laatste || !(u >= t[static_cast<std::size_t>(eerste)]) ||
        !(u <= t[static_cast<std::size_t>(laatste) + 1]))
        return -1;
    // The last l with t(l) <= u: then t(l+1) > u, unless l is the last one.
    int l = static_cast<int>(std::upper_bound(t.begin() + eerste, t.begin() + laatste + 1, u) - t.begin()) - 1;
    while (l >= eerste && !(t[static_cast<std::size_t>(l)] < t[static_cast<std::size_t>(l) + 1]))
        --l;
    return l >= eerste ? l : -1;  // every interval of the domain empty
}
