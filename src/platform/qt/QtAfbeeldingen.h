#pragma once
#include "platform/Afbeeldingen.h"

// PDF pages through Qt's PDF writer and the system clipboard.
//
// The page has the size of the area in points (a twip is 1/20 point, and
// the page size is whole points, as the PDF writer makes it); the painter
// works in twips. Each box is clipped to its place and filled with its
// background; lines drawn one after another in the same colour and width,
// each beginning where the one before ended, become one path with round
// joins; circles are paths too, labels text in the PDF's own font, and
// rectangles filled with their opacity.
class QtAfbeeldingen : public Afbeeldingen {
public:
    std::vector<unsigned char> pdf(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied) override;
    // The image and the SVG drawing ("image/svg+xml") go on the clipboard together.
    bool naar_klembord(const std::vector<unsigned char>& png, const std::string& svg) override;
};
