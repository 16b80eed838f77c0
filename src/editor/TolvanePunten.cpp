// Control points by hand: removed with Ctrl + a right click, typed in a
// dialog after a double click, and the commands that do the same for the
// point the mouse last pointed at.
#include <algorithm>
#include <cmath>

#include "editor/DoekMaat.h"
#include "editor/Doekmodus.h"
#include "editor/Invoervragen.h"
#include "editor/Tolvane.h"
#include "geometry/Mat.h"

namespace {
// How far from its centre a control point can be pointed at, in pixels at least.
constexpr double bereik_pixels = 8;
}  // namespace

std::optional<int> Tolvane::punt_bij(const coordinaten& c, float X, float Y)
{
    const int i = c.zoek_punt(X, Y);
    if (i < 0)
        return std::nullopt;
    const DoekMaat maat(*doek_);  // only read: the kept layer of the canvas stays
    const double bereik = std::max(2.0 * stijl_.controle_straal(), bereik_pixels * std::fabs(maat.ux));
    if (!(Mat::bereken_afstand(Punt(X, Y), c.punten(i)) <= bereik))
        return std::nullopt;
    return i;
}

void Tolvane::verwijder_punt(int index)
{
    if (!kromme_.verwijder(index))
        return;
    aangewezen_.punt.reset();
    basis_.gemarkeerd.reset();
    na_verandering();
}

void Tolvane::wijzig_punt(int index)
{
    if (index < 0 || index > kromme_.c.graad())
        return;
    aangewezen_.punt = index;
    if (const auto antwoord = vraag(punt_vraag(kromme_, index)); antwoord && pas_punt_toe(kromme_, index, *antwoord))
        na_verandering();
}

// The point the mouse last pointed at; before that, the last point placed.
void Tolvane::mntBewerkenPuntWijzigen_Click()
{
    const int n = kromme_.c.graad();
    wijzig_punt(aangewezen_.punt && *aangewezen_.punt <= n ? *aangewezen_.punt : n);
}

void Tolvane::mntBewerkenPuntVerwijderen_Click()
{
    const int n = kromme_.c.graad();
    verwijder_punt(aangewezen_.punt && *aangewezen_.punt <= n ? *aangewezen_.punt : n);
}

// Over a control point the mouse points at it: for the menu's commands
// (kept) and for the basis-function window, which highlights its function
// (only while the mouse is there).
void Tolvane::volg_aanwijzing(float X, float Y)
{
    const std::optional<int> i = punt_bij(kromme_.c, X, Y);
    if (i)
        aangewezen_.punt = i;
    statusregel_.punt(i);
    basis_.gemarkeerd = i;
}

void Tolvane::Doek_DblClick(int knop, float X, float Y, int toetsen)
{
    const Muisdruk druk{knop, X, Y, toetsen};
    if (!Doekmodi::op_doek(*this, druk).dubbelklik(*this, druk))
        Doek_MouseDown(knop, X, Y, toetsen);
}
