#pragma once
#include "platform/Afbeeldingen.h"

// PDF pages and the system clipboard. The page is the program's own
// (pdf_pagina, without Qt), its drawing deflated here with Qt's zlib.
class QtAfbeeldingen : public Afbeeldingen {
public:
    std::vector<unsigned char> pdf(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied) override;
    // The image and the SVG drawing ("image/svg+xml") go on the clipboard together.
    bool naar_klembord(const std::vector<unsigned char>& png, const std::string& svg) override;
};
