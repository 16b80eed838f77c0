// Polar forms at arguments that are not all equal (the Bézier points) from
// the O(k^2) blossoms of the basis functions: every table entry within the
// stated bound of the table's, and every point that the bound makes certain
// equal, to the bit, to the point of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "blossom/BlossomPoolpunt.h"
#include "support/BenaderingsProef.h"

namespace {

bool zelfde(const Punt& a, const Punt& b)
{
    return std::memcmp(&a.X, &b.X, sizeof a.X) == 0 && std::memcmp(&a.Y, &b.Y, sizeof a.Y) == 0;
}

// Arguments in segment s = [L, R]: the Bézier pattern L ... L R ... R, values
// in between in rising order, or ends and values in between in any order.
std::vector<double> argumenten(Proefkromme& p, double L, double R)
{
    std::vector<double> v(static_cast<std::size_t>(p.k - 1));
    const int soort = p.geheel(0, 2);
    const int j = p.geheel(0, p.k - 1);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (soort == 0)
            v[i] = static_cast<int>(i) < p.k - 1 - j ? L : R;
        else if (soort == 1 || p.geheel(0, 2) == 0)
            v[i] = p.getal(L, R);
        else
            v[i] = p.geheel(0, 1) ? L : R;
    }
    if (soort == 1)
        std::sort(v.begin(), v.end());
    return v;
}

// 80 curves in the suite; TOLVANE_POOLPUNT_KROMMEN makes the run longer.
int aantal_krommen()
{
    const char* tekst = std::getenv("TOLVANE_POOLPUNT_KROMMEN");
    return tekst ? std::max(1, std::atoi(tekst)) : 80;
}

struct Uitslag {
    long benaderd = 0;
};

void toets_argumenten(Proefkromme& p, int s, const std::vector<double>& v, BlossomPoolpunt& snel, Uitslag& u)
{
    std::vector<double> tabel = p.o.b->blossom(v, s + 1);
    const Punt verwacht = p.o.b->bereken_punt(tabel, s);
    ASSERT_TRUE(zelfde(snel.punt(v.data(), s), verwacht));
    if (!p.rekenaar.benader(v.data(), s + 1))
        return;
    ++u.benaderd;
    const double* N = p.rekenaar.benadering();
    for (int e = 0; e < p.k; ++e) {
        ASSERT_GE(N[e], 0.0);
        const double grens = p.rekenaar.relatieve_fout() * N[e] + p.rekenaar.absolute_fout();
        ASSERT_LE(std::fabs(tabel[static_cast<std::size_t>(e)] - N[e]), grens) << "ingang " << e;
    }
}

TEST(BlossomPoolpunt, TabelBinnenDeGrensEnPuntAlsDatVanDeTabel)
{
    std::mt19937 gen(61);
    Uitslag u;
    long getoetst = 0;
    for (int keer = 0; keer < aantal_krommen(); ++keer) {
        const int k = 2 + keer % 39;
        const auto soort = static_cast<Proefkromme::Knopen>((keer / 39 + k) % Proefkromme::soorten);
        Proefkromme p(gen, k, soort);
        SCOPED_TRACE(::testing::Message() << "orde " << k << ", knopen " << static_cast<int>(soort));
        BlossomPoolpunt snel;
        snel.bereid_voor(p.o.kromme);
        for (int i = 0; i < 20; ++i) {
            const int s = p.geheel(0, p.N - 1);
            toets_argumenten(p, s, argumenten(p, p.knoop(k - 1 + s), p.knoop(k + s)), snel, u);
            ++getoetst;
        }
    }
    // The approximation carries nearly every polar form of a segment that is not empty.
    EXPECT_GT(u.benaderd, getoetst * 8 / 10);
}

std::vector<Punt> bezierpunten(Proefkromme& p, bool benaderen)
{
    p.o.be.zet_benaderen(benaderen);
    return p.o.be.bezierpunten();
}

// The Bézier points of curves of orders 2 to 40, with the approximation and
// from the tables alone. The uniform curves of orders 3 to 6 have
// coordinates 2 apart about 2^24, where floats are 2 apart: a point halfway
// between two control points (order 3) lies right on a rounding boundary,
// and only the table can tell how it rounds.
TEST(BlossomPoolpunt, BezierpuntenAlsUitDeTabellen)
{
    std::mt19937 gen(3);
    long grensgevallen = 0;
    for (const int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 30, 40}) {
        for (const bool grens : {false, true}) {
            if (grens && k > 6)
                continue;
            Proefkromme p(
                gen, k,
                grens ? Proefkromme::Knopen::Uniform : static_cast<Proefkromme::Knopen>(k % Proefkromme::soorten));
            if (grens)
                for (int i = 0; i <= p.n; ++i)
                    p.o.c->zet_punt(i, Punt(16777216.0f + 2.0f * static_cast<float>(p.geheel(0, 3)),
                                            static_cast<float>(p.geheel(-9000, 9000))));
            SCOPED_TRACE(::testing::Message() << "orde " << k << (grens ? ", op de grens" : ""));
            const std::vector<Punt> snel = bezierpunten(p, true), tabel = bezierpunten(p, false);
            ASSERT_EQ(snel.size(), tabel.size());
            for (std::size_t i = 0; i < snel.size(); ++i)
                ASSERT_TRUE(zelfde(snel[i], tabel[i])) << "punt " << i;
            if (grens) {
                BlossomPoolpunt poolpunt;
                poolpunt.bereid_voor(p.o.kromme);
                for (int s = 0; s < p.N; ++s) {
                    const std::vector<double> links(static_cast<std::size_t>(k - 1), p.knoop(k - 1 + s));
                    poolpunt.punt(links.data(), s);
                }
                grensgevallen += poolpunt.uit_tabel();
            }
        }
    }
    EXPECT_GT(grensgevallen, 0);
}

}  // namespace
