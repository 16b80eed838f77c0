/*
 * Keeps the state of the stepping: an empty vast_ means no fixed parameter, an empty niveaus_
 * means all levels.
 */
#include "editor/DeBoorStapper.h"

#include <algorithm>
#include <cmath>

void DeBoorStapper::zet_vast(double t)
{
    speelt_ = false;
    vast_ = t;
    niveaus_ = 1;
}

void DeBoorStapper::laat_los()
{
    speelt_ = false;
    vast_.reset();
    niveaus_.reset();
}

int DeBoorStapper::niveaus(int orde) const
{
    const int alle = std::max(orde, 1);
    return niveaus_ ? std::clamp(*niveaus_, 1, alle) : alle;
}

void DeBoorStapper::meer(int orde)
{
    const int nu = niveaus(orde) + 1;
    // Reaching the top stores "all" instead of a number, so a later rise of the order still shows
    // the whole triangle.
    if (nu >= orde)
        niveaus_.reset();
    else
        niveaus_ = nu;
}

void DeBoorStapper::minder(int orde) { niveaus_ = std::max(niveaus(orde) - 1, 1); }

void DeBoorStapper::speel(double van, double tot)
{
    van_ = van;
    tot_ = tot;
    verstreken_ = 0;
    vast_ = van;
    niveaus_.reset();
    // An empty or non-finite range leaves the parameter fixed at van without playing.
    speelt_ = std::isfinite(van) && std::isfinite(tot) && tot > van;
}

void DeBoorStapper::tik(double seconden)
{
    // The negated test also rejects NaN.
    if (!speelt_ || !(seconden >= 0))
        return;
    verstreken_ += seconden;
    const double deel = std::min(verstreken_ / speelduur, 1.0);
    vast_ = deel >= 1 ? tot_ : van_ + (tot_ - van_) * deel;
    if (deel >= 1)
        speelt_ = false;
}
