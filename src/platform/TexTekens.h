#pragma once

#include <string>

// A label's text as plain pdflatex typesets it literally, with no package
// beyond TikZ: TeX's special characters escaped, the marks and letters the
// program writes (primes, superscript digits, the multiplication sign, the
// dot, the dash, accented letters) as TeX commands, and any other character
// beyond ASCII, or a broken UTF-8 byte, as "?" rather than raw bytes.
std::string tex_letterlijk(const std::string& tekst);
