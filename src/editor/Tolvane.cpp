#include "editor/Tolvane.h"

#include "bezier/Beeld.h"
#include "blossom/BlossomFunctie.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"
#include "settings/Kleurtjes.h"
#include "storage/Opslag.h"
#include "storage/VersieSlot.h"
#include "wavelet/Wavelet.h"
#include "weights/GewichtenForm.h"

namespace {

// The fields that the settings records fill.
struct Instelling {
    int record;
    int EditorVelden::*veld;
};

const Instelling instellingen_velden[] = {
    {1, &EditorVelden::Datakleur},    {2, &EditorVelden::krommekleur},
    {3, &EditorVelden::controlkleur}, {4, &EditorVelden::doekkleur},
    {5, &EditorVelden::lijnkleur},    {6, &EditorVelden::ControleStraal},
    {7, &EditorVelden::berngrootte},  {8, &EditorVelden::segmentkleur},
    {10, &EditorVelden::Bezierkleur}, {11, &EditorVelden::Reeel},
    {12, &EditorVelden::virtueel},
};

}  // namespace

Tolvane::Tolvane(TolvaneOmgeving omgeving)
    : omgeving_(std::move(omgeving)), doek_(&omgeving_.Doek), meng_(&omgeving_.meng),
      zoeker_(std::make_unique<BlossomFunctie>(*this))
{
    export_keuze_.standaard_extensie = "png";
    export_keuze_.filter = "PNG-afbeelding (*.png);;SVG-tekening (*.svg)";
}

Tolvane::~Tolvane() = default;

GewichtenForm& Tolvane::gewichten()
{
    if (!gewichten_)
        gewichten_ = std::make_unique<GewichtenForm>(*this, omgeving_.gewichten_doek,
                                                     omgeving_.gewichten_venster);
    return *gewichten_;
}

Kleurtjes& Tolvane::instellingen()
{
    if (!instellingen_) {
        instellingen_ = std::make_unique<Kleurtjes>(omgeving_.mappen.schrijf, omgeving_.dialogen, caption);
        instellingen_->koppel(this, [this] { Doek_Paint(); });
    }
    return *instellingen_;
}

void Tolvane::maak_model()
{
    c = std::make_unique<coordinaten>(*this);
    b = std::make_unique<BlossomFunctie>(*this);
    vec = std::make_unique<KnoopVector>(*this);
    be = std::make_unique<Beeld>(*this);
    wav = std::make_unique<Wavelet>(*this, omgeving_.mappen.data);
    // Without a version folder of its own the editor keeps no versions.
    ops = versieslot_
              ? std::make_unique<Opslag>(*this, versieslot_->map())
              : std::make_unique<Opslag>(*this, omgeving_.mappen.schrijf / "undoredo", false);
}

void Tolvane::Form_Initialize()
{
    maak_model();
    lees_instellingen();
    vul_kleuren();
    breedtestap = 2000;
    vectorlengte = static_cast<float>(omgeving_.Knopen.ScaleWidth() - breedtestap);
    hoogte = 500;
    segment = false;
    bezierstat_ = false;
    mengstat = false;
    segmentenstat_ = false;
    controlestat_ = false;
    toon_knopenvector();
    Schaal = 2;
    BollenStraal = 60;
    vec->openuniform = false;
    knopenstat_ = false;
    omgeving_.Knopen.verplaats(0, 0, 0, 0);
    status.menu("mntBeeldKnopenVector").checked = true;
    sleepdetail_ = true;
    knooppunten = true;
    status.menu("mntBeeldKnooppunten").checked = true;
    CD_.standaard_extensie = "tvk";
    CD_.filter = "tolvanebestanden (*.tvk);;alle bestanden (*.*)";
    gewichtstat = false;
}

void Tolvane::lees_instellingen()
{
    Kleurtjes& k = instellingen();
    for (const Instelling& i : instellingen_velden)
        this->*i.veld = k.waarde(i.record);
}

