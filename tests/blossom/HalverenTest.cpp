// Halving inserts the middles of all segments in one sweep. Its knots and
// points must be, to the bit, those of the insertions made one by one on
// whole vectors, as the program always made them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "blossom/VerfijndeKromme.h"
#include "geometry/KnoopVector.h"

namespace {

struct Stand {
    std::vector<double> t;
    std::vector<Homogeen> P;
    std::vector<Homogeen> Q;  // the places: the points with weight 1
};

// Boehm's insertion of one knot on whole vectors: the value raised past equal
// knots (lowered at the end of the domain), the k - 1 new points of its
// interval, the rest moved up.
std::optional<double> voeg_in_een_voor_een(Stand& s, int k, double t)
{
    const int m = static_cast<int>(s.t.size());
    const double begin = s.t[static_cast<std::size_t>(k - 1)], eind = s.t[static_cast<std::size_t>(m - k)];
    if (!(t >= begin && t <= eind))
        return std::nullopt;
    double u = KnoopVector::ingevoegde_waarde(s.t.data(), m, t);
    if (!(u < eind)) {
        double omlaag = t;
        for (int i = m - 1; i >= 0; --i)
            if (s.t[static_cast<std::size_t>(i)] == omlaag)
                omlaag -= KnoopVector::miljoenste;
        u = KnoopVector::ingevoegde_waarde(s.t.data(), m, omlaag);
    }
    if (!(u >= begin && u < eind))
        return std::nullopt;
    const int mu = static_cast<int>(std::upper_bound(s.t.begin(), s.t.end(), u) - s.t.begin()) - 1;
    for (std::vector<Homogeen>* P : {&s.P, &s.Q}) {
        std::vector<Homogeen> nieuw;
        for (int i = mu - k + 2; i <= mu; ++i) {
            const double tL = s.t[static_cast<std::size_t>(i)], tR = s.t[static_cast<std::size_t>(i + k - 1)];
            const double beta = (u - tL) / (tR - tL);
            nieuw.push_back((1 - beta) * (*P)[static_cast<std::size_t>(i - 1)] +
                            beta * (*P)[static_cast<std::size_t>(i)]);
        }
        P->erase(P->begin() + (mu - k + 2), P->begin() + mu);
        P->insert(P->begin() + (mu - k + 2), nieuw.begin(), nieuw.end());
    }
    s.t.insert(s.t.begin() + mu + 1, u);
    return u;
}

bool zelfde(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void verwacht_zelfde(const VerfijndeKromme& v, const Stand& s)
{
    ASSERT_EQ(v.knopen().size(), s.t.size());
    ASSERT_EQ(v.punten().size(), s.P.size());
    ASSERT_EQ(v.plaatsen().size(), s.Q.size());
    for (std::size_t i = 0; i < s.t.size(); ++i)
        ASSERT_TRUE(zelfde(v.knopen()[i], s.t[i])) << "knoop " << i;
    for (std::size_t i = 0; i < s.P.size(); ++i)
        for (const auto& [a, b] : {std::pair{v.punten()[i], s.P[i]}, std::pair{v.plaatsen()[i], s.Q[i]}})
            ASSERT_TRUE(zelfde(a.wx, b.wx) && zelfde(a.wy, b.wy) && zelfde(a.w, b.w)) << "punt " << i;
}

// Knots with runs, empty segments and segments narrower than a millionth,
// where the middles are raised past equal knots and no longer rise.
std::vector<double> knopen(std::mt19937& gen, int aantal, int k)
{
    std::uniform_real_distribution<double> stap(0.05, 3), klein(0, 2e-6);
    std::uniform_int_distribution<int> soort(0, 9);
    std::vector<double> t{std::uniform_real_distribution<double>(-5, 5)(gen)};
    int run = 1;
    while (static_cast<int>(t.size()) < aantal) {
        const int s = soort(gen);
        const double volgende = s == 0 && run < k - 1 ? t.back() : t.back() + (s == 1 ? klein(gen) : stap(gen));
        run = volgende == t.back() ? run + 1 : 1;
        t.push_back(volgende);
    }
    return t;
}

Stand willekeurige_stand(std::mt19937& gen, int k)
{
    const int n = k + std::uniform_int_distribution<int>(0, 30)(gen);
    Stand s{knopen(gen, n + k, k), {}, {}};
    std::uniform_real_distribution<double> xy(-2000, 11000), lw(-5, 5);
    for (int i = 0; i < n; ++i) {
        const double w = std::exp2(lw(gen));
        s.P.push_back({w * std::round(xy(gen)), w * std::round(xy(gen)), w});
        s.Q.push_back({s.P.back().wx / w, s.P.back().wy / w, 1});
    }
    return s;
}

std::vector<double> middens(const Stand& s, int k)
{
    std::vector<double> uit;
    for (std::size_t i = static_cast<std::size_t>(k) - 1; i + static_cast<std::size_t>(k) < s.t.size(); ++i)
        uit.push_back((s.t[i + 1] - s.t[i]) / 2 + s.t[i]);
    return uit;
}

TEST(Halveren, InEenVeegAlsDeInvoegingenEenVoorEen)
{
    std::mt19937 gen(99);
    for (int keer = 0; keer < 300; ++keer) {
        const int k = 2 + keer % 39;
        Stand s = willekeurige_stand(gen, k);
        if (!(s.t[static_cast<std::size_t>(k - 1)] < s.t[s.t.size() - static_cast<std::size_t>(k)]))
            continue;
        SCOPED_TRACE(::testing::Message() << "orde " << k << ", keer " << keer);
        VerfijndeKromme v(k, s.t, s.P, s.Q);
        std::vector<double> waarden = middens(s, k);
        if (keer % 5 == 0)  // and values anywhere, also knots and the domain's ends
            for (int i = 0; i < 6; ++i)
                waarden.push_back(s.t[std::uniform_int_distribution<std::size_t>(0, s.t.size() - 1)(gen)]);
        int ingevoegd = 0;
        for (const double w : waarden)
            ingevoegd += voeg_in_een_voor_een(s, k, w) ? 1 : 0;
        EXPECT_EQ(v.voeg_knopen_in(waarden), ingevoegd);
        verwacht_zelfde(v, s);
        const double los = s.t[static_cast<std::size_t>(k)];
        EXPECT_EQ(v.voeg_knoop_in(los), voeg_in_een_voor_een(s, k, los));
        verwacht_zelfde(v, s);
    }
}

}  // namespace
