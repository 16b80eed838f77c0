#pragma once
// Twin drawings: a drag that draws over a kept layer compared with a twin
// editor that draws everything after every move.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/Punt.h"
#include "platform/OpnameTekenvlak.h"

namespace tweeling {

// What an operation draws, to a thousandth of a unit.
using Vorm = std::tuple<int, long, long, long, long, Kleur, int, Kleur, bool>;
// The lines and circles drawn since the box was last cleared.
std::set<Vorm> vormen(const OpnameTekenvlak& doek);
// The same lines and circles, a line's ends a rounding apart where the
// other drawing joins it (gtest failures naming wat otherwise).
void zelfde_tekening(const std::set<Vorm>& snel, const std::set<Vorm>& heel, const std::string& wat);

// The labels and the lesson's caption, which lie over everything in the
// order they are drawn: the same texts and boxes at the same places.
using Bovenop = std::tuple<int, std::string, long, long, long, long, Kleur>;
std::vector<Bovenop> bovenop(const OpnameTekenvlak& doek);

// n control points in a zigzag across the canvas.
std::vector<Punt> zigzag(int n);

}  // namespace tweeling
