/*
 * Starts the inherited editor, then clicks the points, sets the order and shows the knot strip
 * through the same handlers and menu commands a user would reach. An orde of 0 or less leaves the
 * order unchosen.
 */
#include "support/LesOpstelling.h"

LesOpstelling::LesOpstelling(int aantal, int orde)
{
    start();
    for (int i = 0; i < aantal; ++i)
        klik(1000.f * (i + 1), i % 2 ? 3000.f : 1000.f);
    if (orde > 0)
        kies_orde(orde);
    if (!t().knopenstat())
        t().kies_menu(Menu::mntBeeldKnopenVector);
}

float LesOpstelling::strook_x(double waarde)
{
    const KnoopVector& vec = t().kromme().vec;
    const double t0 = vec.knoop(0), tl = vec.knoop(vec.knopenlengte() - 1);
    return static_cast<float>(t().strook().breedtestap / 2 + (waarde - t0) * t().strook().vectorlengte / (tl - t0));
}

void LesOpstelling::kies_orde(double orde)
{
    // The answer is queued first, because the dialog asks for it while kies_menu is running.
    dialogen.getallen.push_back(std::vector<double>{orde});
    t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen);
}
