// The command table: every item of the list in Commandos.h with its action
// (the handler Tolvane::naam_Click, bound here by name, so that an item
// without one does not compile) and the rules of its enabled state and check
// mark as functions of the editor's state. An item without a rule is always
// enabled and never marked. The lessons' items and the toolbar have rules of
// their own (TolvaneStatus.cpp).
#include "editor/Tolvane.h"
#include "wavelet/Wavelet.h"

namespace {

using T = const Tolvane&;

void regel(Commandotabel& tabel, Menu menu, Commando::Regel aan, Commando::Regel gemarkeerd = nullptr)
{
    Commando& c = tabel[static_cast<std::size_t>(menu)];
    c.aan = aan;
    c.gemarkeerd = gemarkeerd;
}

}  // namespace

const Commando& Tolvane::commando(Menu naam)
{
    static const Commandotabel tabel = commandotabel();
    return tabel[static_cast<std::size_t>(naam)];
}

Commandotabel Tolvane::commandotabel()
{
    Commandotabel tabel{};
#define TOLVANE_GEEN(...)
#define TOLVANE_ACTIE(naam, ...) tabel[static_cast<std::size_t>(Menu::naam)].actie = &Tolvane::naam##_Click;
    TOLVANE_MENUS(TOLVANE_GEEN, TOLVANE_GEEN, TOLVANE_ACTIE, TOLVANE_GEEN)
#undef TOLVANE_ACTIE
#undef TOLVANE_GEEN
    zet_regels_kromme(tabel);
    zet_regels_verfijning(tabel);
    zet_regels_beeld(tabel);
    zet_regels_uitleg(tabel);
    return tabel;
}

// The curve's own commands: the knots and the order, the insertion mode,
// undo and redo. A mode that is on can always be switched off, also when an
// undo took away the curve it works on (else every click would do nothing).
void Tolvane::zet_regels_kromme(Commandotabel& tabel)
{
    static constexpr Commando::Regel met_orde = [](T t, Menu) { return t.kromme_.c.orde > 0; };
    regel(tabel, Menu::mntBewerkenSpline, [](T t, Menu) { return t.kromme_.c.orde > 0 || t.doc_.invoegmodus(); });
    regel(tabel, Menu::mntBewerkenSplinePunt, nullptr, [](T t, Menu) { return t.doc_.invoegmodus(); });
    regel(tabel, Menu::mntBewerkenKnopen, [](T t, Menu) { return t.knopenmenu_.aan; });
    regel(tabel, Menu::mntBewerkenKnopenZetOrde, [](T t, Menu) { return t.knopenmenu_.zetorde; });
    regel(tabel, Menu::mntBewerkenKnopenOrdeKiezen, [](T t, Menu) { return t.kromme_.c.graad() >= 1; });
    regel(tabel, Menu::mntBewerkenKnopenOpenUniform, met_orde);
    regel(tabel, Menu::mntBewerkenKnopenZetuniform, met_orde);
    regel(tabel, Menu::mntBewerkenKnopenKnoopTypen, [](T t, Menu) { return t.kromme_getekend(); });
    regel(tabel, Menu::mntBewerkenPuntWijzigen, [](T t, Menu) { return t.kromme_.c.graad() >= 0; });
    regel(tabel, Menu::mntBewerkenPuntVerwijderen, [](T t, Menu) {
        const coordinaten& c = t.kromme_.c;  // a curve with an order keeps two points
        return c.graad() >= 0 && !(c.orde_gezet && c.graad() + 1 <= 2);
    });
    regel(tabel, Menu::mntBewerkenUndo, [](T t, Menu) { return t.doc_.kan_ongedaan(); });
    regel(tabel, Menu::mntBewerkenRedo, [](T t, Menu) { return t.doc_.kan_herdoen(); });
}

// The commands that make a finer or a coarser curve, and interpolation.
void Tolvane::zet_regels_verfijning(Commandotabel& tabel)
{
    regel(tabel, Menu::mntBewerkenWavelet, [](T t, Menu) { return t.wav_ && t.wav_->waarom_niet(t.kromme_).empty(); });
    regel(tabel, Menu::mntBewerkenDetails,
          [](T t, Menu) { return t.kromme_getekend() && t.waarom_geen_details().empty(); });
    regel(tabel, Menu::mntBewerkenOrdeVerhogen, [](T t, Menu) { return t.kromme_getekend(); });
    regel(
        tabel, Menu::mntBewerkenKnoopVerwijderen, [](T t, Menu) { return t.kromme_getekend() || t.verwijdermodus_; },
        [](T t, Menu) { return t.verwijdermodus_; });
    regel(tabel, Menu::mntBewerkenInterpoleren, nullptr, [](T t, Menu) { return t.instrumenten_.interpoleren; });
    using analyse::Parametrisatie;
    static constexpr Commando::Regel parametrisatie = [](T t, Menu m) {
        const Parametrisatie soort = m == Menu::mntBewerkenParametersUniform       ? Parametrisatie::uniform
                                     : m == Menu::mntBewerkenParametersKoordlengte ? Parametrisatie::koordlengte
                                                                                   : Parametrisatie::centripetaal;
        return t.instrumenten_.parametrisatie == soort;
    };
    for (Menu item : {Menu::mntBewerkenParametersUniform, Menu::mntBewerkenParametersKoordlengte,
                      Menu::mntBewerkenParametersCentripetaal})
        regel(tabel, item, nullptr, parametrisatie);
}

