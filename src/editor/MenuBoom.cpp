#include "editor/MenuBoom.h"

#include "editor/Tolvane.h"

namespace {

MenuItem menu(const char* naam, const char* ouder, const char* caption)
{
    return {naam, ouder, caption, "", nullptr, true};
}

MenuItem item(const char* naam, const char* ouder, const char* caption, const char* sneltoets,
              void (Tolvane::*handler)())
{
    return {naam, ouder, caption, sneltoets, handler, false};
}

MenuItem lijn(const char* naam, const char* ouder) { return {naam, ouder, "-", "", nullptr, false}; }

std::vector<MenuItem> maak_menuboom()
{
    using T = Tolvane;
    return {
        menu("mntBestand", "", "&Bestand"),
        item("mntBestandNieuw", "mntBestand", "&Nieuw", "Del", &T::mntBestandNieuw_Click),
        item("mntBestandOpenen", "mntBestand", "&Openen", "", &T::mntBestandOpenen_Click),
        item("mntBestandVorigeSessie", "mntBestand", "Vorige sessie &herstellen", "",
             &T::mntBestandVorigeSessie_Click),
        item("mntBestandOpslaan", "mntBestand", "Op&slaan", "", &T::mntBestandOpslaan_Click),
        item("mntBestandExporteren", "mntBestand", "Exporteren...", "", &T::mntBestandExporteren_Click),
        lijn("mntbestandlijn", "mntBestand"),
        item("mntBestandExit", "mntBestand", "E&xit", "Ctrl+C", &T::mntBestandExit_Click),

        menu("mntBewerken", "", "Be&werken"),
        menu("mntBewerkenSpline", "mntBewerken", "&Spline"),
        item("mntBewerkenSplinePunt", "mntBewerkenSpline", "&Punt", "", &T::mntBewerkenSplinePunt_Click),
        item("mntBewerkenSplineHelft", "mntBewerkenSpline", "&Helft", "F8", &T::mntBewerkenSplineHelft_Click),
        menu("mntBewerkenKnopen", "mntBewerken", "Knopenvector"),
        item("mntBewerkenKnopenZetOrde", "mntBewerkenKnopen", "ZetOrde", "F4",
             &T::mntBewerkenKnopenZetOrde_Click),
        item("mntBewerkenKnopenOpenUniform", "mntBewerkenKnopen", "ZetOpenUniform", "F6",
             &T::mntBewerkenKnopenOpenUniform_Click),
        item("mntBewerkenKnopenZetuniform", "mntBewerkenKnopen", "ZetUniform", "F7",
             &T::mntBewerkenKnopenZetuniform_Click),
        lijn("mntBewerkenLine2", "mntBewerken"),
        item("mntBewerkenWavelet", "mntBewerken", "WaveletTransformatie", "Ctrl+F8",
             &T::mntBewerkenWavelet_Click),
        lijn("mntBewerkenLijn4", "mntBewerken"),
        item("mntBewerkenUndo", "mntBewerken", "&Undo", "F1", &T::mntBewerkenUndo_Click),
        item("mntBewerkenRedo", "mntBewerken", "&Redo", "F2", &T::mntBewerkenRedo_Click),

        menu("mntBeeld", "", "&Beeld"),
        menu("mntBeeldZoom", "mntBeeld", "&Zoom"),
        item("mntBeeldZoomInzoemen", "mntBeeldZoom", "&Inzoemen", "", &T::mntBeeldZoomInzoemen_Click),
        item("mntBeeldZoomNormaal", "mntBeeldZoom", "&Normaal", "", &T::mntBeeldZoomNormaal_Click),
        item("mntBeeldZoomUitzoemen", "mntBeeldZoom", "&Uitzoemen", "", &T::mntBeeldZoomUitzoemen_Click),
        lijn("mntBeeldLijn4", "mntBeeld"),
        item("mntBeeldGewichten", "mntBeeld", "&Gewichten", "Ctrl+F5", &T::mntBeeldGewichten_Click),
        item("mntBeeldKnopenVector", "mntBeeld", "&KnopenVector", "F5", &T::mntBeeldKnopenVector_Click),
        lijn("mntBeeldLijn2", "mntBeeld"),
        item("mntBeeldBezier", "mntBeeld", "&Bezier", "Ctrl+F9", &T::mntBeeldBezier_Click),
        item("mntBeeldKnooppunten", "mntBeeld", "&Knoopppunten", "F9", &T::mntBeeldKnooppunten_Click),
        item("mntBeeldMengFuncties", "mntBeeld", "&Mengfuncties", "F3", &T::mntBeeldMengFuncties_Click),
        item("mntBeeldPoolvormen", "mntBeeld", "Poolvormen", "", &T::mntBeeldPoolvormen_Click),
        item("mntBeeldDeBoor", "mntBeeld", "de Boor", "", &T::mntBeeldDeBoor_Click),
        lijn("mntBeeldLijn1", "mntBeeld"),
        item("mntBeeldControlperSegment", "mntBeeld", "&Controlepunten perSegment", "F11",
             &T::mntBeeldControlperSegment_Click),
        item("mntBeeldSegmentperControl", "mntBeeld", "&Segmenten per Controlepunt", "F12",
             &T::mntBeeldSegmentperControl_Click),
        lijn("mntnogenkeln", "mntBeeld"),
        menu("mntBeeldDetail", "mntBeeld", "&Detail"),
        item("mntBeeldDetailLow", "mntBeeldDetail", "&Low", "", &T::mntBeeldDetailLow_Click),
        item("mntBeeldDetailNormaal", "mntBeeldDetail", "&Normaal", "", &T::mntBeeldDetailNormaal_Click),
        item("mntBeeldDetailHigh", "mntBeeldDetail", "&High", "", &T::mntBeeldDetailHigh_Click),
        item("mntbeeldsleepdetail", "mntBeeld", "Gedetaileerd slepen", "", &T::mntbeeldsleepdetail_Click),
        lijn("mntbeeldli", "mntBeeld"),
        item("mntBeeldKleuren", "mntBeeld", "&Kleuren", "", &T::mntBeeldKleuren_Click),
    };
}

}  // namespace

