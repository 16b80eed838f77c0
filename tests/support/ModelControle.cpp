/*
 * Checks the editor's curve in three ways: against an earlier snapshot, against its own rules, and
 * against the bytes of a version file. neem_moment copies the state so that two moments can be
 * compared; fout_in_model looks for broken invariants; verschil_met_bestand has lees_versie_inhoud
 * parse the bytes and compares the result with the live model. The last two return the first
 * problem as text, and an empty string when they find none.
 */
#include "support/ModelControle.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "editor/Tolvane.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "storage/Opslag.h"
#include "weights/GewichtenForm.h"

namespace {

std::vector<double> knoopwaarden(Tolvane& t)
{
    std::vector<double> uit;
    const std::vector<double>& w = t.kromme().vec.waarden();
    // The bound is inclusive, so one value past the last knot is taken when the table holds it.
    // The version file stores that extra value too, which lets the two lists be compared by size.
    for (int j = 0; j <= t.kromme().vec.knopenlengte() && j < static_cast<int>(w.size()); ++j)
        uit.push_back(w[static_cast<std::size_t>(j)]);
    return uit;
}

// Reads a little-endian 32-bit float; record 4 starts at byte 12, and the bytes 00 00 80 3F give
// 1. There is no bounds check, so the caller must first know that the record exists.
float record(const std::vector<unsigned char>& bytes, std::size_t r)  // r from 1
{
    const std::size_t plek = 4 * (r - 1);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[plek + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

std::string tekst(double waarde)
{
    std::ostringstream s;
    // Nine significant digits are enough to tell any two different floats apart in a message.
    s.precision(9);
    s << waarde;
    return s.str();
}

}  // namespace

bool ModelMoment::zelfde_curve(const ModelMoment& ander) const
{
    // The version numbers stay out of the comparison, so the same curve counts as equal when it is
    // stored under another version.
    return punten == ander.punten && gewichten == ander.gewichten && knopen == ander.knopen && orde == ander.orde &&
           orde_gezet == ander.orde_gezet;
}

std::string ModelMoment::beschrijving() const
{
    std::ostringstream s;
    s << punten.size() << " punten, orde " << orde << (orde_gezet ? " (gezet)" : "") << ", " << knopen.size()
      << " knoopwaarden, versie " << versie << "/" << maxversie;
    return s.str();
}

ModelMoment neem_moment(Tolvane& t)
{
    ModelMoment m;
    GewichtenForm& g = t.gewichten();
    // graad() is the index of the last point, so graad() + 1 points are copied; at -1 the loop
    // does not run.
    for (int i = 0; i <= t.kromme().c.graad(); ++i) {
        m.punten.push_back({t.kromme().c.punten(i).X, t.kromme().c.punten(i).Y});
        m.gewichten.push_back(g.gewicht(i));
    }
    m.orde = t.kromme().c.orde;
    m.orde_gezet = t.kromme().c.orde_gezet;
    if (t.kromme().c.orde > 0)
        m.knopen = knoopwaarden(t);
    m.versie = t.opslag().versie();
    m.maxversie = t.opslag().maxversie();
    return m;
}

Kromme kromme_van(const Tolvane& t)
{
    const KrommeToestand& k = t.kromme();
    Kromme uit;
    for (int i = 0; i <= k.c.graad(); ++i) {
        uit.punten.push_back(k.c.punten(i));
        uit.gewichten.push_back(k.gewichten.gewicht(i));
    }
    uit.orde = k.c.orde;
    // Unlike knoopwaarden, this takes exactly knopenlengte() knots, without the extra value.
    for (int j = 0; j < k.vec.knopenlengte(); ++j)
        uit.knopen.push_back(k.vec.knoop(j));
    return uit;
}

std::string fout_in_model(Tolvane& t)
{
    const coordinaten& c = t.kromme().c;
    GewichtenForm& g = t.gewichten();
    for (int i = 0; i <= c.graad(); ++i) {
        const Punt& p = c.punten(i);
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return "punt " + std::to_string(i) + " is niet eindig";
        if (!std::isfinite(g.gewicht(i)))
            return "gewicht " + std::to_string(i) + " is niet eindig";
    }
    if (!std::isfinite(g.get_grootste_gewicht()))
        return "het grootste gewicht is niet eindig";
    if (g.aantal_gewichten() != c.graad() + 1)
        return "de tabel telt " + std::to_string(g.aantal_gewichten()) + " gewichten bij " +
               std::to_string(c.graad() + 1) + " punten";
    if (c.orde > 0 && c.orde_gezet) {
        const int m = t.kromme().vec.knopenlengte();
        // Six points have graad 5, so with order 3 there must be 5 + 3 + 1 = 9 knots.
        if (m != c.graad() + c.orde + 1)
            return "de knopenvector telt " + std::to_string(m) + " knopen bij graad " + std::to_string(c.graad()) +
                   " en orde " + std::to_string(c.orde);
        const std::vector<double> knopen = knoopwaarden(t);
        // The table may be shorter than the length claims; this must be known before the loop
        // indexes it.
        if (static_cast<int>(knopen.size()) < m)
            return "de knopenvector houdt maar " + std::to_string(knopen.size()) + " waarden";
        for (int j = 0; j < m; ++j) {
            if (!std::isfinite(knopen[static_cast<std::size_t>(j)]))
                return "knoop " + std::to_string(j) + " is niet eindig";
            // Equal neighbours pass, since a knot may be repeated; only a decrease is an error.
            if (j > 0 && knopen[static_cast<std::size_t>(j)] < knopen[static_cast<std::size_t>(j - 1)])
                return "knoop " + std::to_string(j) + " is kleiner dan de knoop ervoor";
        }
    }
    return {};
}

// For 6 points of order 3 with L = 9, the points fill records 4 to 21, the order is 22, L is 23
// and the ten knot values are 24 to 33. P is then 34 and the file has 38 records, or 152 bytes.
// With order 0, L and the knots are absent, so P is 23 and the file has 27 records.
std::optional<VersieInhoud> lees_versie_inhoud(const std::vector<unsigned char>& bytes)
{
    const std::size_t records = bytes.size() / 4;
    if (records < 1)
        return std::nullopt;
    const float g = record(bytes, 1);
    // Written as a negation so that NaN is refused too. The range check comes before the cast to
    // an unsigned size, and -1 stands for a curve without points.
    if (!(g >= -1 && g <= 1e6) || g != std::floor(g))
        return std::nullopt;
    const std::size_t n = static_cast<std::size_t>(g + 1);
    if (records < 3 * n + 4)
        return std::nullopt;
    VersieInhoud v;
    for (std::size_t k = 0; k < n; ++k) {
        v.X.push_back(record(bytes, 3 * k + 4));
        v.Y.push_back(record(bytes, 3 * k + 5));
        v.gewicht.push_back(record(bytes, 3 * k + 6));
    }
    v.orde = record(bytes, 3 * n + 4);
    std::size_t P = 3 * n + 5;
    if (v.orde > 0) {
        if (records < 3 * n + 5)
            return std::nullopt;
        const float L = record(bytes, 3 * n + 5);
        // The same guard as for the first record; the upper bound also keeps the size sums below
        // from overflowing.
        if (!(L >= 0 && L <= 4e6) || L != std::floor(L))
            return std::nullopt;
        const std::size_t l = static_cast<std::size_t>(L);
        if (records < 3 * n + 6 + l)
            return std::nullopt;
        for (std::size_t j = 0; j <= l; ++j)
            v.knopen.push_back(record(bytes, 3 * n + 6 + j));
        P = 3 * n + 7 + l;
    }
    if (records != P + 4)  // the file ends with the largest weight
        return std::nullopt;
    v.segment = record(bytes, P + 3);
    v.grootste_gewicht = record(bytes, P + 4);
    return v;
}

std::string verschil_met_bestand(Tolvane& t, const std::vector<unsigned char>& bytes, Vergelijking wat)
{
    const auto v = lees_versie_inhoud(bytes);
    if (!v)
        return "het bestand (" + std::to_string(bytes.size()) + " bytes) heeft niet de indeling van een curve";
    const coordinaten& c = t.kromme().c;
    GewichtenForm& g = t.gewichten();
    if (static_cast<int>(v->X.size()) != c.graad() + 1)
        return "het bestand telt " + std::to_string(v->X.size()) + " punten, het model " +
               std::to_string(c.graad() + 1);
    for (int i = 0; i <= c.graad(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (v->X[k] != c.punten(i).X || v->Y[k] != c.punten(i).Y)
            return "punt " + std::to_string(i) + " verschilt";
        // The file holds single precision, so the model's double is narrowed first; otherwise a
        // weight such as 0.1 would differ from its own stored value.
        if (v->gewicht[k] != static_cast<float>(g.gewicht(i)))
            return "gewicht " + std::to_string(i) + " verschilt: " + tekst(v->gewicht[k]) + " tegen " +
                   tekst(g.gewicht(i));
    }
    if (v->orde != static_cast<float>(c.orde))
        return "de orde verschilt: " + tekst(v->orde) + " tegen " + std::to_string(c.orde);
    // Without an order the file has no knot records, so there is nothing to compare.
    if (c.orde > 0) {
        const std::vector<double> knopen = knoopwaarden(t);
        if (v->knopen.size() != knopen.size())
            return "het bestand telt " + std::to_string(v->knopen.size()) + " knoopwaarden, het model " +
                   std::to_string(knopen.size());
        for (std::size_t j = 0; j < knopen.size(); ++j)
            if (v->knopen[j] != static_cast<float>(knopen[j]))
                return "knoop " + std::to_string(j) + " verschilt: " + tekst(v->knopen[j]) + " tegen " +
                       tekst(knopen[j]);
    }
    // The flag is compared only when the caller asks for it, and exactly 1 counts as set.
    if (wat.segment && (v->segment == 1.0f) != t.segment())
        return "de segmentvlag verschilt";
    if (v->grootste_gewicht != static_cast<float>(g.get_grootste_gewicht()))
        return "het grootste gewicht verschilt: " + tekst(v->grootste_gewicht) + " tegen " +
               tekst(g.get_grootste_gewicht());
    return {};
}
