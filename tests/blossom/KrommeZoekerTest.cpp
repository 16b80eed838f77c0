// The pick keeps its samples while the curve stays as it is, and takes them
// from the drawing's fast curve points. Its samples and the parameter it
// picks must be, to the bit, those of the pick that takes every sample from
// the blossom table of its own call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "blossom/KrommeZoeker.h"
#include "geometry/Afronding.h"
#include "geometry/Mat.h"
#include "support/BenaderingsProef.h"

namespace {

bool zelfde(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool zelfde(const Punt& a, const Punt& b)
{
    return std::memcmp(&a.X, &b.X, sizeof a.X) == 0 && std::memcmp(&a.Y, &b.Y, sizeof a.Y) == 0;
}

// The pick as the program makes it: S + 1 samples 1/9 apart or a little
// closer, each from the table of BlossomFunctie::blossom, the nearest sample
// and a step towards its nearer neighbour, as far as the click projects onto
// the chord between them.
class Referentiepick {
public:
    explicit Referentiepick(const ModelOpstelling& o)
    {
        const KrommeToestand& kromme = o.kromme;
        const int k = kromme.c.orde;
        const int N = kromme.vec.knopenlengte() - 2 * k + 1;
        begin_ = kromme.vec.knoop(k - 1);
        eind_ = kromme.vec.knoop(kromme.vec.knopenlengte() - k);
        const double L = eind_ - begin_;
        const int S = static_cast<int>(rond_even(L / static_cast<float>(1.0 / 9.0)) + 1);
        stap_ = L / S;
        std::vector<std::optional<Punt>> ruw;
        int seg = 0;
        for (int i = 0; i <= S; ++i) {
            const double t = i * stap_ + begin_;
            while (seg < N - 1 && t > kromme.vec.knoop(k + seg))
                ++seg;
            std::vector<double> tabel = o.b->blossom(std::vector<double>(k, t), seg + 1);
            tabel.resize(static_cast<std::size_t>(k) + 1, 0.0);
            ruw.push_back(kromme.zoek_coord(tabel.data(), seg));
        }
        std::optional<Punt> vorige;
        for (const auto& p : ruw)
            if (!vorige && p)
                vorige = p;
        for (const auto& p : ruw) {
            if (p)
                vorige = p;
            if (vorige)
                monsters.push_back(*vorige);
        }
    }

    double pick(const Punt& p) const
    {
        if (monsters.size() < 2)
            return begin_;
        const int S = static_cast<int>(monsters.size()) - 1;
        auto d = [&](int i) { return Mat::bereken_afstand(monsters[static_cast<std::size_t>(i)], p); };
        int b = 0;
        for (int i = 1; i <= S; ++i)
            if (d(i) < d(b))
                b = i;
        int a = b - 1;
        if (b == S)
            a = S - 1;
        else if (b == 0)
            a = 0, b = 1;
        else if (d(b - 1) > d(b + 1))
            a = b, b = b + 1;
        const Punt& A = monsters[static_cast<std::size_t>(a)];
        const Punt& B = monsters[static_cast<std::size_t>(b)];
        const double dAB = Mat::bereken_afstand(A, B), dB = Mat::bereken_afstand(p, B);
        const double t_dichtste = begin_ + (dB > Mat::bereken_afstand(p, A) ? a : b) * stap_;
        double t = t_dichtste;
        if (!(500.0 + dAB < dB)) {
            // The click projected onto the chord from A to B, within it.
            const double ux = static_cast<double>(B.X) - A.X, uy = static_cast<double>(B.Y) - A.Y;
            double f =
                ((static_cast<double>(p.X) - A.X) * ux + (static_cast<double>(p.Y) - A.Y) * uy) / (ux * ux + uy * uy);
            f = f < 0 ? 0 : f > 1 ? 1 : f;
            if (std::isfinite(f))
                t = begin_ + (a + f) * stap_;
        }
        return t > eind_ ? eind_ : t < begin_ ? begin_ : t;
    }

    std::vector<Punt> monsters;

private:
    double begin_ = 0, eind_ = 0, stap_ = 0;
};

// Clicks on and beside the curve, far from it, and at its samples.
std::vector<Punt> klikken(Proefkromme& p, const std::vector<Punt>& monsters)
{
    std::vector<Punt> uit;
    for (int i = 0; i < 6 && !monsters.empty(); ++i) {
        const Punt& m = monsters[static_cast<std::size_t>(p.geheel(0, static_cast<int>(monsters.size()) - 1))];
        uit.push_back(m);
        uit.emplace_back(m.X + static_cast<float>(p.geheel(-300, 300)), m.Y + static_cast<float>(p.geheel(-300, 300)));
    }
    uit.emplace_back(static_cast<float>(p.getal(-30000, 30000)), static_cast<float>(p.getal(-30000, 30000)));
    return uit;
}

// A weight that puts the weighted coefficient of one sample right on a
// rounding boundary of 32-bit floats, where only its table can decide it.
void grensgewicht(Proefkromme& p, const Referentiepick& r)
{
    const int k = p.k;
    const double begin = p.knoop(k - 1), stap = (p.knoop(p.m - k) - begin) / (r.monsters.size() - 1.0);
    const int i = p.geheel(0, static_cast<int>(r.monsters.size()) - 1);
    const double t = begin + i * stap;
    int s = 0;
    while (s < p.N - 1 && t > p.knoop(k + s))
        ++s;
    const std::vector<double> T = p.o.b->blossom(std::vector<double>(k, t), s + 1);
    const int e = p.geheel(0, k - 1);
    if (s + e <= p.n && T[static_cast<std::size_t>(e)] > 0) {
        p.w[static_cast<std::size_t>(s + e)] = p.grens() / T[static_cast<std::size_t>(e)];
        p.zet_gewichten();
    }
}

void verwacht_als_referentie(Proefkromme& p, KrommeZoeker& zoeker)
{
    const Referentiepick r(p.o);
    for (const Punt& klik : klikken(p, r.monsters)) {
        const double t = zoeker.zoek_twaarde(klik);
        ASSERT_EQ(zoeker.monsterpunten().size(), r.monsters.size());
        for (std::size_t i = 0; i < r.monsters.size(); ++i)
            ASSERT_TRUE(zelfde(zoeker.monsterpunten()[i], r.monsters[i])) << "monster " << i;
        ASSERT_TRUE(zelfde(t, r.pick(klik))) << "klik (" << klik.X << ", " << klik.Y << ")";
    }
}

// Random rational curves of orders 2 to 40 with every kind of knot vector
// (repeated and clamped knots too), some weights on a rounding boundary.
TEST(KrommeZoeker, MonstersEnParameterAlsUitDeTabellen)
{
    std::mt19937 gen(41);
    int getoetst = 0;
    for (int keer = 0; keer < 160; ++keer) {
        const int k = 2 + keer % 39;
        const auto soort = static_cast<Proefkromme::Knopen>((keer / 39 + k) % Proefkromme::soorten);
        Proefkromme p(gen, k, soort);
        if (p.knoop(p.m - k) - p.knoop(k - 1) > 60)
            continue;  // keeps the reference, O(k^3) a sample, short
        SCOPED_TRACE(::testing::Message() << "orde " << k << ", knopen " << static_cast<int>(soort));
        if (p.geheel(0, 1) == 0)
            grensgewicht(p, Referentiepick(p.o));
        KrommeZoeker zoeker(*p.o.b);
        verwacht_als_referentie(p, zoeker);
        ++getoetst;
    }
    EXPECT_GT(getoetst, 100);
}

// The samples are kept only while the curve stays the same: after every
// kind of change the pick is again that of the curve as it is then.
TEST(KrommeZoeker, MonstersVolgenElkeVerandering)
{
    std::mt19937 gen(5);
    Proefkromme p(gen, 4, Proefkromme::Knopen::Willekeurig);
    KrommeZoeker zoeker(*p.o.b);
    verwacht_als_referentie(p, zoeker);
    KrommeToestand& kromme = p.o.kromme;

    const Punt oud = kromme.c.punten(2);
    kromme.c.zet_punt(2, Punt(oud.X + 4000, oud.Y - 3000));
    verwacht_als_referentie(p, zoeker);

    p.w[3] = 7.5;
    p.zet_gewichten();
    verwacht_als_referentie(p, zoeker);

    kromme.vec.zet_knoop(p.k, (p.knoop(p.k - 1) + p.knoop(p.k)) / 2);
    verwacht_als_referentie(p, zoeker);

    kromme.zet_open_uniform();
    verwacht_als_referentie(p, zoeker);

    kromme.toevoegen(Punt(9000, 9000));
    p.w.push_back(1.0);
    verwacht_als_referentie(p, zoeker);

    kromme.zet_orde();
    verwacht_als_referentie(p, zoeker);
}

// Beside a steep or a flat line the click is projected onto the chord: one
// coordinate alone gave 0.70 for a click 20 twips right of the middle of a
// steep line, and the end of the domain for 300 twips.
TEST(KrommeZoeker, NaastEenSteileOfVlakkeKoordeTeltDeLoodrechteProjectie)
{
    struct Geval {
        const char* naam;
        Punt van, tot;  // the two points of a line of order 2
        float dx, dy;   // the click, from the middle of the line
    };
    const Geval gevallen[] = {
        {"steep, 20 right", {0, 0}, {100, 10000}, 20, 0},
        {"steep, 300 right", {0, 0}, {100, 10000}, 300, 0},
        {"steep, 300 left", {0, 0}, {100, 10000}, -300, 0},
        {"steep downwards, 300 right", {0, 10000}, {100, 0}, 300, 0},
        {"flat, 300 above", {0, 0}, {10000, 100}, 0, 300},
        {"flat, 20 below", {10000, 100}, {0, 0}, 0, -20},
        {"slanted, on the perpendicular", {0, 0}, {4000, 3000}, -300, 400},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ModelOpstelling o;
        o.zet_kromme({g.van, g.tot}, 2);
        const double begin = o.vec->knoop(1), eind = o.vec->knoop(2);
        const Punt midden((g.van.X + g.tot.X) / 2, (g.van.Y + g.tot.Y) / 2);
        const double t = o.zoek_twaarde(Punt(midden.X + g.dx, midden.Y + g.dy));
        // The foot of the perpendicular from the click, as a parameter of the line.
        const double ux = g.tot.X - g.van.X, uy = g.tot.Y - g.van.Y;
        const double u = ((midden.X + g.dx - g.van.X) * ux + (midden.Y + g.dy - g.van.Y) * uy) / (ux * ux + uy * uy);
        EXPECT_NEAR((t - begin) / (eind - begin), u, 1e-4);
        EXPECT_NEAR((t - begin) / (eind - begin), 0.5, 0.01);
    }
}

}  // namespace