const std::vector<MenuItem>& menuboom()
{
    static const std::vector<MenuItem> boom = maak_menuboom();
    return boom;
}

const std::vector<KnopItem>& knoppenbalk()
{
    static const std::vector<KnopItem> balk = {
        {"Nieuw", "Nieuwe kromme tekenen", "mntBestandNieuw"},
        {"Openen", "Openen", "mntBestandOpenen"},
        {"Opslaan", "Kromme opslaan", "mntBestandOpslaan"},
        {"Exit", "Exit", "mntBestandExit"},
        {"sep1", "", "", true},
        {"Undo", "Ongedaan maken", "mntBewerkenUndo"},
        {"Redo", "Herdoen", "mntBewerkenRedo"},
        {"Mengfuncties", "Mengfuncties tonen", "mntBeeldMengFuncties"},
        {"ZetOrde", "Zet Orde", "mntBewerkenKnopenZetOrde"},
        {"Gewicht", "Gewicht", "mntBeeldGewichten"},
        {"OpenUniform", "Open Uniform", "mntBewerkenKnopenOpenUniform"},
        {"Uniform", "Uniform", "mntBewerkenKnopenZetuniform"},
        {"Helft", "Alle splines in helft splitsen", "mntBewerkenSplineHelft"},
        {"Spline", "Spline aanklikken", "mntBewerkenSplinePunt"},
        {"Inzoemen", "Inzoemen", "mntBeeldZoomInzoemen"},
        {"Uitzoemen", "Uitzoemen", "mntBeeldZoomUitzoemen"},
        {"Normaal", "Normaal", "mntBeeldZoomNormaal"},
    };
    return balk;
}

const MenuItem* zoek_menuitem(const std::string& naam)
{
    for (const MenuItem& m : menuboom())
        if (m.naam == naam)
            return &m;
    return nullptr;
}

std::string knop_tooltip(const KnopItem& knop)
{
    const MenuItem* item = zoek_menuitem(knop.menuitem);
    if (!item || item->sneltoets.empty())
        return knop.tooltip;
    return knop.tooltip + " (" + item->sneltoets + ")";
}
