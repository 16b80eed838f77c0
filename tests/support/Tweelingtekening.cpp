/*
 * Reduces recorded drawings to comparable values and checks that two of them show the same
 * picture. Lines and circles become a set, because their order and repeats do not count; texts and
 * rectangles become a list, because their order does. Coordinates are rounded to whole thousandths
 * first, so that floating-point noise rarely matters and the shapes can be sorted and compared as
 * integers.
 */
#include "support/Tweelingtekening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tweeling {

using Soort = OpnameTekenvlak::Soort;

namespace {

long duizendste(double v) { return std::lround(v * 1000); }

// A line may begin or end where the other drawing joins it, a rounding apart.
bool bijna_in(const Vorm& v, const std::set<Vorm>& in)
{
    // The exact lookup settles most shapes cheaply; only a miss costs a walk over the whole set.
    if (in.count(v))
        return true;
    for (const Vorm& w : in) {
        // A near match asks for the same kind and colour only; line width and fill are not
        // compared here.
        if (std::get<0>(w) != std::get<0>(v) || std::get<5>(w) != std::get<5>(v))
            continue;
        // Each coordinate may differ by 2 thousandths: 1000 matches 1002 but not 1003. The ends
        // are compared in the order drawn, so a reversed line is no match.
        if (std::abs(std::get<1>(w) - std::get<1>(v)) <= 2 && std::abs(std::get<2>(w) - std::get<2>(v)) <= 2 &&
            std::abs(std::get<3>(w) - std::get<3>(v)) <= 2 && std::abs(std::get<4>(w) - std::get<4>(v)) <= 2)
            return true;
    }
    return false;
}

}  // namespace

std::set<Vorm> vormen(const OpnameTekenvlak& doek)
{
    std::set<Vorm> uit;
    for (Soort soort : {Soort::Lijn, Soort::Cirkel})
        for (const OpnameTekenvlak::Opname& o : doek.na_laatste_wis(soort))
            uit.emplace(static_cast<int>(soort), duizendste(o.x1), duizendste(o.y1), duizendste(o.x2), duizendste(o.y2),
                        o.kleur, o.lijndikte, o.vulkleur, o.vol);
    return uit;
}

// Checks both directions, as one alone would miss either lacking or surplus shapes. EXPECT lets
// both counts be reported in one run.
void zelfde_tekening(const std::set<Vorm>& snel, const std::set<Vorm>& heel, const std::string& wat)
{
    int ontbreekt = 0, te_veel = 0;
    for (const Vorm& v : heel)
        ontbreekt += !bijna_in(v, snel);
    for (const Vorm& v : snel)
        te_veel += !bijna_in(v, heel);
    EXPECT_EQ(ontbreekt, 0) << wat << ": lijnen of cirkels van de hele tekening ontbreken";
    EXPECT_EQ(te_veel, 0) << wat << ": lijnen of cirkels die de hele tekening niet heeft";
}

std::vector<Bovenop> bovenop(const OpnameTekenvlak& doek)
{
    std::vector<Bovenop> uit;
    // All texts come before all rectangles in the list, so the order between a text and a
    // rectangle is not compared.
    for (Soort soort : {Soort::Tekst, Soort::Rechthoek})
        for (const OpnameTekenvlak::Opname& o : doek.na_laatste_wis(soort))
            uit.emplace_back(static_cast<int>(soort), o.tekst, duizendste(o.x1), duizendste(o.y1), duizendste(o.x2),
                             duizendste(o.y2), o.kleur);
    return uit;
}

std::vector<Punt> zigzag(int n)
{
    std::vector<Punt> p;
    // The first points are (600, 3500), (1050, 1500) and (1500, 3500); n of 0 or less gives none.
    for (int i = 0; i < n; ++i)
        p.emplace_back(600.0f + 450.0f * static_cast<float>(i), i % 2 ? 1500.0f : 3500.0f);
    return p;
}

}  // namespace tweeling
