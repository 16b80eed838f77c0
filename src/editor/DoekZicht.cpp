#include "editor/DoekZicht.h"

#include "platform/Tekenvlak.h"

void DoekZicht::normaal()
{
    links_ = 0;
    boven_ = 0;
    eenheid_ = 1;
}

void DoekZicht::zoem(double factor, double breedte, double hoogte)
{
    const double midden_x = links_ + eenheid_ * breedte / 2;
    const double midden_y = boven_ + eenheid_ * hoogte / 2;
    eenheid_ *= factor;
    links_ = midden_x - eenheid_ * breedte / 2;
    boven_ = midden_y - eenheid_ * hoogte / 2;
}

void DoekZicht::zet_op(Tekenvlak& doek) const
{
    doek.zet_schaal(links_, boven_, links_ + eenheid_ * doek.breedte(), boven_ + eenheid_ * doek.hoogte());
}
