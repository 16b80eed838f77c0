// The canvas: adding, moving and picking with the mouse, and the repaint.
#include "bezier/Beeld.h"
#include "blossom/BlossomFunctie.h"
#include "editor/Tolvane.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Tekenvlak.h"
#include "storage/Opslag.h"
#include "weights/GewichtenForm.h"

namespace {
constexpr int links = 1;
constexpr int rechts = 2;
}  // namespace

void Tolvane::Doek_MouseDown(int knop, float X, float Y)
{
    if (knop == links) {
        Punt p(X, Y);
        if (segmentenstat_)
            kies_controlepunt(X, Y);
        else if (controlestat_) {
            if (kromme_getekend())
                kies_segment(b->zoek_twaarde(p));
        }
        else if (segment) {
            if (c->kromme_bepaald() && b->maak_spline(b->zoek_twaarde(p)))
                ops->save();
        } else
            c->toevoegen(p);
        Doek_Paint();
        toon_knopenvector();
    } else if (knop == rechts) {
        // A drag needs a point to move: on an empty polygon the press is ignored.
        if (c->graad() < 0)
            return;
        oude_stap_ = b->stap;
        if (vec->openuniform)
            b->stap = sleepdetail_ ? b->stap * 3 : 1.0f;
        else if (!sleepdetail_)
            b->stap = 0.25f;
        index = c->zoek_punt(X, Y);
        slepen_ = true;
    }
}

void Tolvane::Doek_MouseMove(int knop, float X, float Y)
{
    // Only a right drag changes the curve; every move updates the status
    // bar, and with "de Boor" on the triangle follows the mouse.
    const bool sleept = knop == rechts && slepen_ && index <= c->graad();
    if (sleept)
        c->zet_punt(index, Punt(X, Y));
    const bool driehoek_verschoven = volg_muis(X, Y);
    if (sleept || driehoek_verschoven)
        Doek_Paint();
}

void Tolvane::Doek_MouseUp(int knop, float X, float Y)
{
    if (knop != rechts || !slepen_)
        return;
    slepen_ = false;
    if (index <= c->graad())
        c->zet_punt(index, Punt(X, Y));
    ops->save();
    b->stap = static_cast<float>(oude_stap_);
    Doek_Paint();
}

void Tolvane::kies_controlepunt(float X, float Y)
{
    const int gevonden = c->zoek_punt(X, Y);
    if (gevonden < 0)  // nothing to colour on an empty polygon
        return;
    gekozen_punt_ = gevonden;
    if (kromme_getekend())
        be->kleur_segmenten(gekozen_punt_);
}

void Tolvane::kies_segment(double t)
{
    gekozen_t_ = t;
    if (kromme_getekend())
        be->kleur_controlepunten(t);
}

bool Tolvane::kromme_getekend() const { return c->orde > 0 && c->kromme_bepaald(); }

void Tolvane::teken_polygoon()
{
    for (int i = 0; i <= c->graad(); ++i) {
        if (!mengstat && !gewichtstat)
            teken_punt(i, false);
        else
            c->teken_controlepunten_in_kleur();
        if (i > 0)
            teken_lijn(c->punten(i - 1), c->punten(i), lijnkleur);
    }
}

void Tolvane::teken_overlays()
{
    if (!kromme_getekend())
        return;
    if (bezierstat_)
        be->bereken_bezier_notatie();
    if (segmentenstat_ && gekozen_punt_ <= c->graad())
        be->kleur_segmenten(gekozen_punt_);
    if (controlestat_)
        be->kleur_controlepunten(gekozen_t_);
}

void Tolvane::Doek_Paint()
{
    if (!c)
        return;
    doek().zet_achtergrond(doekkleur);
    teken_polygoon();
    zet_menus();
    zet_knoppen();
    zet_extra_menus();
    if (mengstat)
        toon_meng();
    else if (kromme_getekend())
        b->teken_spline();
    teken_overlays();
    teken_uitleg();
    toon_knopenvector();
    if (!kromme_getekend())
        statusregel_.geen_kromme();
    if (gewichtstat)
        gewichten().volg_tabel();
}
