#pragma once
#include <functional>
#include <string>
#include <vector>

#include "editor/Figuur.h"
#include "platform/Dialogen.h"

class Afbeeldingen;

// What a picture shows: its boxes on the screen (the first one's pixels are
// the PNG, with the second over them while it shows), the window area it
// covers (twips), and how to draw the boxes anew onto copies.
struct Figuurbron {
    std::vector<Figuurvlak> vlakken;
    Vak gebied;
    Figuurtekenaar teken;
};

// Gathers the picture's source once its kind is known to be one of the four.
using Figuurbronmaker = std::function<Figuurbron()>;

// "Exporteren...", the basis-function window's export and "&Kopiëren als
// afbeelding": a picture as a PNG picture, an SVG drawing, a PDF page or a
// TikZ figure, by the extension of its name, or on the clipboard; and the
// export dialog's choice, which starts at PNG.
class Beeldexport {
public:
    // Without afbeeldingen there is no PDF page and no clipboard.
    explicit Beeldexport(Afbeeldingen* afbeeldingen);

    BestandsKeuze& keuze() { return keuze_; }
    // The bytes of the picture of bron of kind soort.
    std::vector<unsigned char> figuur(Figuursoort soort, const Figuurbron& bron) const;
    // The picture written to pad, of the kind its extension names: empty on
    // success, else the Dutch reason.
    std::string exporteer(const std::string& pad, const Figuurbronmaker& bron) const;
    // The picture of bron on the clipboard, as pixels and as a drawing:
    // empty on success, else the Dutch reason.
    std::string kopieer(const Figuurbron& bron) const;

private:
    Afbeeldingen* afbeeldingen_;
    BestandsKeuze keuze_;
};
