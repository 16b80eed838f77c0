/*
 * Checks a curve's size against the three limits and returns the reason for the first one it
 * passes, or an empty text.
 */
#include "curve/Grenzen.h"

std::string Grenzen::toets(long punten, long orde)
{
    if (punten > meeste_punten)
        return "telt " + std::to_string(punten) + " punten, meer dan het hoogste aantal punten (" +
               std::to_string(meeste_punten) + ")";
    if (orde > hoogste_orde)
        return "heeft de orde " + std::to_string(orde) + ", hoger dan de hoogste orde (" +
               std::to_string(hoogste_orde) + ")";
    // Both factors can be within their own limits and still fail together: 2000 points of order 51
    // make 102000, while 1000 of order 100 make exactly 100000 and pass.
    if (orde > 0 && punten * orde > meeste_punten_maal_orde)
        return "telt " + std::to_string(punten) + " punten van orde " + std::to_string(orde) +
               ": punten maal orde is " + std::to_string(punten * orde) + ", meer dan de grens van " +
               std::to_string(meeste_punten_maal_orde);
    return {};
}
