/*
 * Plays a random but repeatable user against a whole editor. The choices come from one generator
 * seeded at construction, so a seed repeats its run only while the draws keep their number and
 * order; adding or moving a draw changes what follows it. doe_actie picks an action by weight, and
 * the action calls the editor's handlers directly. Dialog answers are queued before the call that
 * may ask for them, and leftovers are dropped afterwards. The flags and the history tell the
 * caller what the last action was and whether it had to leave the curve alone.
 */
#include "support/WillekeurigeGebruiker.h"

#include <cmath>

#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "platform/Tekenvlak.h"
#include "platform/Toetsen.h"
#include "settings/Kleurtjes.h"
#include "weights/GewichtenForm.h"

namespace {

// Beyond these sizes the actions that grow the curve are passed by, so that a
// run stays quick; the editor itself has no such limits.
constexpr int grootste_graad = 48;

}  // namespace

// Both folders are filled in before start(), which hands them to the editor; a restart uses the
// same pair again.
WillekeurigeGebruiker::WillekeurigeGebruiker(unsigned zaad) : kans_(zaad)
{
    mappen_.data = TOLVANE_DATA_DIR;  // the Wavelet files the build made
    mappen_.schrijf = map_.pad();
    start();
}

WillekeurigeGebruiker::~WillekeurigeGebruiker() = default;

// Both ends are included, so getal(0, 99) has 100 outcomes; van may not be above tot.
int WillekeurigeGebruiker::getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(kans_); }
bool WillekeurigeGebruiker::kans(double p) { return std::bernoulli_distribution(p)(kans_); }
float WillekeurigeGebruiker::x_op_doek() { return in_beeld(o_->Doek.ScaleLeft(), o_->Doek.ScaleWidth()); }
float WillekeurigeGebruiker::y_op_doek() { return in_beeld(o_->Doek.ScaleTop(), o_->Doek.ScaleHeight()); }
// At degree 47 the curve may still grow, at 48 no more.
bool WillekeurigeGebruiker::mag_groeien() { return t().kromme().c.graad() < grootste_graad; }

// Also used for a restart after Exit: the editor is replaced, while the folder, the generator and
// the list of saved files carry on.
void WillekeurigeGebruiker::start()
{
    o_.reset();  // releases the version folder before the next editor takes one
    o_ = std::make_unique<EditorOpstelling>(true, mappen_);
    o_->start();
    ++starts_;
    segment_los = false;
}

void WillekeurigeGebruiker::noteer(std::string wat)
{
    // Counts under the first word, so "klik 12,30" falls under "klik"; a text without a space
    // counts whole. This comes before the move below, which leaves wat unusable.
    ++soorten_[wat.substr(0, wat.find(' '))];
    geschiedenis_.push_back(std::move(wat));
    if (geschiedenis_.size() > 25)
        geschiedenis_.pop_front();
}

float WillekeurigeGebruiker::in_beeld(double begin, double breedte)
{
    // A fifth of the width is added on both sides, so places just outside are tried too: begin 0
    // and breedte 4000 give -800 up to 4800.
    const double marge = 0.2 * std::fabs(breedte);
    return static_cast<float>(std::uniform_real_distribution<double>(begin - marge, begin + breedte + marge)(kans_));
}

void WillekeurigeGebruiker::doe_actie()
{
    // The flags are cleared first because several actions leave them untouched.
    moet_blijven_ = false;
    geopend_ = false;
    kies_en_doe();
    // A path still in the queue means that the editor never asked for it, so no file was opened.
    // This test must come before the queue is cleared.
    geopend_ = geopend_ && o_->dialogen.te_openen.empty();  // the answer was taken
    o_->dialogen.te_openen.clear();
    o_->dialogen.op_te_slaan.clear();
    o_->dialogen.kleuren.clear();
    o_->dialogen.getallen.clear();
    o_->dialogen.vragen.clear();
}

void WillekeurigeGebruiker::kies_en_doe()
{
    // The bounds add up: 0 to 21 clicks (22 in 100), 22 to 31 drags a point, and 35 lands in
    // sleep_knoop. Moving a bound changes the chance of both neighbours.
    const int keuze = getal(0, 99);
    if (keuze < 22)
        klik();
    else if (keuze < 32)
        sleep_punt();
    else if (keuze < 40)
        sleep_knoop();
    else if (keuze < 64)
        kies_menu(menu_met_handler());
    else if (keuze < 76)
        klik_knop();
    else if (keuze < 83)
        gewicht();
    else if (keuze < 88)
        undo_en_redo();
    else if (keuze < 91)
        zoom_reeks();
    else if (keuze < 95)
        instelling();
    else if (keuze < 97)
        verander_venster();
    else
        ongeldige_aanroep();
}

