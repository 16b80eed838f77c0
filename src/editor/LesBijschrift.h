#pragma once
#include <string>

#include "platform/Omvang.h"

class Tekenvlak;
struct TekenStijl;

// The caption of a lesson step in large letters across the top of the
// canvas, on a patch of the canvas colour, wrapped at the words to fit
// breedte twips from the left edge. Returns the part of the canvas it
// covers, in twips from the canvas's top-left corner (empty when nothing shows).
Omvang teken_bijschrift(Tekenvlak& doek, const TekenStijl& stijl, const std::string& tekst, double breedte);
