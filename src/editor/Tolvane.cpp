#include "editor/Tolvane.h"

#include "editor/Stijlinstellingen.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"
#include "settings/Kleurtjes.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"
#include "wavelet/Wavelet.h"

Tolvane::Tolvane(TolvaneOmgeving omgeving) : TolvaneToestand(std::move(omgeving)) {}

Tolvane::~Tolvane() = default;

Kleurtjes& Tolvane::instellingen()
{
    if (!instellingen_) {
        instellingen_ =
            std::make_unique<Kleurtjes>(omgeving_.mappen.schrijf, omgeving_.dialogen, caption, omgeving_.alleen_lezen);
        instellingen_->koppel(&stijl_, [this] { Doek_Paint(); });
    }
    return *instellingen_;
}

void Tolvane::maak_opslag()
{
    // Without a version folder of its own the editor keeps no versions.
    doc_.maak_opslag(omgeving_.dialogen, versiemap_.map(), versiemap_.eigen());
}

// A fresh polygon and knot vector; the weight table is sized by the curve's
// operations and emptied by a new curve.
void Tolvane::Form_Initialize()
{
    kromme_.c = coordinaten{};
    kromme_.vec = KnoopVector{};
    stap_ = 0.2f;
    wav_ = std::make_unique<Wavelet>(omgeving_.mappen.data);
    maak_opslag();
    lees_stijl(instellingen(), stijl_);
    stijl_.vul_kleuren();
    strook_.hoogte = 420;
    strook_.volg_breedte(omgeving_.venster.client_breedte());  // the width the strip is shown at
    doc_.zet_invoegmodus(false);
    beeld_.bezier = false;
    beeld_.meng = false;
    kleuring_.zet_uit();
    toon_knopenvector();
    stijl_.BollenStraal = 60;
    kromme_.vec.openuniform = false;
    beeld_.knopen = false;
    omgeving_.Knopen.verplaats(0, 0, 0, 0);
    beeld_.knopen_gemarkeerd = true;
    beeld_.sleepdetail = true;
    stijl_.knooppunten = true;
    CD_.standaard_extensie = "tvk";
    CD_.filter = "tolvanebestanden (*.tvk);;alle bestanden (*.*)";
    gewichten_.gewichtstat = false;
}

void Tolvane::Form_Load()
{
    Tekenvlak& knopen = omgeving_.Knopen;
    knopen.verplaats(0, 0, knopen.breedte(), knopen.hoogte());
    plaats_doek();
    mntBeeldKnopenVector_Click();
    if (!omgeving_.alleen_lezen)
        maak_undoredo_map();
    pas_toe("De eerste kromme", Wijziging::in_plaats());
    mntBeeldZoomNormaal_Click();
    mntBeeldDetailHigh_Click();
    presentatie_.lees();
    stijl_.vergroting = presentatie_.vergroting();
    if (!instellingen().file_bestaat && !omgeving_.alleen_lezen)
        omgeving_.dialogen.toon_instellingen(true);
}

void Tolvane::maak_undoredo_map()
{
    // Without a version folder of its own the editor goes on; the storage says
    // once, at the first version it cannot write, that changes are not kept.
    if (versiemap_.neem())
        maak_opslag();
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
    strook_.volg_breedte(omgeving_.venster.client_breedte());
    if (beeld_.knopen) {
        beeld_.knopen = false;
        mntBeeldKnopenVector_Click();
    }
    bewaak_zicht();  // a smaller canvas may take away what showed
}

// The new, empty curve is stored as the next version, not as version 1: the
// curve before it stays reachable with Undo and its version files are never
// written again.
void Tolvane::herbegin()
{
    const int vorige_versie = doc_.heeft_opslag() ? doc_.versie() : 0;
    Form_Initialize();
    doc_.begin_nieuw(vorige_versie);
    // A new curve starts non-rational: the weights of the curve before do not carry over.
    kromme_.gewichten.dimensioneer_gewichten(0);
    gewichten_.zet_niet_rationeel();
    zet_uitleg_terug();
    Form_Load();
    Doek_Paint();
}

void Tolvane::mntBestandNieuw_Click()
{
    herbegin();
    kromme_.vec.openuniform = false;
    omgeving_.Knopen.verplaats(0, 0, 0, 0);
    mengpaneel().verplaats(0, 0, 0, 0);
    omgeving_.dialogen.sluit_gewichten();
    gewichten_.gewichtstat = false;
    instellingen().file_bestaat = true;
}

void Tolvane::mntBestandExit_Click() { sluit_af(); }

void Tolvane::Form_QueryUnload() { sluit_af(); }

void Tolvane::sluit_af()
{
    omgeving_.dialogen.sluit_instellingen();
    omgeving_.dialogen.sluit_gewichten();
    gewichten_.gewichtstat = false;
    afgesloten_ = true;
    omgeving_.venster.sluit();
}

void Tolvane::teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur) { doek().lijn(P1.X, P1.Y, P2.X, P2.Y, kleur); }

// The weights window follows a curve that was replaced while it is open.
void Tolvane::toon_curve(const CurveGegevens& curve)
{
    doc_.toon(curve);
    volg_curve();
}

void Tolvane::volg_curve()
{
    volg_knopenmenu();
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();
}

void Tolvane::meld(const std::string& tekst) { omgeving_.dialogen.melding(tekst, caption); }
