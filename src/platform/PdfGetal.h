#pragma once
#include <string>
#include <vector>

#include "platform/Kleur.h"

// Numbers and texts as a PDF file writes them.
namespace pdf_tekst {

// A number with at most decimalen decimals and no trailing zeros ("12.5", "-3", "0").
void getal(std::string& uit, double waarde, int decimalen = 2);
// A colour as three fractions for "rg" or "RG".
void kleur(std::string& uit, Kleur k);
// A piece of a label in one of the page's two fonts: Helvetica in
// WinAnsiEncoding (which has the times sign, e acute, the middle dot) or the
// Symbol font (the primes, Greek letters). Superscript digits and the
// superscript minus that neither has are Helvetica's digits and hyphen, raised
// and smaller. A letter that no font has becomes '?'.
struct Tekstdeel {
    bool symbool = false;
    bool hoog = false;
    std::string bytes;  // as a PDF string, with its parentheses
};
std::vector<Tekstdeel> tekstdelen(const std::string& utf8);

}  // namespace pdf_tekst
