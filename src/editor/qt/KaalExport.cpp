/*
 * Runs the editor once, without a visible window, to carry out an export order. Local objects take
 * the place of the window, dialogs and preferences; they are gathered in a TolvaneOmgeving that is
 * moved into the editor. The editor is then started by hand and handed to voer_uit, whose result
 * goes back to the caller.
 */
#include "editor/qt/KaalExport.h"

#include <QWidget>
#include <cmath>
#include <filesystem>

#include "editor/ProgrammaMappen.h"
#include "editor/Tolvane.h"
#include "platform/OpnameTekenvlak.h"
#include "platform/Venster.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtAfbeeldingen.h"
#include "platform/qt/QtVoorkeuren.h"
#include "platform/qt/Twips.h"

namespace {

// The client area as designed, in pixels at 96 DPI.
constexpr int ontwerp_breedte = 614, ontwerp_hoogte = 508;

// A window that is never shown: only its client area, of a fixed size.
class KaalVenster : public Venster {
public:
    KaalVenster(double breedte, double hoogte) : breedte_(breedte), hoogte_(hoogte) {}
    double client_breedte() const override { return breedte_; }
    double client_hoogte() const override { return hoogte_; }
    double buiten_breedte() const override { return breedte_; }
    double buiten_hoogte() const override { return hoogte_; }
    void zet_buiten_breedte(double) override {}
    bool gemaximaliseerd() const override { return false; }
    void sluit() override {}

private:
    double breedte_, hoogte_;
};

// The user's presentation factor is read; nothing is written back.
class LeesVoorkeuren : public Voorkeuren {
public:
    std::optional<double> getal(const std::string& naam) const override { return echt_.getal(naam); }
    void zet_getal(const std::string&, double) override {}

private:
    QtVoorkeuren echt_;
};

}  // namespace

std::string exporteer_zonder_venster(const Exportopdracht& opdracht, const std::filesystem::path& programmamap)
{
    // Width and height fall back separately: an order with only a width of 800 gives 800 x 508.
    const int breedte = opdracht.breedte.value_or(ontwerp_breedte);
    const int hoogte = opdracht.hoogte.value_or(ontwerp_hoogte);
    QWidget client;
    client.resize(breedte, hoogte);
    Plaatje doek(&client), knopen(&client), meng(&client);
    knopen.raise();
    meng.raise();
    OpnameTekenvlak gewichten_doek;
    gewichten_doek.opnemen = false;
    // The editor's window is measured in twips, while the widgets above take pixels.
    KaalVenster venster(twips::van_pixels_x(breedte), twips::van_pixels_y(hoogte));
    KaalVenster gewichten_venster(0, 0);
    StilleDialogen dialogen;
    LeesVoorkeuren voorkeuren;
    QtAfbeeldingen afbeeldingen;

    TolvaneOmgeving omgeving{
        venster, doek, knopen, meng, dialogen, gewichten_doek, gewichten_venster, bekijk_mappen(programmamap)};
    // These are pointers to locals, so both objects must be declared before the editor, which is
    // then destroyed first.
    omgeving.voorkeuren = &voorkeuren;
    omgeving.afbeeldingen = &afbeeldingen;
    omgeving.alleen_lezen = true;
    Tolvane editor(std::move(omgeving));
    // No window is shown to set off these steps, so they are called here, and before voer_uit uses
    // the editor.
    editor.Form_Initialize();
    editor.Form_Load();
    editor.Form_Resize();
    return voer_uit(editor, dialogen, opdracht);
}