void WillekeurigeGebruiker::klik()
{
    // Outside these three modes a click is taken to add a point. At the size limit it is skipped,
    // as it is in segment mode, and then leaves no note in the history.
    const bool voegt_toe = !t().segment() && !t().segmentenstat() && !t().controlestat();
    if (!mag_groeien() && (voegt_toe || t().segment()))
        return;
    if (kans(0.25)) {
        instrument();
        return;
    }
    // The declarators of one declaration are evaluated in order, so x is always drawn before y.
    const float x = x_op_doek(), y = y_op_doek();
    noteer("klik " + std::to_string(x) + "," + std::to_string(y));
    o_->klik(x, y);
}

// The mouse of the teaching instruments: Shift + a click, Ctrl + a right
// click and a double click on a point (or anywhere), a double click on the
// strip, the mouse over the basis-function window, the playback's timer.
void WillekeurigeGebruiker::instrument()
{
    const Punt plek = plek_of_punt(0.7);
    const float x = plek.X, y = plek.Y;
    const int soort = getal(0, 5);
    noteer("instrument " + std::to_string(soort) + " bij " + std::to_string(x) + "," + std::to_string(y));
    if (soort == 0) {
        t().Doek_MouseDown(muis::links, x, y, muis::shift);
        t().Doek_MouseUp(muis::links, x, y);
    } else if (soort == 1) {
        t().Doek_MouseDown(muis::rechts, x, y, muis::ctrl);
        t().Doek_MouseUp(muis::rechts, x, y);
    } else if (soort == 2) {
        // The answer must be waiting before the double click, which may ask for it at once. The
        // full click goes first, as a window system sends press and release ahead of a double
        // click.
        typ_antwoord(3);
        o_->klik(x, y);
        t().Doek_DblClick(muis::links, x, y);
        t().Doek_MouseUp(muis::links, x, y);
    } else if (soort == 3) {
        typ_antwoord(1);
        t().Knopen_DblClick(muis::links, in_beeld(0, static_cast<float>(o_->venster.client_b)), 700);
    } else if (soort == 4) {
        t().basis_MouseMove(muis::geen, in_beeld(0, 6000), in_beeld(0, 4000));
    } else {
        t().deboor_tik(std::uniform_real_distribution<double>(0, 3)(kans_));
    }
}

// An answer to the next number dialog: mostly numbers it may take, now and
// then one it must refuse, or no answer (cancelled).
void WillekeurigeGebruiker::typ_antwoord(int velden)
{
    if (kans(0.2))
        return;
    // Six values, matching getal(0, 5) below; a value added here needs that bound raised.
    static const double vreemd[] = {std::nan(""), HUGE_VAL, -1e30, 1e30, 0.5, -3};
    std::vector<double> antwoord;
    for (int i = 0; i < velden; ++i) {
        // One field in ten gets an odd value. Of three fields, the first two are whole canvas
        // coordinates and the third is a power of two between 1/64 and 64, so values below 1 come
        // as often as those above. A single field lies between -4 and 10.
        const int keuze = getal(0, 9);
        if (keuze == 0)
            antwoord.push_back(vreemd[getal(0, 5)]);
        else if (velden == 3 && i < 2)
            antwoord.push_back(std::round(i == 0 ? x_op_doek() : y_op_doek()));
        else if (velden == 3)
            antwoord.push_back(std::exp2(std::uniform_real_distribution<double>(-6, 6)(kans_)));
        else
            antwoord.push_back(std::uniform_real_distribution<double>(-4, 10)(kans_));
    }
    o_->dialogen.getallen.push_back(antwoord);
}

// A place on the canvas; with chance p the place of a control point.
Punt WillekeurigeGebruiker::plek_of_punt(double p)
{
    const float x = x_op_doek(), y = y_op_doek();
    // Degree n has points 0 to n. A negative degree means there is no point to pick, and getal(0,
    // -1) would be an invalid range.
    if (t().kromme().c.graad() >= 0 && kans(p))
        return t().kromme().c.punten(getal(0, t().kromme().c.graad()));
    return Punt(x, y);
}

void WillekeurigeGebruiker::sleep_punt()
{
    const Punt plek = plek_of_punt(0.8);
    const float x = plek.X, y = plek.Y;
    noteer("sleep punt vanaf " + std::to_string(x) + "," + std::to_string(y));
    // One draw a statement: the order of arguments is not fixed, the sequence must be.
    const float x1 = x_op_doek();
    const float y1 = y_op_doek();
    // Just one draw is left among the arguments, so their evaluation order cannot alter the
    // sequence.
    o_->sleep(x, y, x1, y1, getal(1, 4));
}

void WillekeurigeGebruiker::sleep_knoop()
{
    const float breedte = static_cast<float>(o_->venster.client_b);
    const int knop = kans(0.85) ? 2 : 1;
    const float x0 = in_beeld(0, breedte);
    noteer("sleep knoop met knop " + std::to_string(knop) + " vanaf " + std::to_string(x0));
    t().Knopen_MouseDown(knop, x0, 700);
    // The count is drawn once, at the start; with 0 the release follows the press directly, at
    // another place.
    for (int i = getal(0, 4); i > 0; --i)
        t().Knopen_MouseMove(knop, in_beeld(0, breedte), 700);
    t().Knopen_MouseUp(knop, in_beeld(0, breedte), 700);
}

