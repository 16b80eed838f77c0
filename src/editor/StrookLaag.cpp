/*
 * Decides whether the knot strip's kept picture can be shown again, be redrawn in part or must be
 * redrawn whole. The key from sleutel is first offered to herstel; when that fails, the strip is
 * drawn and bewaar or geef_door_en_bewaar stores the key, the style and the settings the drawing
 * left. A layer that could not be kept leaves an empty key, which makes the next herstel fail.
 */
#include "editor/StrookLaag.h"

#include <algorithm>

#include "editor/StrookOpname.h"

#include "curve/KrommeToestand.h"
#include "geometry/KnoopVector.h"
#include "platform/Tekenvlak.h"

std::vector<double> StrookLaag::sleutel(const Tekenvlak& strook, const StrookMaat& maat, const KrommeToestand& kromme)
{
    const KnoopVector& vec = kromme.vec;
    // The first eight values are place and scale; geef_door_en_bewaar compares just those, so
    // their number and position must match plaats_en_schaal.
    std::vector<double> uit{strook.links(),
                            strook.boven(),
                            strook.breedte(),
                            strook.hoogte(),
                            strook.ScaleLeft(),
                            strook.ScaleTop(),
                            strook.ScaleWidth(),
                            strook.ScaleHeight(),
                            static_cast<double>(strook.achtergrond()),
                            static_cast<double>(strook.lijndikte()),
                            static_cast<double>(strook.vulkleur()),
                            strook.vol_vullen() ? 1.0 : 0.0,
                            strook.tekstgrootte(),
                            maat.breedtestap,
                            maat.vectorlengte,
                            maat.hoogte,
                            static_cast<double>(kromme.c.orde),
                            static_cast<double>(kromme.c.graad()),
                            kromme.kromme_bepaald() ? 1.0 : 0.0,
                            static_cast<double>(vec.knopenlengte())};
    // Knots are compared exactly, and a NaN among them never equals itself, so such a strip is
    // drawn anew.
    for (int i = 0; i < vec.knopenlengte(); ++i)
        uit.push_back(vec.knoop(i));
    return uit;
}

bool StrookLaag::herstel(Tekenvlak& strook, const std::vector<double>& sleutel, const TekenStijl& stijl) const
{
    // herstel_laag comes last because it changes the strip, which may happen only once key and
    // style agree.
    if (sleutel_.empty() || sleutel_ != sleutel || !(stijl_ == stijl) || !strook.herstel_laag())
        return false;
    strook.zet_lijndikte(lijndikte_);
    strook.zet_tekstgrootte(tekstgrootte_);
    return true;
}

void StrookLaag::bewaar(Tekenvlak& strook, std::vector<double> sleutel, const TekenStijl& stijl)
{
    sleutel_ = strook.bewaar_laag() ? std::move(sleutel) : std::vector<double>{};
    stijl_ = stijl;
    lijndikte_ = strook.lijndikte();
    tekstgrootte_ = strook.tekstgrootte();
}

void StrookLaag::geef_door_en_bewaar(Tekenvlak& strook, StrookOpname& opname, std::vector<double> sleutel,
                                     const TekenStijl& stijl)
{
    constexpr std::size_t plaats_en_schaal = 8;  // the first fields of the key
    // The kept key may be empty, so both sizes are tested before std::equal reads eight values
    // from each.
    const bool zelfde_plaats = sleutel_.size() >= plaats_en_schaal && sleutel.size() >= plaats_en_schaal &&
                               std::equal(sleutel.begin(), sleutel.begin() + plaats_en_schaal, sleutel_.begin());
    // Drawn in parts, the strip's kept picture is the new drawing already.
    bool bewaard = zelfde_plaats && opname.geef_verschil_door(opnamen_);
    // The whole drawing is also the way out when the partial one fails, and the layer is kept only
    // after it.
    if (!bewaard) {
        opname.geef_door();
        bewaard = strook.bewaar_laag();
    }
    // Moved only now, since the comparison above still needed the key. On failure both lists end
    // up empty, so the next call draws whole.
    sleutel_ = bewaard ? std::move(sleutel) : std::vector<double>{};
    opnamen_ = bewaard ? std::move(opname.opnamen) : std::vector<OpnameTekenvlak::Opname>{};
    stijl_ = stijl;
    lijndikte_ = strook.lijndikte();
    tekstgrootte_ = strook.tekstgrootte();
}
