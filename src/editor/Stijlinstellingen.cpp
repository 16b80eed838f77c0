/*
 * Copies numbered settings records into the drawing style through a table of member pointers, so
 * another int field needs only a row.
 */
#include "editor/Stijlinstellingen.h"

#include "geometry/TekenStijl.h"
#include "settings/Kleurtjes.h"

namespace {

struct Instelling {
    int record;
    int TekenStijl::*veld;
};

// The numbers skip 9, so each row names its record instead of relying on its position in the
// table.
const Instelling instellingen_velden[] = {
    {1, &TekenStijl::Datakleur},   {2, &TekenStijl::krommekleur},  {3, &TekenStijl::controlkleur},
    {4, &TekenStijl::doekkleur},   {5, &TekenStijl::lijnkleur},    {6, &TekenStijl::ControleStraal},
    {7, &TekenStijl::berngrootte}, {8, &TekenStijl::segmentkleur}, {10, &TekenStijl::Bezierkleur},
    {11, &TekenStijl::Reeel},      {12, &TekenStijl::virtueel},
};

}  // namespace

void lees_stijl(const Kleurtjes& instellingen, TekenStijl& stijl)
{
    for (const Instelling& i : instellingen_velden)
        stijl.*i.veld = instellingen.waarde(i.record);
}
