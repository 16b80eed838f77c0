// The real part of the blending plot on a narrow panel, where most samples
// of the curve fall within half a pixel of the last one drawn: a control
// point whose support has ended runs on flat at its value at the last sample
// of its last segment (rational basis functions written in the test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

namespace {

// The last sample parameter of segment s as the drawing walk takes it.
double laatste_monster(const std::vector<double>& t, int k, int s, double stap)
{
    const double a = t[static_cast<std::size_t>(k - 1 + s)], b = t[static_cast<std::size_t>(k + s)];
    double u = a, laatste = a;
    for (;;) {
        const double volgende = u + std::max(stap, (b - a) / 10000);
        if (!(volgende > u) || !(volgende <= b))
            return laatste;
        u = laatste = volgende;
    }
}

TEST(MengPlotMonsters, DragerDieOphoudtHoudtDeWaardeVanHetLaatsteMonster)
{
    std::mt19937 gen(5);
    for (int k : {2, 3, 4}) {
        SCOPED_TRACE(::testing::Message() << "orde " << k);
        ModelOpstelling o;
        std::vector<Punt> punten;
        std::vector<double> w;
        for (int i = 0; i < 14; ++i) {
            punten.emplace_back(700.0f * i, 1000.0f * (i % 3));
            w.push_back(std::exp2(std::uniform_real_distribution<double>(-1, 1)(gen)));
        }
        o.zet_kromme(punten, k);
        o.zet_gewichten(w);
        o.stap = k == 2 ? 0.2f : 0.01f;      // a hundred samples to a knot interval
        o.meng.verplaats(0, 0, 1500, 1500);  // 100 pixels wide
        o.meng.zet_schaal(-200000, 120, 1200000, -20);
        MengPlot plot(*o.b, o.meng, o.editorvelden, o.stap);
        plot.teken_linker_virtuele_mengfuncties();
        const std::size_t links = o.meng.van_soort(OpnameTekenvlak::Soort::Lijn).size();
        o.tekenaar.teken_spline(o.Doek, o.stap, &plot);
        const auto lijnen = o.meng.van_soort(OpnameTekenvlak::Soort::Lijn);

        const int n = o.c->graad();
        const std::size_t per_stap = static_cast<std::size_t>(n) + 1;  // one line per control point
        ASSERT_GT(lijnen.size(), links);
        const std::size_t echt = lijnen.size() - links;
        ASSERT_EQ(echt % per_stap, 0u);
        const std::vector<double> t = o.knopen();
        const int N = static_cast<int>(t.size()) - 2 * k + 1;
        const double stap = k == 2 ? o.stap / 20.0 : o.stap;
        EXPECT_LT(echt / per_stap, static_cast<std::size_t>(N * (1 / stap)) / 4) << "most samples are not drawn";

        const std::vector<leerboek::Punt2> P = leerboek::als_double(o.c->alle_punten());
        for (int i = 0; i + 1 < N; ++i) {  // point i leaves the window after segment i
            const double u = laatste_monster(t, k, i, stap);
            double som = 0;
            for (int j = i; j <= i + k - 1; ++j)
                som += w[static_cast<std::size_t>(j)] * leerboek::basis(t, k, j, k - 1 + i, u);
            const double verwacht = 100 * w[static_cast<std::size_t>(i)] * leerboek::basis(t, k, i, k - 1 + i, u) / som;
            EXPECT_NEAR(lijnen[lijnen.size() - per_stap + static_cast<std::size_t>(i)].y2, verwacht, 1e-3)
                << "punt " << i;
        }
    }
}

}  // namespace
