/*
 * Stores the weights in a vector one entry longer than the count, and every resize or removal
 * keeps that spare at the end. The largest weight is cached: setting, removing or resizing leaves
 * it alone, so zoek_grootste_gewicht has to run afterwards.
 */
#include "weights/GewichtenTabel.h"

#include <algorithm>

double GewichtenTabel::gewicht(int index) const
{
    // The bound is the vector's size, so the spare's index passes too and yields its stored value.
    if (index < 0 || index >= static_cast<int>(gewichten_.size()))
        return 1.0;
    return gewichten_[static_cast<std::size_t>(index)];
}

void GewichtenTabel::zoek_grootste_gewicht(int graad)
{
    if (aantal_gewichten_ <= 0)
        return;
    double g = gewichten_[0];
    // With graad 9 and 4 weights the search stops at index 3, short of the spare.
    const int laatste = std::min(graad, aantal_gewichten_ - 1);
    for (int i = 1; i <= laatste; ++i)
        if (gewichten_[static_cast<std::size_t>(i)] > g)
            g = gewichten_[static_cast<std::size_t>(i)];
    grootste_gewicht_ = g;
}

void GewichtenTabel::zet_gewichten(int index, double gewicht)
{
    if (index < 0 || index >= static_cast<int>(gewichten_.size()))
        return;
    gewichten_[static_cast<std::size_t>(index)] = gewicht;
}

void GewichtenTabel::dimensioneer_gewichten(int aantal_gew)
{
    if (aantal_gew < 0)
        aantal_gew = 0;
    gewichten_.resize(static_cast<std::size_t>(aantal_gew) + 1, 0.0);
    // Growing from 2 to 4 sets entries 2 and 3, so the old spare becomes a real weight of 1.
    for (int i = aantal_gewichten_; i <= aantal_gew - 1; ++i)
        gewichten_[static_cast<std::size_t>(i)] = 1.0;
    aantal_gewichten_ = aantal_gew;
}

void GewichtenTabel::verwijder(int index)
{
    if (index < 0 || index >= aantal_gewichten_)
        return;
    gewichten_.erase(gewichten_.begin() + index);
    aantal_gewichten_ -= 1;
}

void GewichtenTabel::zet_niet_rationeel()
{
    for (int i = 0; i < aantal_gewichten_; ++i)
        gewichten_[static_cast<std::size_t>(i)] = 1.0;
    grootste_gewicht_ = 1;
}

bool GewichtenTabel::niet_rationeel() const
{
    // The cached maximum counts too; an empty table depends on it alone.
    return grootste_gewicht_ == 1 &&
           std::all_of(gewichten_.begin(), gewichten_.begin() + aantal_gewichten_, [](double w) { return w == 1; });
}

std::vector<double> GewichtenTabel::gewichten() const
{
    return {gewichten_.begin(), gewichten_.begin() + aantal_gewichten_};
}