void WillekeurigeGebruiker::gewicht()
{
    // The weights window is switched on through its menu command first, so that the mouse events
    // below have a window to work in.
    if (!t().gewichtstat())
        t().kies_menu(Menu::mntBeeldGewichten);
    GewichtenForm& g = t().gewichten();
    g.herschaal();
    if (kans(0.15)) {
        noteer("klik in het gewichtenvenster: alle gewichten 1");
        t().gewichten_MouseDown(muis::links, 1000, 1000);
        t().gewichten_MouseUp(muis::links, 1000, 1000);
        return;
    }
    // The fallback start of the drag, kept when there are no weights or the chosen one has no
    // place.
    float x = 3000, y = 2000;
    if (g.aantal_gewichten() > 0) {
        const int i = getal(0, g.aantal_gewichten() - 1);
        if (g.heeft_plaats(i)) {
            x = g.positie_gewicht(i).X;
            y = g.positie_gewicht(i).Y;
        }
    }
    const float naar = in_beeld(0, 4000);
    noteer("sleep gewicht vanaf " + std::to_string(x) + "," + std::to_string(y) + " naar " + std::to_string(naar));
    t().gewichten_MouseDown(muis::rechts, x, y);
    // One move halfway, then the release at the end: from y 2000 to 3000 the move is at 2500.
    t().gewichten_MouseMove(muis::rechts, x, (y + naar) / 2);
    t().gewichten_MouseUp(muis::rechts, x, naar);
}

void WillekeurigeGebruiker::zoom_reeks()
{
    const Menu naam = kans(0.5) ? Menu::mntBeeldZoomInzoemen : Menu::mntBeeldZoomUitzoemen;
    const int aantal = getal(10, 22);
    noteer(std::string("zoom ") + std::to_string(aantal) + " keer " + menu_naam(naam));
    // Zooming changes the view, so the curve and the version counters must stay as they are.
    moet_blijven_ = true;
    for (int i = 0; i < aantal; ++i)
        t().kies_menu(naam);
    // The follow-ups are drawn separately, so a run may do all or none of them; without the last
    // one the next action can start at an extreme scale.
    if (kans(0.3))
        t().Doek_KeyDown(kans(0.5) ? toets::links : toets::omlaag);
    if (kans(0.3))
        t().kies_menu(Menu::mntBeeldZoomPassend);
    if (kans(0.5))
        t().kies_menu(Menu::mntBeeldZoomNormaal);
}

void WillekeurigeGebruiker::instelling()
{
    Kleurtjes& k = t().instellingen();
    moet_blijven_ = true;
    // Ten texts for getal(0, 9): numbers with leading spaces, trailing letters, no number at all,
    // negatives and very large values.
    static const char* const teksten[] = {" 60", "12abc", "abc", "-5", "0", "2.5", "1e9", " 250", "3000", "-1e40"};
    const std::string tekst = teksten[getal(0, 9)];
    const int keuze = getal(0, 2);
    noteer("instelling " + std::to_string(keuze) + ": " + tekst);
    if (keuze == 0) {
        k.Straal_Text = tekst;
        k.Straal_KeyPress(13);
    } else if (keuze == 1) {
        k.bern_Text = tekst;
        k.bern_Validate();
    } else {
        static const char* const knoppen[] = {"Datakleur",  "Kromme",      "Control", "DKKleur", "Lijn",
                                              "beeldkleur", "Bezierkleur", "Reeel",   "virtueel"};
        // In one case out of five no colour is queued, so the dialog has no answer to give.
        if (kans(0.8)) {
            const int rood = getal(0, 255), groen = getal(0, 255);
            o_->dialogen.kleuren.push_back(rgb(rood, groen, getal(0, 255)));
        }
        k.kleurknop_Click(knoppen[getal(0, 8)]);
    }
}

void WillekeurigeGebruiker::verander_venster()
{
    // The new size is set before Form_Resize, so the handler already meets it.
    o_->venster.client_b = getal(1500, 20000);
    o_->venster.client_h = getal(1500, 15000);
    noteer("venster " + std::to_string(o_->venster.client_b) + " x " + std::to_string(o_->venster.client_h));
    moet_blijven_ = true;
    t().Form_Resize();
    t().Doek_Paint();
}

// Events that the window system would not send in this order: a move and
// a release without a press, a release of another button.
void WillekeurigeGebruiker::ongeldige_aanroep()
{
    noteer("losse muisgebeurtenissen");
    moet_blijven_ = true;
    // x is drawn in its own statement; two draws within one call would have no fixed order.
    float x = x_op_doek();
    t().Doek_MouseMove(muis::rechts, x, y_op_doek());
    x = x_op_doek();
    t().Doek_MouseUp(muis::rechts, x, y_op_doek());
    t().Knopen_MouseMove(muis::rechts, 3000, 700);
    t().Knopen_MouseUp(muis::rechts, 3000, 700);
    x = x_op_doek();
    t().Doek_MouseUp(muis::midden, x, y_op_doek());
}
