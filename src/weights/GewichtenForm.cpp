#include "weights/GewichtenForm.h"

#include <algorithm>

#include "geometry/Afronding.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"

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

// The bound is the polygon's last index; it agrees with the table whenever the
// table has been sized for the polygon, and the table's own end is never passed.
// An empty table leaves the largest weight as it was, so nothing divides by a
// spare entry.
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

// Growing keeps the old weights and gives the new points weight 1; the spare
// top entry is new and 0. Shrinking keeps the weights that remain.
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

// The canvas fills the window; the repaint clears it first.
void GewichtenForm::herschaal()
{
    doek_.verplaats(0, 0, venster_.client_breedte(), venster_.client_hoogte());
    bereken_schaal();
    Doek_Paint();
}

void GewichtenForm::bereken_schaal()
{
    doekhoogte_ = naar_float(doek_.ScaleHeight());
    doekbreedte_ = naar_float(doek_.ScaleWidth());
    rand_ = naar_float(static_cast<double>(doekhoogte_) / 10);
    kolombreedte_ = naar_float(static_cast<double>(doekbreedte_) / (aantal_gewichten_ + 1.0));
    eenheid_ = naar_float((static_cast<double>(doekhoogte_) - 2.0 * rand_) / 10);
}
