#include "editor/StrookContinuiteit.h"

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
    std::vector<Vak> bezet;
    std::vector<int> stapel_eerste;
    for (const KnoopStapel& s : stapels)
        if (s.veelvoud() > 1) {
            const std::string tekst = veelvoud_tekst(s.veelvoud());
            const Vak plek =
                KnoopVector::veelvoud_plek(strook, maat, vec.strook_x(vec.knoop(s.eerste), maat), straal, tekst);
            bezet.push_back(strook.tekstvak(plek.x1, plek.y1, tekst));
            stapel_eerste.push_back(s.eerste);
        }
    const double rechts = strook.ScaleLeft() + strook.ScaleWidth();
    for (const analyse::Knoopverbinding& v : analyse::binnenknopen(knopen, k, punten)) {
        const std::string continuiteit = analyse::continuiteit_tekst(v.continuiteit);
        const std::string tekst = veelvoud_tekst(v.veelvoud()) + " " + continuiteit;
        const Vak plek = KnoopVector::veelvoud_plek(strook, maat, vec.strook_x(v.waarde, maat), straal, tekst);
        StrookLabel label{plek.x1, plek.y1, tekst};
        // A knot the strip drew as a stack of its own has its multiplicity written: the continuity goes beside it.
        std::size_t eigen = bezet.size();
        for (std::size_t i = 0; i < stapel_eerste.size(); ++i)
            if (stapel_eerste[i] == v.eerste && vec.stapel_van(v.eerste, maat, straal).laatste == v.laatste)
                eigen = i;
        if (eigen < bezet.size())
            label = {bezet[eigen].x2, plek.y1, " " + continuiteit};
        const Vak vak = strook.tekstvak(label.x, label.y, label.tekst);
        bool vrij = vak.x2 <= rechts;
        for (std::size_t i = 0; i < bezet.size() && vrij; ++i)
            vrij = i == eigen || !raakt(vak, bezet[i], straal);
        if (!vrij)
            continue;
        bezet.push_back(vak);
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
