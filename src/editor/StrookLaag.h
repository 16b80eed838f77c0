#pragma once
#include <vector>

#include "geometry/TekenStijl.h"
#include "platform/OpnameTekenvlak.h"

class KrommeToestand;
class StrookOpname;
class Tekenvlak;
struct StrookMaat;

// The knot strip keeps its last drawing as a layer: what it was drawn from,
// and the line width and text size that drawing left set. While none of
// these changed, the kept layer is the picture a new drawing would make.
class StrookLaag {
public:
    // What the strip's drawing reads: its place, scale and drawing settings,
    // its layout, the curve's order, points and knots.
    static std::vector<double> sleutel(const Tekenvlak& strook, const StrookMaat& maat, const KrommeToestand& kromme);
    // The kept layer shown again, with the settings its drawing left, when it
    // was drawn from sleutel in stijl; false when the strip must be drawn anew.
    bool herstel(Tekenvlak& strook, const std::vector<double>& sleutel, const TekenStijl& stijl) const;
    // The strip just drawn from sleutel in stijl kept as the layer (when the strip can keep one).
    void bewaar(Tekenvlak& strook, std::vector<double> sleutel, const TekenStijl& stijl);
    // The strip's drawing taken down in opname given to the strip: over the
    // kept picture only where it differs from the last one's operations while
    // the strip's place and scale are the same, else whole; then kept.
    void geef_door_en_bewaar(Tekenvlak& strook, StrookOpname& opname, std::vector<double> sleutel,
                             const TekenStijl& stijl);

private:
    std::vector<double> sleutel_;  // empty: no layer
    TekenStijl stijl_;
    int lijndikte_ = 1;
    double tekstgrootte_ = 0;
    std::vector<OpnameTekenvlak::Opname> opnamen_;  // the strip's drawing's operations
};
