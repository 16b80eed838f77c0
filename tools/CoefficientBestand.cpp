/*
 * Turns a matrix into fixed-width text and writes it to disk. tekst builds the rows from veld,
 * which pads the result of getaltekst; that one picks the shortest fitting text from kandidaten.
 * schrijf only adds the file name and leaves the writing to schrijf_tekst.
 */
#include "tools/CoefficientBestand.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "wavelet/GetalVelden.h"

namespace {

// One less than the field, so that at least one blank separates two numbers.
constexpr std::size_t maximale_tekst = wavelet_veldbreedte - 1;

// Drops trailing zeros after a decimal point, and the point if nothing follows.
std::string zonder_nullen(std::string s)
{
    if (s.find('.') == std::string::npos)
        return s;
    // The point found above stops this loop, so zeros before it survive: "2.500" becomes "2.5" and
    // "3.000" becomes "3".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string met_exponent(const std::string& mantisse, int exponent)
{
    if (exponent == 0)
        return mantisse;
    // No plus sign and no leading zeros: "1.5E3", "-2.25E-7".
    return mantisse + "E" + std::to_string(exponent);
}

// x rounded to `cijfers` significant digits: the mantissa "d.ddd" and its exponent.
std::pair<std::string, int> wetenschappelijk(double x, int cijfers)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", cijfers - 1, x);
    const std::string s = buffer;
    const std::size_t e = s.find('E');
    return {s.substr(0, e), std::atoi(s.c_str() + e + 1)};
}

// The candidate texts for x with `cijfers` significant digits: fixed point,
// d.ddd E e, and ddd E e (a whole mantissa, the shortest for tiny negatives).
std::vector<std::string> kandidaten(double x, int cijfers)
{
    const auto [mantisse, exponent] = wetenschappelijk(x, cijfers);
    std::vector<std::string> uit;
    // Decimals needed in fixed point: 0.012345 in 5 digits has exponent -2, so 5 - 1 + 2 = 6. A
    // negative count means more whole digits than were asked for, and the fixed form is left out.
    const int decimalen = cijfers - 1 - exponent;
    if (decimalen >= 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimalen, x);
        uit.push_back(zonder_nullen(buffer));
    }
    uit.push_back(met_exponent(zonder_nullen(mantisse), exponent));
    std::string heel = mantisse;
    if (const std::size_t punt = heel.find('.'); punt != std::string::npos)
        heel.erase(punt, 1);
    // Removing the point shifts the exponent by the digits behind it: 1.234E-5 becomes 1234E-8.
    uit.push_back(met_exponent(heel, exponent - (cijfers - 1)));
    return uit;
}

}  // namespace

std::string CoefficientBestand::naam(int niveau, int orde)
{
    return "a." + std::to_string(niveau) + "." + std::to_string(orde);
}

std::string CoefficientBestand::wavelet_naam(int niveau, int orde)
{
    return "q." + std::to_string(niveau) + "." + std::to_string(orde);
}

std::string CoefficientBestand::getaltekst(double x)
{
    // Written as a negation so that NaN gives "0" too.
    if (!(std::fabs(x) >= nulgrens))
        return "0";
    // The first digit count with a fitting text wins, so no more precision is dropped than needed:
    // 1/3 ends at 13 digits as "0.3333333333333", exactly 15 characters.
    for (int cijfers = 17; cijfers > 1; --cijfers) {
        std::string beste;
        for (const std::string& k : kandidaten(x, cijfers))
            if (k.size() <= maximale_tekst && (beste.empty() || k.size() < beste.size()))
                beste = k;
        if (!beste.empty())
            return beste;
    }
    return "0";
}

std::string CoefficientBestand::veld(double x)
{
    std::string s = getaltekst(x);
    s.resize(wavelet_veldbreedte, ' ');
    return s;
}

std::string CoefficientBestand::tekst(const WaveletMatrix::Matrix& a)
{
    std::string uit;
    for (const auto& rij : a) {
        for (const double x : rij)
            uit += veld(x);
        // The line break lies outside the field: the reader skips it while looking for the next
        // field start.
        uit += '\n';
    }
    return uit;
}

bool CoefficientBestand::schrijf(const std::filesystem::path& map, int niveau, int orde, const WaveletMatrix::Matrix& a)
{
    return schrijf_tekst(map / naam(niveau, orde), tekst(a));
}

bool CoefficientBestand::schrijf_tekst(const std::filesystem::path& pad, const std::string& inhoud)
{
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit << inhoud;
    // Closed before the test of the stream, so that a failure while flushing also gives false.
    uit.close();
    return static_cast<bool>(uit);
}
