#include "weights/GewichtenForm.h"

#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/Tekenvlak.h"

GewichtenForm::GewichtenForm(ModelOmgeving& omgeving, Tekenvlak& doek, Venster& venster)
    : omgeving_(omgeving), doek_(doek), venster_(venster)
{
    dimensioneer_gewichten(omgeving_.polygoon().graad() + 1);
    grootste_gewicht_ = 1;
    bereken_schaal();
}

double GewichtenForm::gewicht(int index) const
{
    if (index < 0 || index >= static_cast<int>(gewichten_.size()))
        return 1.0;
    return gewichten_[static_cast<std::size_t>(index)];
}

void GewichtenForm::zoek_grootste_gewicht()
{
    if (aantal_gewichten_ <= 0)
        return;
    double g = gewichten_[0];
    const int laatste = std::min(omgeving_.polygoon().graad(), aantal_gewichten_ - 1);
    for (int i = 1; i <= laatste; ++i)
        if (gewichten_[static_cast<std::size_t>(i)] > g)
            g = gewichten_[static_cast<std::size_t>(i)];
    grootste_gewicht_ = g;
}

void GewichtenForm::zet_gewichten(int index, double gewicht)
{
    if (index < 0 || index >= static_cast<int>(gewichten_.size()))
        return;
    gewichten_[static_cast<std::size_t>(index)] = gewicht;
}

void GewichtenForm::dimensioneer_gewichten(int aantal_gew)
{
    if (aantal_gew < 0)
        aantal_gew = 0;
    gewichten_.resize(static_cast<std::size_t>(aantal_gew) + 1, 0.0);
    for (int i = aantal_gewichten_; i <= aantal_gew - 1; ++i)
        gewichten_[static_cast<std::size_t>(i)] = 1.0;
    aantal_gewichten_ = aantal_gew;
}

void GewichtenForm::zet_niet_rationeel()
{
    for (int i = 0; i < aantal_gewichten_; ++i)
        gewichten_[static_cast<std::size_t>(i)] = 1.0;
    grootste_gewicht_ = 1;
    Doek_Paint();
}

void GewichtenForm::bereken_schaal()
{
    doekhoogte_ = static_cast<float>(doek_.ScaleHeight());
    doekbreedte_ = static_cast<float>(doek_.ScaleWidth());
    rand_ = doekhoogte_ / 10;
    kolombreedte_ = doekbreedte_ / static_cast<float>(aantal_gewichten_ + 1);
    eenheid_ = (doekhoogte_ - 2 * rand_) / 10;
}
