#pragma once
#include <string>

#include "platform/Kleur.h"

// Numbers and texts as a PDF file writes them.
namespace pdf_tekst {

// A number with at most decimalen decimals and no trailing zeros ("12.5", "-3", "0").
void getal(std::string& uit, double waarde, int decimalen = 2);
// A colour as three fractions for "rg" or "RG".
void kleur(std::string& uit, Kleur k);
// A UTF-8 text as a PDF string in WinAnsiEncoding, with its parentheses:
// letters outside it become '?'.
void winansi(std::string& uit, const std::string& utf8);

}  // namespace pdf_tekst
