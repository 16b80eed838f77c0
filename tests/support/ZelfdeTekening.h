#pragma once
// Twin tests of drawings kept as layers: what a surface shows, operation
// for operation, against what a whole drawing of the same state draws.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/OpnameTekenvlak.h"

namespace zelfde_tekening {

// What an operation puts in the picture: a surface notes its line width and
// fill with every operation, but only a circle is filled and only lines and
// circles have a width.
inline auto velden(const OpnameTekenvlak::Opname& o)
{
    using Soort = OpnameTekenvlak::Soort;
    const bool breed = o.soort == Soort::Lijn || o.soort == Soort::Cirkel, gevuld = o.soort == Soort::Cirkel;
    return std::make_tuple(o.soort, o.x1, o.y1, o.x2, o.y2, o.kleur, breed ? o.lijndikte : 0, gevuld ? o.vulkleur : 0,
                           gevuld && o.vol, o.tekst, o.tekstgrootte, o.dekking);
}

// What a surface shows: its operations from the last clearing on.
inline std::vector<OpnameTekenvlak::Opname> beeld(const OpnameTekenvlak& v)
{
    auto begin = v.opnamen.end();
    while (begin != v.opnamen.begin() && std::prev(begin)->soort != OpnameTekenvlak::Soort::Wis)
        --begin;
    if (begin != v.opnamen.begin())
        --begin;
    return {begin, v.opnamen.end()};
}

inline void vergelijk(const std::vector<OpnameTekenvlak::Opname>& snel,
                      const std::vector<OpnameTekenvlak::Opname>& heel, const std::string& wat)
{
    ASSERT_EQ(snel.size(), heel.size()) << wat;
    for (std::size_t i = 0; i < snel.size(); ++i)
        ASSERT_TRUE(velden(snel[i]) == velden(heel[i])) << wat << ": operatie " << i;
}

}  // namespace zelfde_tekening