// The views and the colourings; the drawing options.
void Tolvane::zet_regels_beeld(Commandotabel& tabel)
{
    static constexpr Commando::Regel met_orde = [](T t, Menu) { return t.kromme_.c.orde > 0; };
    regel(tabel, Menu::mntBeeldKnopenVector, met_orde, [](T t, Menu) { return t.beeld_.knopen_gemarkeerd; });
    regel(tabel, Menu::mntBeeldBezier, met_orde, [](T t, Menu) { return t.beeld_.bezier; });
    regel(tabel, Menu::mntBeeldKnooppunten, nullptr, [](T t, Menu) { return t.stijl_.knooppunten; });
    regel(tabel, Menu::mntBeeldMengFuncties, met_orde, [](T t, Menu) { return t.beeld_.meng; });
    regel(tabel, Menu::mntBeeldVorigeKromme, nullptr, [](T t, Menu) { return t.doc_.vorige().aan; });
    regel(
        tabel, Menu::mntBeeldControlperSegment,
        [](T t, Menu) { return t.kromme_.c.orde > 0 || t.kleuring_.controlestat(); },
        [](T t, Menu) { return t.kleuring_.controlestat(); });
    regel(
        tabel, Menu::mntBeeldSegmentperControl,
        [](T t, Menu) { return t.kromme_.c.orde > 0 || t.kleuring_.segmentenstat(); },
        [](T t, Menu) { return t.kleuring_.segmentenstat(); });
    for (Menu item : {Menu::mntBeeldDetailLow, Menu::mntBeeldDetailNormaal, Menu::mntBeeldDetailHigh})
        regel(tabel, item, nullptr, [](T t, Menu m) { return t.detail_ == m; });
    regel(tabel, Menu::mntbeeldsleepdetail, nullptr, [](T t, Menu) { return t.beeld_.sleepdetail; });
    regel(tabel, Menu::mntBeeldLiveSlepen, nullptr, [](T t, Menu) { return t.beeld_.live_slepen; });
    regel(tabel, Menu::mntBeeldPresentatie, nullptr, [](T t, Menu) { return t.presentatie_.aan(); });
    for (Menu item : {Menu::mntBeeldPresentatieAnderhalf, Menu::mntBeeldPresentatieTwee, Menu::mntBeeldPresentatieDrie})
        regel(tabel, item, nullptr, [](T t, Menu m) { return t.presentatie_.gekozen(m); });
}

// The teaching views: the basis functions, the polar forms, de Boor's steps
// and the instruments. A view that is on can always be switched off.
void Tolvane::zet_regels_uitleg(Commandotabel& tabel)
{
    static constexpr Commando::Regel met_kromme = [](T t, Menu) { return t.kromme_getekend(); };
    regel(tabel, Menu::mntBestandBasisExporteren, [](T t, Menu) { return t.basis_.aan && t.omgeving_.basis; });
    regel(
        tabel, Menu::mntBeeldBasisfuncties, [](T t, Menu) { return t.kromme_getekend() || t.basis_.aan; },
        [](T t, Menu) { return t.basis_.aan; });
    regel(tabel, Menu::mntBeeldPoolvormen, met_kromme, [](T t, Menu) { return t.beeld_.poolvormen; });
    regel(tabel, Menu::mntBeeldDeBoor, met_kromme, [](T t, Menu) { return t.beeld_.deboor; });
    static constexpr Commando::Regel instrument = [](T t, Menu m) {
        const Leerinstrumenten& i = t.instrumenten_;
        return m == Menu::mntBeeldAfgeleiden ? i.afgeleiden : m == Menu::mntBeeldKrommingskam ? i.kam : i.bollen;
    };
    for (Menu item : {Menu::mntBeeldAfgeleiden, Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen})
        regel(
            tabel, item, [](T t, Menu m) { return t.kromme_getekend() || instrument(t, m); }, instrument);
    static constexpr Commando::Regel stappen = [](T t, Menu) { return t.beeld_.deboor && t.kromme_getekend(); };
    regel(tabel, Menu::mntBeeldDeBoorStappen, stappen);
    regel(tabel, Menu::mntBeeldDeBoorAfspelen, stappen, [](T t, Menu) { return t.deboor_stappen_.speelt(); });
    regel(tabel, Menu::mntBeeldDeBoorVerder,
          [](T t, Menu m) { return stappen(t, m) && t.deboor_stappen_.niveaus(t.kromme_.c.orde) < t.kromme_.c.orde; });
    regel(tabel, Menu::mntBeeldDeBoorTerug,
          [](T t, Menu m) { return stappen(t, m) && t.deboor_stappen_.niveaus(t.kromme_.c.orde) > 1; });
    regel(tabel, Menu::mntBeeldDeBoorLoslaten,
          [](T t, Menu m) { return stappen(t, m) && t.deboor_stappen_.vast().has_value(); });
}
