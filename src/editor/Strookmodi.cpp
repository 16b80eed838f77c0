// The modes of a press on the knot strip: a right click removes the knot
// under it in the removal mode; otherwise a press takes the knot under it,
// which a right drag moves.
#include "curve/KrommeWaarde.h"
#include "editor/Doekmodus.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "refinement/KnoopVerwijderen.h"

class Doekmodi::KnoopWeg final : public Doekmodus {
public:
    const char* naam() const override { return "Knoop verwijderen"; }
    bool neemt(const Tolvane& t, const Muisdruk& d) const override
    {
        return d.knop == muis::rechts && t.verwijdermodus_;
    }
    // The knot goes, or the user is told why not; the removal mode drags nothing.
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        if (!t.kromme_getekend())
            return nullptr;
        const int index = t.kromme_.vec.zoek_knooppunt(d.X, t.strook_);
        const Wijziging zonder = Wijziging::van(t.kromme_, verwijder_knoop(als_kromme(t.kromme_), index));
        if (t.pas_toe("\"Knoop verwijderen\"", zonder, true))
            t.Doek_Paint();
        return nullptr;
    }
    std::string tekst(const Tolvane& t) const override
    {
        if (!t.verwijdermodus_)
            return {};
        return klik_tekst(t, naam(), "Rechtsklik op een knoop in de strook verwijdert hem", true);
    }
};

// The knot under the press is taken (for the status bar and a drag); a right press drags it.
class Doekmodi::Knoopkeuze final : public Doekmodus {
public:
    const char* naam() const override { return "Knoop kiezen"; }
    bool neemt(const Tolvane&, const Muisdruk&) const override { return true; }
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        if (!t.kromme_getekend())  // a knot can only be moved on a curve that its knot vector fits
            return nullptr;
        const KnoopVector& vec = t.kromme_.vec;
        const int index = vec.zoek_knooppunt(d.X, t.strook_);
        t.knoop_slepen_.begin(index, vec.stapel_van(index, t.strook_, t.stijl_.bollen_straal()), d.X);
        if (d.knop != muis::rechts)
            return nullptr;
        t.toon_knoop();
        return begin_knoopsleep();
    }
    // A left double click on a knot opens a dialog to type its value; another is one more press.
    bool dubbelklik(Tolvane& t, const Muisdruk& d) const override
    {
        if (d.knop != muis::links)
            return false;
        if (!t.kromme_getekend())
            return true;
        const KnoopVector& vec = t.kromme_.vec;
        if (const std::optional<KnoopStapel> s = vec.stapel_onder(d.X, t.strook_, t.stijl_.bollen_straal()))
            t.typ_knoop(*s);
        return true;
    }
};

namespace {
const Doekmodi::KnoopWeg knoop_weg;
const Doekmodi::Knoopkeuze knoopkeuze;
const Doekmodus* const strookmodi[] = {&knoop_weg, &knoopkeuze};
}  // namespace

const Doekmodus& Doekmodi::op_strook(const Tolvane& t, const Muisdruk& d) { return eerste(strookmodi, t, d); }

std::string Doekmodi::klik_tekst(const Tolvane& t, const char* naam, const char* uitleg, bool vraagt_kromme)
{
    if (!vraagt_kromme || t.kromme_getekend())
        return uitleg;
    return std::string(naam) + ": zonder kromme doet een klik niets";
}

std::string Doekmodi::tekst(const Tolvane& t)
{
    std::string tekst = linkerklik(t).tekst(t);
    if (const std::string strook = knoop_weg.tekst(t); !strook.empty())
        tekst = tekst.empty() ? strook : tekst + "; " + strook;
    return tekst;
}
