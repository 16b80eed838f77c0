// The drawing loops take curve points and blending values from an O(k^2)
// approximation of the blossom tables wherever its rounding is certain. What
// they draw must be exactly what the tables give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/BenaderingsProef.h"
#include "platform/OpnameTekenvlak.h"
#include "support/ModelOpstelling.h"

namespace {

long aantal_monsters()
{
    const char* tekst = std::getenv("TOLVANE_BENADERING_MONSTERS");
    return tekst ? std::max(1L, std::atol(tekst)) : 8000;
}

TEST(BlossomBenadering, TabelBinnenDeGrensEnElkZekerResultaatGelijk)
{
    const BenaderingsUitslag u = toets_benadering(17, aantal_monsters());
    EXPECT_EQ(u.fouten, 0) << u.eerste_fout;
    EXPECT_LT(u.grootste_verhouding, 1.0);
    // The approximation carries the drawing: it applies to most samples and
    // decides nearly every point; on a rounding boundary it never does.
    EXPECT_GT(u.benaderd, u.monsters * 7 / 10);
    EXPECT_GT(u.zekere_punten, u.punten * 99 / 100);
    EXPECT_GT(u.zekere_waarden, u.waarden * 99 / 100);
    EXPECT_GT(u.grens_punten, 0);
    EXPECT_EQ(u.zekere_grens_punten, 0);
    EXPECT_GT(u.grens_waarden, 0);
    EXPECT_EQ(u.zekere_grens_waarden, 0);
}

using Opname = OpnameTekenvlak::Opname;

bool zelfde(const Opname& a, const Opname& b)
{
    auto bits = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return a.soort == b.soort && bits(a.x1, b.x1) && bits(a.y1, b.y1) && bits(a.x2, b.x2) && bits(a.y2, b.y2) &&
           a.kleur == b.kleur && a.lijndikte == b.lijndikte && a.vulkleur == b.vulkleur && a.vol == b.vol;
}

// The parameters at which the curve drawing samples segment s.
std::vector<double> monsters_van(const Proefkromme& p, int s, float stap)
{
    std::vector<double> uit;
    const double eind = p.knoop(p.k + s);
    for (double t = p.knoop(p.k - 1 + s); t <= eind && uit.size() < 10000; t += p.k == 2 ? stap / 20.0 : stap)
        uit.push_back(t);
    return uit;
}

// Weights that put the blending value of some drawn samples right on a
// rounding boundary of 32-bit floats, where only the table can decide it:
// table(e) x 100 x w / S = g with S the window's weighted sum.
void grensgewichten(Proefkromme& p, float stap)
{
    for (int keer = 0; keer < 6; ++keer) {
        const int s = p.geheel(0, p.N - 1);
        const std::vector<double> t = monsters_van(p, s, stap);
        if (t.empty())
            continue;
        const double u = t[static_cast<std::size_t>(p.geheel(0, static_cast<int>(t.size()) - 1))];
        p.rekenaar.bereken_gelijk(u, s + 1);
        const std::vector<double>& T = p.rekenaar.tabel();
        const int e = p.geheel(0, p.k - 1);
        double rest = 0;  // the sum without entry e
        for (int j = 0; j < p.k; ++j)
            rest += j == e ? 0.0 : p.w[static_cast<std::size_t>(s + j)] * T[static_cast<std::size_t>(j)];
        const double g = p.grens();
        const double w = g * rest / (T[static_cast<std::size_t>(e)] * (100 - g));
        if (std::isfinite(w) && w > 0)
            p.w[static_cast<std::size_t>(s + e)] = w;
        p.zet_gewichten();
    }
}

struct Tekening {
    std::vector<Opname> doek, meng;
};

Tekening teken(Proefkromme& p, bool benaderen)
{
    ModelOpstelling& o = p.o;
    o.Doek.vergeet();
    o.meng.vergeet();
    o.tekenaar.zet_benaderen(benaderen);
    MengPlot& plot = o.nieuw_plot();
    plot.zet_benaderen(benaderen);
    plot.teken_linker_virtuele_mengfuncties();
    o.tekenaar.teken_spline(o.Doek, o.stap, &plot);
    plot.teken_rechter_virtuele_mengfuncties();
    o.teken_spline_in_kleur(0, p.N);
    return {o.Doek.opnamen, o.meng.opnamen};
}

// The whole drawing of random curves of every order 2 ... 40 (the curve, its
// knot dots, a coloured stretch and the three parts of the blending plot),
// with the approximation and from the tables alone: the same to the bit.
TEST(BlossomBenadering, TekeningGelijkAanDieVanDeTabellen)
{
    std::mt19937 gen(23);
    for (int k = 2; k <= 40; ++k) {
        const auto soort = static_cast<Proefkromme::Knopen>(k % Proefkromme::soorten);
        Proefkromme p(gen, k, soort);
        // About a dozen samples in the widest knot interval.
        double breedste = 0;
        for (int i = 0; i + 1 < p.m; ++i)
            breedste = std::max(breedste, p.knoop(i + 1) - p.knoop(i));
        const float stap = static_cast<float>(breedste / p.getal(6, 14));
        p.o.stap = stap;
        grensgewichten(p, stap);
        SCOPED_TRACE(::testing::Message() << "orde " << k << ", knopen " << static_cast<int>(soort));
        const Tekening snel = teken(p, true), tabel = teken(p, false);
        for (const auto& [a, b] : {std::pair{&snel.doek, &tabel.doek}, {&snel.meng, &tabel.meng}}) {
            ASSERT_EQ(a->size(), b->size());
            for (std::size_t i = 0; i < a->size(); ++i)
                ASSERT_TRUE(zelfde((*a)[i], (*b)[i])) << "opname " << i;
        }
        EXPECT_GT(snel.doek.size(), 0u);
        EXPECT_GT(snel.meng.size(), 0u);
    }
}

}  // namespace
