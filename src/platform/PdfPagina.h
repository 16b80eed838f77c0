#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Tekenvlak.h"

class OpnameTekenvlak;

// A PDF 1.4 file of one page the size of the window area gebied (twips;
// the page in points, 20 twips a point), showing the boxes where they lie
// in the window, the first at the bottom, each with what was drawn on it
// since it was last cleared (see PdfInhoud). Empty for an area without
// size. The program writes it itself, without the window system.
//
// inpakken, when given, deflates the page's drawing: it gives the zlib
// stream of its input, or false to leave it as it is.
using PdfInpakker = std::function<bool(const std::string& in, std::string& uit)>;
std::string pdf_pagina(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied,
                       const PdfInpakker& inpakken = {});
