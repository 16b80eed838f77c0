#pragma once
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Reads the elements of the SVG text the program writes back, for tests:
// each start tag with its attributes and its depth of nesting, in document order.
namespace svg {

struct Element {
    std::string naam;
    std::map<std::string, std::string> attributen;
    int diepte = 0;     // 0 for the root
    std::string tekst;  // the text up to the next tag

    double getal(const std::string& attribuut) const { return std::stod(attributen.at(attribuut)); }
};

// Start tags (with attributes name="value"), end tags and the text between
// them; the declaration and comments are skipped.
inline std::vector<Element> lees(const std::string& tekst)
{
    std::vector<Element> uit;
    int diepte = 0;
    std::size_t i = tekst.find('<');
    auto spaties = [&](std::size_t& p) {
        while (p < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[p])))
            ++p;
    };
    auto naam_teken = [](char t) {
        return std::isalnum(static_cast<unsigned char>(t)) || t == '-' || t == ':' || t == '_';
    };
    while (i != std::string::npos && i + 1 < tekst.size()) {
        std::size_t p = i + 1;
        if (tekst[p] == '?' || tekst[p] == '!') {  // declaration or comment
            i = tekst.find('<', tekst.find('>', p));
            continue;
        }
        const bool einde = tekst[p] == '/';
        if (einde)
            ++p;
        Element e;
        while (p < tekst.size() && naam_teken(tekst[p]))
            e.naam += tekst[p++];
        spaties(p);
        while (p < tekst.size() && naam_teken(tekst[p])) {
            std::string naam;
            while (p < tekst.size() && naam_teken(tekst[p]))
                naam += tekst[p++];
            if (tekst.compare(p, 2, "=\"") != 0)
                return uit;  // not what the program writes
            const std::size_t slot = tekst.find('"', p + 2);
            e.attributen[naam] = tekst.substr(p + 2, slot - p - 2);
            p = slot + 1;
            spaties(p);
        }
        const bool leeg = tekst.compare(p, 2, "/>") == 0;
        const std::size_t sluit = tekst.find('>', p);
        const std::size_t volgende = tekst.find('<', sluit);
        if (einde) {
            --diepte;
        } else {
            e.diepte = diepte;
            e.tekst = tekst.substr(sluit + 1, volgende == std::string::npos ? std::string::npos : volgende - sluit - 1);
            uit.push_back(e);
            if (!leeg)
                ++diepte;
        }
        i = volgende;
    }
    return uit;
}

inline std::string lees_bestand(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The elements of one kind, in order.
inline std::vector<Element> van_soort(const std::vector<Element>& elementen, const std::string& naam)
{
    std::vector<Element> uit;
    for (const Element& e : elementen)
        if (e.naam == naam)
            uit.push_back(e);
    return uit;
}

// A straight piece of a drawn line: a <line>, or two neighbouring points of
// a <polyline>, with its stroke.
struct Lijnstuk {
    double x1, y1, x2, y2;
    std::string kleur;
    double dikte;
};

inline std::vector<Lijnstuk> lijnstukken(const std::vector<Element>& elementen)
{
    std::vector<Lijnstuk> uit;
    for (const Element& e : elementen) {
        if (e.naam != "line" && e.naam != "polyline")
            continue;
        const std::string kleur = e.attributen.at("stroke");
        const double dikte = e.getal("stroke-width");
        if (e.naam == "line") {
            uit.push_back({e.getal("x1"), e.getal("y1"), e.getal("x2"), e.getal("y2"), kleur, dikte});
            continue;
        }
        std::vector<double> getallen;
        std::string punten = e.attributen.at("points");
        for (char& t : punten)
            if (t == ',')
                t = ' ';
        std::size_t p = 0;
        while (p < punten.size()) {
            std::size_t gelezen = 0;
            getallen.push_back(std::stod(punten.substr(p), &gelezen));
            p += gelezen;
            while (p < punten.size() && punten[p] == ' ')
                ++p;
        }
        for (std::size_t i = 2; i + 1 < getallen.size(); i += 2)
            uit.push_back({getallen[i - 2], getallen[i - 1], getallen[i], getallen[i + 1], kleur, dikte});
    }
    return uit;
}

// The boxes of a document (the <svg> elements inside the root), each with
// the elements it holds.
struct Vlak {
    Element svg;
    std::vector<Element> inhoud;
};

inline std::vector<Vlak> vlakken(const std::vector<Element>& elementen)
{
    std::vector<Vlak> uit;
    for (const Element& e : elementen) {
        if (e.naam == "svg" && e.diepte == 1)
            uit.push_back({e, {}});
        else if (e.diepte > 1 && !uit.empty())
            uit.back().inhoud.push_back(e);
    }
    return uit;
}

}  // namespace svg
