// Curve files read by the editor: opened by the user, and version files read
// back by redo after something else wrote them. A refused file changes
// nothing and is reported; an accepted one becomes the curve exactly as the
// parser read it, and the editor draws it in every view and refines it
// without failing.
#include <cstdint>
#include <span>

#include "EditorHulp.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/CurveBestand.h"
#include "storage/Opslag.h"
#include "weights/GewichtenForm.h"

namespace {

EditorOpstelling& editor()
{
    static EditorOpstelling o;
    static const bool gestart = (o.start(), stil(o), true);
    (void)gestart;
    return o;
}

bool is_curve(Tolvane& t, const CurveGegevens& c)
{
    ModelMoment m = neem_moment(t);
    if (m.punten.size() != c.punten.size() || m.orde != c.orde || m.orde_gezet != (c.orde > 0) ||
        m.gewichten != c.gewichten || t.segment() != c.segment ||
        t.gewichten().get_grootste_gewicht() != c.grootste_gewicht)
        return false;
    for (std::size_t i = 0; i < c.punten.size(); ++i)
        if (!(m.punten[i] == ModelMoment::Punt2{c.punten[i].X, c.punten[i].Y}))
            return false;
    std::vector<double> knopen = c.knopen;
    knopen.push_back(c.reserveknoop);
    return c.orde <= 0 || m.knopen == knopen;
}

// Every view of the curve, a pick in the colouring mode and a weight drag.
void bekijk(EditorOpstelling& o)
{
    Tolvane& t = o.t();
    for (Menu naam : {Menu::mntBeeldMengFuncties, Menu::mntBeeldBezier, Menu::mntBeeldSegmentperControl,
                      Menu::mntBeeldKnopenVector})
        t.kies_menu(naam);
    for (Menu naam : {Menu::mntBeeldAfgeleiden, Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen})
        t.kies_menu(naam);
    t.Doek_MouseMove(muis::geen, 4000, 3000);
    o.klik(4000, 3000);
    t.kies_menu(Menu::mntBeeldControlperSegment);
    o.klik(5000, 2000);
    t.kies_menu(Menu::mntBeeldGewichten);
    GewichtenForm& g = t.gewichten();
    g.herschaal();
    if (g.aantal_gewichten() > 0 && g.heeft_plaats(0)) {
        const Punt p = g.positie_gewicht(0);
        t.gewichten_MouseDown(muis::rechts, p.X, p.Y);
        t.gewichten_MouseMove(muis::rechts, p.X, p.Y - 300);
        t.gewichten_MouseUp(muis::rechts, p.X, p.Y - 300);
    }
    eis_gezond_model(t, "na het bekijken");
}

// The refinements on whatever knots the file holds: each keeps the model
// sound or refuses with the curve as it was; undo goes back through them.
void verfijn(EditorOpstelling& o)
{
    Tolvane& t = o.t();
    for (Menu naam : {Menu::mntBewerkenSplineHelft, Menu::mntBewerkenWavelet, Menu::mntBewerkenDetails,
                      Menu::mntBewerkenOrdeVerhogen}) {
        t.kies_menu(naam);
        eis_gezond_model(t, menu_naam(naam));
    }
    o.klik(4000, 3000);  // with "&Helft" done, the insertion mode is on
    eis_gezond_model(t, "na invoegen");
    for (int i = 0; i < 5; ++i)
        t.kies_menu(Menu::mntBewerkenUndo);
    eis_gezond_model(t, "na undo van de verfijningen");
}

void open_als_gebruiker(EditorOpstelling& o, const std::filesystem::path& pad, const CurveGegevens* verwacht)
{
    Tolvane& t = o.t();
    nieuwe_kromme(t);
    o.dialogen.meldingen.clear();
    const ModelMoment voor = neem_moment(t);
    o.dialogen.te_openen.push_back(pad.string());
    eis(t.kies_menu(Menu::mntBestandOpenen), "Openen niet te kiezen");
    eis_gezond_model(t, "na openen");
    if (!verwacht) {
        eis(o.dialogen.meldingen.size() == 1, "geweigerd bestand niet gemeld");
        eis(neem_moment(t) == voor, "geweigerd bestand veranderde het model");
        return;
    }
    eis(o.dialogen.meldingen.empty(),
        "aanvaard bestand gaf een melding: " + (o.dialogen.meldingen.empty() ? "" : o.dialogen.meldingen[0].tekst));
    eis(t.opslag().versie() == 2 && t.opslag().maxversie() == 2, "openen gaf niet versie 2");
    eis(is_curve(t, *verwacht), "het geopende model is niet wat het bestand zegt");
    const std::string verschil = verschil_met_bestand(t, o.versie_bytes(2));
    eis(verschil.empty(), "versie 2 is niet het geopende model: " + verschil);
    bekijk(o);
    verfijn(o);
    t.kies_menu(Menu::mntBewerkenUndo);
    t.kies_menu(Menu::mntBewerkenRedo);
    eis_gezond_model(t, "na undo en redo");
}

// Version 2 is replaced behind the editor's back and then read by redo.
void lees_als_versie(EditorOpstelling& o, const std::uint8_t* data, std::size_t grootte, const CurveGegevens* verwacht)
{
    Tolvane& t = o.t();
    nieuwe_kromme(t);
    o.klik(1000, 1000);
    t.kies_menu(Menu::mntBewerkenUndo);
    o.dialogen.meldingen.clear();
    schrijf_bestand(t.opslag().versiebestand(2), data, grootte);
    const ModelMoment voor = neem_moment(t);
    eis(t.kies_menu(Menu::mntBewerkenRedo), "Redo niet te kiezen");
    eis_gezond_model(t, "na redo");
    if (!verwacht) {
        eis(o.dialogen.meldingen.size() == 1, "geweigerde versie niet gemeld");
        eis(neem_moment(t) == voor, "geweigerde versie veranderde het model");
        return;
    }
    eis(t.opslag().versie() == 2, "redo kwam niet op versie 2");
    eis(is_curve(t, *verwacht), "het model na redo is niet wat de versie zegt");
    bekijk(o);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    EditorOpstelling& o = editor();
    CurveGegevens curve;
    const bool goed = CurveBestand::ontleed(std::span<const unsigned char>(data, grootte), curve).empty();
    const auto pad = o.map.pad() / "invoer.tvk";
    schrijf_bestand(pad, data, grootte);
    open_als_gebruiker(o, pad, goed ? &curve : nullptr);
    lees_als_versie(o, data, grootte, goed ? &curve : nullptr);
    return 0;
}
