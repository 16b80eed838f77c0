/*
 * Takes a snapshot of what an evaluation reads from a curve and later tells whether a curve still
 * has those same bits. Both directions limit the knots with the same helper, so a spare entry in
 * the knot vector never counts as a difference.
 */
#include "curve/KrommeAfdruk.h"

#include <algorithm>
#include <cstring>

#include "curve/KrommeToestand.h"

namespace {

template <class T>
bool zelfde_bits(const T* a, const T* b, std::size_t n)
{
    // Data of an empty vector may be a null pointer, which memcmp must not get even for length 0.
    // Comparing bits also makes 0.0 and -0.0 differ.
    return n == 0 || std::memcmp(a, b, n * sizeof(T)) == 0;
}

// The knots an evaluation reads: t(0) ... t(m-1), as far as the vector holds them.
std::size_t knopen_gelezen(const KrommeToestand& kromme)
{
    const std::vector<double>& t = kromme.vec.waarden();
    return static_cast<std::size_t>(std::clamp(kromme.vec.knopenlengte(), 0, static_cast<int>(t.size())));
}

}  // namespace

void KrommeAfdruk::neem(const KrommeToestand& kromme)
{
    orde_ = kromme.c.orde;
    knopenlengte_ = kromme.vec.knopenlengte();
    graad_ = kromme.c.graad();
    const std::vector<double>& t = kromme.vec.waarden();
    knopen_.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(knopen_gelezen(kromme)));
    punten_ = kromme.c.alle_punten();
    gewichten_.resize(static_cast<std::size_t>(std::max(graad_ + 1, 0)));
    for (int j = 0; j <= graad_; ++j)
        gewichten_[static_cast<std::size_t>(j)] = kromme.gewichten.gewicht(j);
    geldig_ = true;
}

bool KrommeAfdruk::gelijk_aan(const KrommeToestand& kromme) const
{
    // Equal degrees also keep the weight loop below within gewichten_.
    if (!geldig_ || kromme.c.orde != orde_ || kromme.vec.knopenlengte() != knopenlengte_ || kromme.c.graad() != graad_)
        return false;
    const std::vector<Punt>& punten = kromme.c.alle_punten();
    // The sizes must agree first, because memcmp reads as many elements from both sides.
    if (knopen_gelezen(kromme) != knopen_.size() || punten.size() != punten_.size())
        return false;
    if (!zelfde_bits(kromme.vec.waarden().data(), knopen_.data(), knopen_.size()) ||
        !zelfde_bits(punten.data(), punten_.data(), punten_.size()))
        return false;
    for (int j = 0; j <= graad_; ++j) {
        const double w = kromme.gewichten.gewicht(j);
        if (!zelfde_bits(&w, &gewichten_[static_cast<std::size_t>(j)], 1))
            return false;
    }
    return true;
}
