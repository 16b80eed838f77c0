#pragma once
#include <string>
#include <vector>

class KrommeToestand;
class Tekenvlak;
struct StrookMaat;
struct TekenStijl;

// Under each distinct interior knot of the knot strip, in the row of the
// multiplicities, what its multiplicity m leaves the curve: "1× C2" under
// a single knot, and beside the strip's "2×" of a stack " C1" (a curve of
// order k is C^(k-1-m) there, "—" where it may break). A label that would
// touch another one or run off the strip is left out.
struct StrookLabel {
    double x = 0, y = 0;
    std::string tekst;
};
std::vector<StrookLabel> continuiteit_labels(const Tekenvlak& strook, const KrommeToestand& kromme,
                                             const StrookMaat& maat, const TekenStijl& stijl);
void teken_continuiteit(Tekenvlak& strook, const KrommeToestand& kromme, const StrookMaat& maat,
                        const TekenStijl& stijl);
