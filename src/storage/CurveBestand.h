#pragma once
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "curve/Grenzen.h"
#include "geometry/Kromme.h"
#include "geometry/Punt.h"
#include "storage/Bestandsschrijver.h"

// One curve as a curve file holds it, apart from the model objects: the
// reader fills one of these and the model is changed only once the whole
// file has been found sound. It is the plain curve (points, one weight a
// point, the order, and only with an order above 0 the knots t(0) ...
// t(L-1)) with what the file keeps beside it.
struct CurveGegevens : Kromme {
    CurveGegevens() { orde = -1; }  // 0 or less: no order set

    double reserveknoop = 0;  // only with orde > 0: entry L of the knot vector, kept but no knot
    bool segment = false;
    double grootste_gewicht = 1;

    int graad() const { return static_cast<int>(punten.size()) - 1; }
    int knopenlengte() const { return static_cast<int>(knopen.size()); }
};

// The curve file: 4-byte records, each one IEEE single-precision number in
// little-endian order, whatever the machine's own byte order.
//
//   graad, 0, 0, then per point X, Y, weight, then orde; when orde > 0 the
//   knot count L and the knot entries 0 ... L; then 0, 0, 0, the segment flag
//   (1 or 0) and the largest weight.
//
// The reader trusts nothing in a file: it refuses it whole, naming the first
// thing it found wrong, and sizes nothing from a count it has not checked
// against the file's length.
class CurveBestand {
public:
    // The largest graad a file may hold: one point fewer than the most the
    // program takes (Grenzen).
    static constexpr int hoogste_graad = Grenzen::meeste_punten - 1;

    static std::vector<unsigned char> maak_bytes(const CurveGegevens& curve);

    // Parses a whole file's bytes. Empty on success (uit is then filled),
    // otherwise the Dutch reason the bytes are no curve (uit is untouched).
    static std::string ontleed(std::span<const unsigned char> bytes, CurveGegevens& uit);

    // Whether the reader takes back what maak_bytes makes of curve: empty
    // when it does, otherwise the reader's reason. Nothing is written that
    // fails this.
    static std::string toets(const CurveGegevens& curve);

    // Reads and parses a file; the reason also tells a missing or unreadable
    // file. A file of the program's own folders is not read through a link.
    static std::string lees(const std::filesystem::path& bestand, CurveGegevens& uit,
                            Bestandssoort soort = Bestandssoort::gebruiker);

    // The size in bytes of the longest file the reader accepts.
    static std::size_t grootste_lengte();
};
