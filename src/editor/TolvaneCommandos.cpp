// The commands of the menus and the toolbar.
#include "blossom/BlossomInvoegen.h"
#include "curve/KrommeWaarde.h"
#include "editor/MenuBoom.h"
#include "editor/Tolvane.h"
#include "platform/Tekenvlak.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"
#include "wavelet/DetailStap.h"
#include "wavelet/Wavelet.h"

bool Tolvane::kies_menu(Menu naam)
{
    const auto actie = commando(naam).actie;
    if (!actie || !commandostatus().bereikbaar(naam))
        return false;
    (this->*actie)();
    return true;
}

void Tolvane::Tb_ButtonClick(Knop sleutel)
{
    const std::optional<Menu> item = knopitem(sleutel).menuitem;
    if (item && commandostatus().knop(sleutel).enabled)
        (this->*commando(*item).actie)();
}

void Tolvane::voer_uit_voor_test(Menu naam)
{
    if (const auto actie = commando(naam).actie)
        (this->*actie)();
}

void Tolvane::mntBestandOpenen_Click()
{
    const auto naam = omgeving_.dialogen.kies_te_openen(CD_);
    if (!naam || naam->empty())
        return;
    open_bestand(*naam);
}

bool Tolvane::open_bestand(const std::string& pad)
{
    CurveGegevens curve;
    const std::string fout = Opslag::openen(pad, curve);
    if (!fout.empty()) {
        meld(fout);
        return false;
    }
    neem_geopend(curve);
    CD_.bestandsnaam = pad;  // the dialogs start from the open file, as after "&Openen"
    return true;
}

void Tolvane::neem_geopend(const CurveGegevens& curve)
{
    toon_curve(curve);
    doc_.vergeet_details();
    // The opened curve is the next version: Undo goes back to the curve
    // before it, whose version files stay as they are.
    pas_toe("Een kromme openen", Wijziging::in_plaats());
    Doek_Paint();
}

void Tolvane::mntBestandOpslaan_Click()
{
    const auto naam = omgeving_.dialogen.kies_op_te_slaan(CD_);
    if (!naam || naam->empty())
        return;
    const std::string fout = doc_.opslaan(*naam);
    if (!fout.empty())
        meld(fout);
}

void Tolvane::mntBewerkenSplinePunt_Click() { doc_.zet_invoegmodus(!doc_.invoegmodus()); }

void Tolvane::mntBewerkenSplineHelft_Click()
{
    if (!kromme_.kromme_bepaald())
        return;
    const bool segment_voor = doc_.invoegmodus();
    doc_.zet_invoegmodus(true);  // the halves are there to insert knots in
    const Wijziging wijziging = Wijziging::van(kromme_, splits_in_helft(kromme_));
    const bool veranderd = wijziging.kromme.has_value();
    if (!pas_toe("\"Helft\"", wijziging, true) && veranderd)
        doc_.zet_invoegmodus(segment_voor);
    Doek_Paint();
    toon_knopenvector();
}

void Tolvane::mntBewerkenKnopenZetOrde_Click()
{
    // Order 1 (a single point) and an empty polygon give no curve.
    if (kromme_.c.graad() < 1)
        return;
    const int punten = kromme_.c.graad() + 1;
    if (punten > KrommeToestand::hoogste_orde) {
        meld("De kromme heeft " + std::to_string(punten) + " punten: ZetOrde zou haar de orde " +
             std::to_string(punten) + " geven, maar de hoogste orde is " +
             std::to_string(KrommeToestand::hoogste_orde) + ". De kromme is niet veranderd.");
        return;
    }
    kromme_.zet_orde();
    instrumenten_.na_ordekeuze(*this, kromme_.c.orde);
    pas_toe("\"ZetOrde\"", Wijziging::in_plaats());
    beeld_.knopen = true;
    mntBeeldKnopenVector_Click();
    mntBeeldKnooppunten_Click();
    Doek_Paint();
}

void Tolvane::mntBewerkenKnopenOpenUniform_Click() { zet_indeling(&KrommeToestand::zet_open_uniform); }

void Tolvane::mntBewerkenKnopenZetuniform_Click() { zet_indeling(&KrommeToestand::zet_uniform); }

void Tolvane::zet_indeling(void (KrommeToestand::*indeling)())
{
    if (!kromme_.kromme_bepaald())
        return;
    (kromme_.*indeling)();
    pas_toe("Een indeling van de knopen", Wijziging::in_plaats());
    toon_knopenvector();
    Doek_Paint();
}

void Tolvane::mntBewerkenWavelet_Click()
{
    const Krommeuitkomst grof = wav_->geef_coordinaten(kromme_, kromme_.c.orde, wavelet_segmenten(kromme_));
    if (!grof.kromme) {
        meld(grof.melding);  // nothing changed, and no version is stored
        return;
    }
    // what the step left out is kept with the coarser curve
    Wijziging stap = Wijziging::van(kromme_, grof);
    stap.details = Wijziging::Details::stap_omlaag;
    stap.niveau = details_van_stap(waveletmap(), als_kromme(kromme_), *grof.kromme);
    if (!pas_toe("De waveletstap", std::move(stap), true)) {
        Doek_Paint();
        return;
    }
    Doek_Paint();
    toon_knopenvector();
}

void Tolvane::mntBewerkenUndo_Click()
{
    lessen_.borg(doc_);  // Undo leads from a lesson's step to the curve before it
    if (const std::optional<CurveGegevens> curve = doc_.ongedaan_maken()) {
        volg_curve();
        instrumenten_.gegevens.toon(doc_.versie());
    }
    Doek_Paint();
    toon_knopenvector();
}

void Tolvane::mntBewerkenRedo_Click()
{
    if (const std::optional<CurveGegevens> curve = doc_.opnieuw_doen()) {
        volg_curve();
        instrumenten_.gegevens.toon(doc_.versie());
    }
    Doek_Paint();
    toon_knopenvector();
}

void Tolvane::mntBeeldGewichten_Click()
{
    omgeving_.dialogen.sluit_gewichten();
    gewichten_.gewichtstat = true;
    omgeving_.dialogen.toon_gewichten();
}

void Tolvane::mntBeeldBezier_Click()
{
    beeld_.bezier = !beeld_.bezier;
    Doek_Paint();
}

void Tolvane::mntBeeldKnooppunten_Click()
{
    stijl_.knooppunten = !stijl_.knooppunten;
    Doek_Paint();
}

void Tolvane::mntBeeldMengFuncties_Click()
{
    if (beeld_.meng) {
        beeld_.meng = false;
    } else {
        if (!kromme_.kromme_bepaald())  // the panel plots the blending functions of a curve
            return;
        beeld_.meng = true;
        kromme_.c.teken_controlepunten_in_kleur(doek(), stijl_);
    }
    toon_meng();
    bewaak_zicht();  // a panel over points that showed fits the view
}

void Tolvane::mntBeeldControlperSegment_Click() { wissel_kleuring(Kleuring::Soort::controlepunten_per_segment); }

void Tolvane::mntBeeldSegmentperControl_Click() { wissel_kleuring(Kleuring::Soort::segmenten_per_controlepunt); }

// A colouring switched off shows the plain curve again at once; one switched
// on waits for the click that picks what to colour.
void Tolvane::wissel_kleuring(Kleuring::Soort soort)
{
    const bool uit = kleuring_.wissel(soort);
    if (uit)
        Doek_Paint();
}

void Tolvane::mntBeeldKleuren_Click() { omgeving_.dialogen.toon_instellingen(false); }