void Tolvane::Form_Load()
{
    Tekenvlak& knopen = omgeving_.Knopen;
    knopen.verplaats(0, 0, knopen.breedte(), knopen.hoogte());
    plaats_doek();
    mntBeeldKnopenVector_Click();
    maak_undoredo_map();
    ops->save();
    mntBeeldZoomNormaal_Click();
    mntBeeldDetailHigh_Click();
    if (!instellingen().file_bestaat)
        omgeving_.dialogen.toon_instellingen(true);
}

void Tolvane::maak_undoredo_map()
{
    // Without a version folder of its own the editor goes on; the storage says
    // once, at the first version it cannot write, that changes are not kept.
    if (!versieslot_) {
        versieslot_ = VersieSlot::neem(omgeving_.mappen.schrijf);
        if (versieslot_)
            ops = std::make_unique<Opslag>(*this, versieslot_->map());
    }
}

// The canvas is exactly the client area; its coordinate system follows its
// size with the view's top-left corner and scale, so a resize shows more or
// less of the drawing and never stretches it.
void Tolvane::plaats_doek()
{
    Tekenvlak& doek = this->doek();
    doek.verplaats(0, 0, omgeving_.venster.client_breedte(), omgeving_.venster.client_hoogte());
    zicht_.zet_op(doek);
}

void Tolvane::Form_Resize()
{
    plaats_doek();
    vectorlengte = static_cast<float>(omgeving_.venster.client_breedte() - breedtestap);
    if (knopenstat_) {
        knopenstat_ = false;
        mntBeeldKnopenVector_Click();
    }
}

// The new, empty curve is stored as the next version, not as version 1: the
// curve before it stays reachable with Undo and its version files are never
// written again.
void Tolvane::herbegin()
{
    const int vorige_versie = ops ? ops->versie : 0;
    Form_Initialize();
    c->restart();
    vec->restart();
    ops->versie = vorige_versie;
    ops->maxversie = vorige_versie;
    // A new curve starts non-rational: the weights of the curve before do not carry over.
    gewichten().dimensioneer_gewichten(0);
    gewichten().zet_niet_rationeel();
    status.menu("mntBeeldBezier").checked = false;
    status.menu("mntBeeldMengFuncties").checked = false;
    status.menu("mntBeeldControlperSegment").checked = false;
    status.menu("mntBeeldSegmentperControl").checked = false;
    status.knop("Mengfuncties").checked = false;
    zet_uitleg_terug();
    Form_Load();
    Doek_Paint();
}

void Tolvane::mntBestandNieuw_Click()
{
    herbegin();
    vec->openuniform = false;
    omgeving_.Knopen.verplaats(0, 0, 0, 0);
    mengpaneel().verplaats(0, 0, 0, 0);
    omgeving_.dialogen.sluit_gewichten();
    gewichtstat = false;
    instellingen().file_bestaat = true;
}

void Tolvane::mntBestandExit_Click() { sluit_af(); }

void Tolvane::Form_QueryUnload() { sluit_af(); }

void Tolvane::sluit_af()
{
    omgeving_.dialogen.sluit_instellingen();
    omgeving_.dialogen.sluit_gewichten();
    gewichtstat = false;
    afgesloten_ = true;
    omgeving_.venster.sluit();
}

void Tolvane::teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur)
{
    doek().lijn(P1.X, P1.Y, P2.X, P2.Y, kleur);
}

void Tolvane::teken_punt(int i, bool Data)
{
    Tekenvlak& doek = this->doek();
    doek.zet_vol_vullen(true);
    const Kleur kleur = Data ? Datakleur : controlkleur;
    doek.zet_vulkleur(kleur);
    const Punt& p = c->punten(i);
    if (ControleStraal >= 0)
        doek.cirkel(p.X, p.Y, ControleStraal, kleur);
}

void Tolvane::sla_versie_op() { ops->save(); }

void Tolvane::meld(const std::string& tekst) { omgeving_.dialogen.melding(tekst, caption); }
