#include "editor/StrookContinuiteit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "analyse/Continuiteit.h"
#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {

constexpr Kleur zwart = 0;
constexpr Kleur breukkleur = rgb(200, 80, 0);  // C0 and "—": the curve has a corner or may break

bool raakt(const Vak& a, const Vak& b, double ruimte) { return a.x1 < b.x2 + ruimte && b.x1 < a.x2 + ruimte; }

std::string veelvoud_tekst(int m) { return std::to_string(m) + "\u00d7"; }

bool eindig(const Vak& v) { return std::isfinite(v.x1) && std::isfinite(v.x2); }

// The labels written so far, looked up by their left ends: at a thousand
// knots a new label is compared with those near it, not with all of them.
class Bezet {
public:
    std::size_t voeg_toe(const Vak& v)
    {
        const std::size_t i = alle_.size();
        alle_.push_back(v);
        if (eindig(v)) {
            op_x_.emplace(v.x1, i);
            breedste_ = std::max(breedste_, v.x2 - v.x1);
        } else {
            los_.push_back(i);
        }
        return i;
    }
    const Vak& operator[](std::size_t i) const { return alle_[i]; }
    std::size_t size() const { return alle_.size(); }

    // Whether v, with room around it, touches a label but the one numbered behalve.
    bool raakt_een(const Vak& v, double ruimte, std::size_t behalve) const
    {
        auto raakt_i = [&](std::size_t i) { return i != behalve && raakt(v, alle_[i], ruimte); };
        if (!eindig(v) || !std::isfinite(ruimte)) {
            for (std::size_t i = 0; i < alle_.size(); ++i)
                if (raakt_i(i))
                    return true;
            return false;
        }
        for (std::size_t i : los_)
            if (raakt_i(i))
                return true;
        // A label it touches begins less than the widest label and the room
        // before v's left end, and before its right end and the room; a
        // little more either way keeps the rounding of the bounds out.
        const double van = v.x1 - ruimte - breedste_, tot = v.x2 + ruimte;
        const double speling = 1 + 1e-9 * (std::fabs(van) + std::fabs(tot));
        for (auto it = op_x_.lower_bound(van - speling); it != op_x_.end() && it->first < tot + speling; ++it)
            if (raakt_i(it->second))
                return true;
        return false;
    }

private:
    std::vector<Vak> alle_;
    std::multimap<double, std::size_t> op_x_;  // the labels with finite ends, by their left end
    std::vector<std::size_t> los_;             // the others
    double breedste_ = -std::numeric_limits<double>::infinity();
};

}  // namespace

std::vector<StrookLabel> continuiteit_labels(const Tekenvlak& strook, const KrommeToestand& kromme,
                                             const StrookMaat& maat, const TekenStijl& stijl)
{
    std::vector<StrookLabel> uit;
    const KnoopVector& vec = kromme.vec;
    const int k = kromme.c.orde, punten = kromme.c.graad() + 1;
    if (k < 1 || !kromme.kromme_bepaald())
        return uit;
    const std::vector<double> knopen(vec.waarden().begin(), vec.waarden().begin() + vec.knopenlengte());
    const double straal = stijl.bollen_straal();
    // What the strip wrote already: the multiplicities of its stacks.
    const std::vector<KnoopStapel> stapels = vec.stapels(maat, straal);
    Bezet bezet;
    std::vector<KnoopStapel> geschreven;  // the stacks with a multiplicity, in the order of their knots
    for (const KnoopStapel& s : stapels)
        if (s.veelvoud() > 1) {
            const std::string tekst = veelvoud_tekst(s.veelvoud());
            const Vak plek =
                KnoopVector::veelvoud_plek(strook, maat, vec.strook_x(vec.knoop(s.eerste), maat), straal, tekst);
            bezet.voeg_toe(strook.tekstvak(plek.x1, plek.y1, tekst));
            geschreven.push_back(s);
        }
    const double rechts = strook.ScaleLeft() + strook.ScaleWidth();
    for (const analyse::Knoopverbinding& v : analyse::binnenknopen(knopen, k, punten)) {
        const std::string continuiteit = analyse::continuiteit_tekst(v.continuiteit);
        const std::string tekst = veelvoud_tekst(v.veelvoud()) + " " + continuiteit;
        const Vak plek = KnoopVector::veelvoud_plek(strook, maat, vec.strook_x(v.waarde, maat), straal, tekst);
        StrookLabel label{plek.x1, plek.y1, tekst};
        // A knot the strip drew as a stack of its own has its multiplicity written: the continuity goes beside it.
        std::size_t eigen = bezet.size();
        const auto stapel = std::lower_bound(geschreven.begin(), geschreven.end(), v.eerste,
                                             [](const KnoopStapel& s, int eerste) { return s.eerste < eerste; });
        if (stapel != geschreven.end() && stapel->eerste == v.eerste && stapel->laatste == v.laatste)
            eigen = static_cast<std::size_t>(stapel - geschreven.begin());
        if (eigen < bezet.size())
            label = {bezet[eigen].x2, plek.y1, " " + continuiteit};
        const Vak vak = strook.tekstvak(label.x, label.y, label.tekst);
        if (!(vak.x2 <= rechts) || bezet.raakt_een(vak, straal, eigen))
            continue;
        bezet.voeg_toe(vak);
        uit.push_back(label);
    }
    return uit;
}

void teken_continuiteit(Tekenvlak& strook, const KrommeToestand& kromme, const StrookMaat& maat,
                        const TekenStijl& stijl)
{
    strook.zet_tekstgrootte(stijl.labelletters());  // the letters of the multiplicities beside them
    for (const StrookLabel& l : continuiteit_labels(strook, kromme, maat, stijl)) {
        const bool breuk = l.tekst.find("C0") != std::string::npos || l.tekst.find("\u2014") != std::string::npos;
        strook.tekst(l.x, l.y, l.tekst, breuk ? breukkleur : zwart);
    }
}
