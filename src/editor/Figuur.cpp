/*
 * Exports a picture by drawing it again on surfaces of the wanted format instead of converting
 * what is on screen. figuursoort_van picks the format from the file name. vectorfiguur then makes
 * one fresh surface per box, has the caller's teken draw on all of them, and turns the shown ones
 * into the bytes of one document. bewaar_figuur writes those bytes and takes an empty result as a
 * picture that could not be made.
 */
#include "editor/Figuur.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <unistd.h>

#include "platform/Afbeeldingen.h"
#include "platform/OpnameTekenvlak.h"
#include "platform/SvgTekenvlak.h"
#include "platform/TikzTekenvlak.h"
#include "storage/Bestandsschrijver.h"

std::optional<Figuursoort> figuursoort_van(const std::string& naam)
{
    // Looking for a dot or a slash in one search keeps a dot in a folder name from counting:
    // "map.v2/figuur" finds the slash and gives nothing, "map/figuur.PNG" gives png.
    const auto punt = naam.find_last_of("./");
    if (punt == std::string::npos || naam[punt] != '.')
        return std::nullopt;
    std::string extensie = naam.substr(punt + 1);
    // tolower is only defined for unsigned char values and EOF, so the lambda takes each byte as
    // unsigned.
    std::transform(extensie.begin(), extensie.end(), extensie.begin(),
                   [](unsigned char t) { return static_cast<char>(std::tolower(t)); });
    if (extensie == "png")
        return Figuursoort::png;
    if (extensie == "svg")
        return Figuursoort::svg;
    if (extensie == "pdf")
        return Figuursoort::pdf;
    if (extensie == "tex")
        return Figuursoort::tex;
    return std::nullopt;
}

namespace {

// Copies of the boxes of one surface kind, drawn on by teken.
template <class Vlak>
std::vector<std::unique_ptr<Vlak>> teken_kopieen(const std::vector<Figuurvlak>& vlakken, const Figuurtekenaar& teken)
{
    // kopieen owns the surfaces and doelen lends them out in the same order. The pointers stay
    // valid while kopieen grows, because only the unique_ptrs move.
    std::vector<std::unique_ptr<Vlak>> kopieen;
    std::vector<Tekenvlak*> doelen;
    for (const Figuurvlak& v : vlakken) {
        kopieen.push_back(std::make_unique<Vlak>());
        // bron is dereferenced unchecked, so every box must have one, a hidden box too.
        kopieen.back()->neem_over(*v.bron);
        doelen.push_back(kopieen.back().get());
    }
    // teken gets the hidden copies as well, so position i in its list is still box i.
    teken(doelen);
    return kopieen;
}

template <class Vlak>
std::vector<const Vlak*> getoonde(const std::vector<Figuurvlak>& vlakken,
                                  const std::vector<std::unique_ptr<Vlak>>& kopieen)
{
    // Pairs box and copy by index. The result only borrows, so kopieen must outlive it.
    std::vector<const Vlak*> uit;
    for (std::size_t i = 0; i < vlakken.size(); ++i)
        if (vlakken[i].getoond)
            uit.push_back(kopieen[i].get());
    return uit;
}

std::vector<unsigned char> als_bytes(const std::string& tekst) { return {tekst.begin(), tekst.end()}; }

}  // namespace

std::vector<unsigned char> vectorfiguur(Figuursoort soort, const std::vector<Figuurvlak>& vlakken, const Vak& gebied,
                                        const Figuurtekenaar& teken, Afbeeldingen* afbeeldingen)
{
    // An area with its corners reversed gets size 0, not a negative one: x1 = 100 and x2 = 40 give
    // breedte 0.
    const double breedte = std::max(0.0, gebied.x2 - gebied.x1), hoogte = std::max(0.0, gebied.y2 - gebied.y1);
    switch (soort) {
        case Figuursoort::svg: {
            const auto kopieen = teken_kopieen<SvgTekenvlak>(vlakken, teken);
            return als_bytes(SvgTekenvlak::document(getoonde(vlakken, kopieen), gebied.x1, gebied.y1, breedte, hoogte));
        }
        case Figuursoort::tex: {
            const auto kopieen = teken_kopieen<TikzTekenvlak>(vlakken, teken);
            return als_bytes(
                TikzTekenvlak::document(getoonde(vlakken, kopieen), gebied.x1, gebied.y1, breedte, hoogte));
        }
        case Figuursoort::pdf: {
            if (!afbeeldingen)
                return {};
            const auto kopieen = teken_kopieen<OpnameTekenvlak>(vlakken, teken);
            return afbeeldingen->pdf(getoonde(vlakken, kopieen), gebied);
        }
        // Falls through to the empty result, which bewaar_figuur would report as a failure.
        case Figuursoort::png:
            break;
    }
    return {};
}

std::string bewaar_figuur(const std::string& pad, const std::vector<unsigned char>& bytes)
{
    if (bytes.empty())
        return "Het beeld kan niet worden bewaard in " + pad + ".";
    const std::string reden = Bestandsschrijver::schrijf(pad, bytes, Bestandssoort::gebruiker,
                                                         [](int fd, const unsigned char* data, std::size_t aantal) {
                                                             return static_cast<long>(::write(fd, data, aantal));
                                                         });
    return reden.empty() ? std::string() : "Het beeld kan niet worden bewaard in " + pad + ": " + reden + ".";
}
