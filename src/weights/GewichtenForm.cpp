/*
 * Derives the measures of the weights canvas from its present size and repaints it after a resize
 * or a reset of the weights. Drawing uses the stored measures, so a new size is measured before
 * the repaint.
 */
#include "weights/GewichtenForm.h"

#include "geometry/Afronding.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"

GewichtenForm::GewichtenForm(GewichtenTabel& tabel, const TekenStijl& stijl, Tekenvlak& doek, Venster& venster)
    : tabel_(tabel), stijl_(stijl), doek_(doek), venster_(venster)
{
    bereken_schaal();
}

void GewichtenForm::zet_niet_rationeel()
{
    tabel_.zet_niet_rationeel();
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
    // The extra column keeps the divisor at 1 for an empty table.
    kolombreedte_ = naar_float(static_cast<double>(doekbreedte_) / (aantal_gewichten() + 1.0));
    // A canvas 1000 high gets a margin of 100 and ten steps of 80, from 100 down to 900.
    eenheid_ = naar_float((static_cast<double>(doekhoogte_) - 2.0 * rand_) / 10);
}
