// The knot strip after "&Nieuw": its layout follows the strip as it is shown,
// whatever way the curve got its order (today's bug: a hidden strip has no
// width, and a layout taken from it ran 2000 units backwards).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/Muis.h"
#include "support/EditorOpstelling.h"

namespace fs = std::filesystem;

namespace {

using Soort = OpnameTekenvlak::Soort;

struct Geval {
    const char* naam;
    std::function<void(EditorOpstelling&)> maak_kromme;
};

void zes_punten_orde_vier(EditorOpstelling& o)
{
    for (int i = 0; i < 6; ++i)
        o.klik(1000.0f + 1200 * i, 2000.0f + 1500 * (i % 2));
    o.dialogen.getallen.push_back(std::vector<double>{4});
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen));
    ASSERT_EQ(o.t().kromme().c.orde, 4);
}

void open_bestand(EditorOpstelling& o)
{
    o.dialogen.te_openen.push_back((fs::path(TOLVANE_FIXTURES) / "vier_punten_orde3.tvk").string());
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandOpenen));
    ASSERT_EQ(o.t().kromme().c.orde, 3);
}

// F5 until the strip is on (the editor starts with it on; it shows once there is an order).
void toon_strook(EditorOpstelling& o)
{
    if (!o.t().knopenstat()) {
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldKnopenVector));
    }
    ASSERT_TRUE(o.t().knopenstat());
    o.t().Doek_Paint();
}

// The knots of the strip as drawn: the x of every knot ball, left to right.
std::vector<double> getekende_knopen(const OpnameTekenvlak& strook)
{
    std::vector<double> x;
    for (const auto& c : strook.na_laatste_wis(Soort::Cirkel))
        x.push_back(c.x1);
    std::sort(x.begin(), x.end());
    return x;
}

TEST(StrookNaNieuw, DeStrookVolgtHaarBreedteEnEenKnoopGaatMetDeMuisMee)
{
    const Geval gevallen[] = {
        {"6 points, order 4 chosen", zes_punten_orde_vier},
        {"a curve opened", open_bestand},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EditorOpstelling o;
        o.start();
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandNieuw));
        ASSERT_NO_FATAL_FAILURE(g.maak_kromme(o));
        toon_strook(o);

        const KnoopVector& vec = o.t().kromme().vec;
        const std::vector<double> x = getekende_knopen(o.Knopen);
        const int m = vec.knopenlengte();
        ASSERT_EQ(static_cast<int>(x.size()), m);
        const double breedte = o.Knopen.breedte();
        ASSERT_GT(breedte, 4000);
        EXPECT_NEAR(x.front(), 1000, 1) << "half the step from the left";
        EXPECT_NEAR(x.back(), breedte - 1000, 1) << "half the step from the right";
        // Every knot where its value puts it, the first at the left.
        const double t0 = vec.knoop(0), tl = vec.knoop(m - 1);
        for (int i = 0; i < m; ++i)
            EXPECT_NEAR(x[static_cast<std::size_t>(i)],
                        x.front() + (vec.knoop(i) - t0) / (tl - t0) * (x.back() - x.front()), 1)
                << "knot " << i;

        // A knot inside dragged to the right, from where it is drawn.
        const int index = vec.knopenlengte() / 2;
        const double voor = vec.knoop(index);
        const auto i = static_cast<std::size_t>(index);
        const float van = static_cast<float>(x[i]);
        const float naar = van + static_cast<float>((x[i + 1] - van) / 2);
        o.t().Knopen_MouseDown(muis::rechts, van, 700);
        o.t().Knopen_MouseMove(muis::rechts, naar, 700);
        o.t().Knopen_MouseUp(muis::rechts, naar, 700);
        EXPECT_GT(vec.knoop(index), voor) << "a knot dragged right moves right";
        EXPECT_LT(vec.knoop(index), vec.knoop(index + 1));
    }
}

// A window narrower than the margins: the line still runs left to right on the strip.
TEST(StrookNaNieuw, OpEenSmalleStrookLooptDeLijnNietAchteruit)
{
    EditorOpstelling o;
    o.start();
    o.venster.client_b = 1500;  // a hundred pixels
    o.t().Form_Resize();
    ASSERT_NO_FATAL_FAILURE(zes_punten_orde_vier(o));
    toon_strook(o);
    const std::vector<double> x = getekende_knopen(o.Knopen);
    ASSERT_GE(x.size(), 2u);
    EXPECT_GE(x.front(), 0);
    EXPECT_LE(x.back(), o.Knopen.breedte());
    EXPECT_LT(x.front(), x.back());
    EXPECT_NEAR(x.front() + x.back(), o.Knopen.breedte(), 1) << "margins alike at both ends";
}

}  // namespace
