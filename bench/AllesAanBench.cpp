// Every interaction a user meets with every view on (alles_aan: the blending
// panel, the Bezier points and polar forms, de Boor's triangle, the weights
// window, a colouring, the basis-function window, the previous curve, the
// derivatives, the curvature comb and the weight disks, at the finest
// detail, beside the knot strip): the rows "Ordegrens/AllesAan...", each
// timed once after its set-up. What the program's limits (Grenzen) are
// chosen by, on two cores (taskset -c 0,1).
#include <benchmark/benchmark.h>

#include "Grenshandelingen.h"
#include "analyse/Interpolatie.h"
#include "platform/Muis.h"

namespace {

using namespace grens;

void menu(BankEditor& e, Menu m) { e.t().kies_menu(m); }

// Each action after every view went on and the action's own set-up.
Handeling aan(const char* naam, std::function<void(BankEditor&)> opzet, std::function<void(BankEditor&)> actie)
{
    return {naam,
            [opzet](BankEditor& e) {
                alles_aan(e);
                opzet(e);
            },
            std::move(actie)};
}

void strook_beweeg(BankEditor& e)
{
    const float x = static_cast<float>(e.Knopen.ScaleWidth() / 2);
    e.t().Knopen_MouseMove(muis::rechts, x + static_cast<float>(e.Knopen.ScaleWidth() / 400), 0);
}
void gewicht_beweeg(BankEditor& e)
{
    GewichtenForm& g = e.t().gewichten();
    const int i = g.aantal_gewichten() / 2;
    const float x = g.heeft_plaats(i) ? g.positie_gewicht(i).X : 3000.0f;
    e.t().gewichten_MouseMove(muis::rechts, x, 1800);
}
void basis_zweef(BankEditor& e)
{
    e.t().basis_MouseMove(muis::geen, static_cast<float>(e.basis.ScaleLeft() + e.basis.ScaleWidth() / 3),
                          static_cast<float>(e.basis.ScaleTop() + e.basis.ScaleHeight() / 2));
}
// The curve through the control points as data points, and the repaint that
// follows: what a click of "Interpo&leren" costs when that many points are in.
void interpoleer(BankEditor& e)
{
    const coordinaten& c = e.t().kromme().c;
    const analyse::Interpolant uit =
        analyse::interpoleer(c.alle_punten(), c.orde, analyse::Parametrisatie::koordlengte);
    benchmark::DoNotOptimize(uit.kromme);
    e.t().Doek_Paint();
}

const std::vector<Handeling>& handelingen()
{
    static const std::vector<Handeling> lijst = {
        aan("AllesAanOpenen", niets, [](BankEditor& e) { e.t().open_bestand((e.map() / "bank.tvk").string()); }),
        aan("AllesAanHerteken", niets, herteken),
        aan("AllesAanZweven", niets, zweef),
        aan("AllesAanSleep", rechts_druk, rechts_beweeg),
        aan(
            "AllesAanSleepLos",
            [](BankEditor& e) {
                rechts_druk(e);
                rechts_beweeg(e);
            },
            [](BankEditor& e) {
                const Punt p = midden(e);
                e.t().Doek_MouseUp(muis::rechts, p.X, p.Y);
            }),
        aan("AllesAanStrookSleep", strook_druk, strook_beweeg),
        aan("AllesAanStrookLos", niets, strook_los),
        aan("AllesAanGewichtSleep", gewicht_slepen, gewicht_beweeg),
        aan("AllesAanInvoegklik", niets, invoeg_klik),
        aan("AllesAanHelft", niets, [](BankEditor& e) { menu(e, Menu::mntBewerkenSplineHelft); }),
        aan("AllesAanOrdeVerhogen", niets, [](BankEditor& e) { menu(e, Menu::mntBewerkenOrdeVerhogen); }),
        aan("AllesAanWavelet", niets, [](BankEditor& e) { menu(e, Menu::mntBewerkenWavelet); }),
        aan("AllesAanUndo", strook_los, [](BankEditor& e) { menu(e, Menu::mntBewerkenUndo); }),
        aan(
            "AllesAanRedo",
            [](BankEditor& e) {
                strook_los(e);
                menu(e, Menu::mntBewerkenUndo);
            },
            [](BankEditor& e) { menu(e, Menu::mntBewerkenRedo); }),
        aan("AllesAanOpslaan", niets,
            [](BankEditor& e) {
                e.dialogen().op_te_slaan.push_back((e.map() / "bewaard.tvk").string());
                menu(e, Menu::mntBestandOpslaan);
            }),
        aan("AllesAanExportPng", niets, [](BankEditor& e) { exporteer(e, "beeld.png"); }),
        aan("AllesAanExportSvg", niets, [](BankEditor& e) { exporteer(e, "beeld.svg"); }),
        aan("AllesAanExportPdf", niets, [](BankEditor& e) { exporteer(e, "beeld.pdf"); }),
        aan("AllesAanExportTikz", niets, [](BankEditor& e) { exporteer(e, "beeld.tex"); }),
        aan("AllesAanBasisHerteken", niets, [](BankEditor& e) { e.t().basis_Paint(); }),
        aan("AllesAanBasisZweven", niets, basis_zweef),
        aan("AllesAanDeBoorStap", niets, [](BankEditor& e) { menu(e, Menu::mntBeeldDeBoorTerug); }),
        aan("AllesAanInterpolatie", niets, interpoleer),
    };
    return lijst;
}

[[maybe_unused]] const bool geregistreerd = registreer(handelingen());

}  // namespace
