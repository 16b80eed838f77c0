/*
 * Turns a picture source into bytes and passes them to a file or the clipboard. Both routes go
 * through figuur, which takes a PNG from the pixels of the boxes themselves and leaves the other
 * kinds to vectorfiguur, which gets the drawing function too.
 */
#include "editor/Beeldexport.h"

#include <optional>

#include "platform/Afbeeldingen.h"

namespace {
constexpr const char* andere_soort = "Kies een bestandsnaam die eindigt op .png, .svg, .pdf of .tex.";
}  // namespace

Beeldexport::Beeldexport(Afbeeldingen* afbeeldingen) : afbeeldingen_(afbeeldingen)
{
    keuze_.standaard_extensie = "png";
    keuze_.filter = figuurfilter;
}

std::vector<unsigned char> Beeldexport::figuur(Figuursoort soort, const Figuurbron& bron) const
{
    if (soort != Figuursoort::png)
        return vectorfiguur(soort, bron.vlakken, bron.gebied, bron.teken, afbeeldingen_);
    if (bron.vlakken.empty())
        return {};
    // The size is tested first, so a source with a single box is enough.
    const Figuurvlak* bovenop = bron.vlakken.size() > 1 && bron.vlakken[1].getoond ? &bron.vlakken[1] : nullptr;
    return bron.vlakken[0].bron->png(bovenop ? bovenop->bron : nullptr);
}

std::string Beeldexport::exporteer(const std::string& pad, const Figuurbronmaker& bron) const
{
    // The kind is settled before bron() runs, so a name with another extension costs no gathering
    // of the source.
    const std::optional<Figuursoort> soort = figuursoort_van(pad);
    if (!soort)
        return andere_soort;
    return bewaar_figuur(pad, figuur(*soort, bron()));
}

std::string Beeldexport::kopieer(const Figuurbron& bron) const
{
    const std::vector<unsigned char> png = figuur(Figuursoort::png, bron);
    const std::vector<unsigned char> svg = figuur(Figuursoort::svg, bron);
    if (png.empty() || !afbeeldingen_ || !afbeeldingen_->naar_klembord(png, std::string(svg.begin(), svg.end())))
        return "Het beeld kan niet op het klembord worden gezet.";
    return {};
}
