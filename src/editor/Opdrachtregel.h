#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/Beeldwoorden.h"
#include "editor/Commandos.h"
#include "platform/Dialogen.h"

class Tolvane;

// What `tolvane --exporteer UIT KROMME.tvk [--beeld LIJST] [--grootte BxH]` asks.
struct Exportopdracht {
    std::string uit;
    std::string kromme;
    // The views that are on; every other view of beeldwoorden is off (those of a lesson only are no views here).
    std::vector<Menu> beelden;
    // deboor=T: de Boor's triangle at parameter T.
    std::optional<double> deboor_t;
    // The canvas size in pixels; nothing for the design size.
    std::optional<int> breedte, hoogte;
};

// The program's arguments after its name.
struct Opdrachtregel {
    enum class Soort { venster, hulp, exporteer, fout };
    Soort soort = Soort::venster;
    Exportopdracht exporteer;
    std::string fout;  // the Dutch reason, for Soort::fout
};

Opdrachtregel lees_opdrachtregel(const std::vector<std::string>& argumenten);

// What `tolvane --help` prints.
std::string hulptekst();

// The largest canvas side of an export, in pixels.
inline constexpr int grootste_zijde = 8000;

// The dialogs of a run without a window: every message is kept, every
// question is answered as if cancelled, no window is shown.
class StilleDialogen : public Dialogen {
public:
    std::vector<std::string> meldingen;

    void melding(const std::string& tekst, const std::string&) override { meldingen.push_back(tekst); }
    std::optional<std::string> kies_te_openen(BestandsKeuze&) override { return std::nullopt; }
    std::optional<std::string> kies_op_te_slaan(BestandsKeuze&) override { return std::nullopt; }
    std::optional<std::string> kies_export(BestandsKeuze&) override { return std::nullopt; }
    std::optional<Kleur> kies_kleur(Kleur) override { return std::nullopt; }
    std::optional<std::vector<double>> vraag_getallen(const GetalVraag&) override { return std::nullopt; }
    void toon_instellingen(bool) override {}
    void sluit_instellingen() override {}
    void toon_gewichten() override {}
    void sluit_gewichten() override {}
};

// Runs the export in an editor that has started with dialogen: opens the
// curve, sets the views, zooms as "&Passend" and writes the picture. Empty
// on success, else the Dutch reason.
std::string voer_uit(Tolvane& editor, const StilleDialogen& dialogen, const Exportopdracht& opdracht);
