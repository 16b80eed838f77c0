#pragma once
#include <string>
#include <vector>

#include "platform/Tekenvlak.h"

class OpnameTekenvlak;

// What the window system does with pictures: a PDF page drawn from recorded
// boxes (the program writes the page, pdf_pagina; the window system deflates
// it), and the clipboard. A Qt implementation makes them; tests use a fake,
// and without one the program says that it cannot.
class Afbeeldingen {
public:
    virtual ~Afbeeldingen() = default;
    // One PDF page the size of the window area gebied (twips), showing the
    // boxes where they lie in the window, the first at the bottom, each
    // with what was drawn on it since it was last cleared. Empty when no
    // PDF can be made.
    virtual std::vector<unsigned char> pdf(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied) = 0;
    // A picture on the clipboard, as an image (the PNG bytes) and as an SVG
    // drawing; false when there is no clipboard to put it on.
    virtual bool naar_klembord(const std::vector<unsigned char>& png, const std::string& svg) = 0;
};
