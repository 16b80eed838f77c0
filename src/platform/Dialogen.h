#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Kleur.h"

// What a file dialog is set up with; the chosen name is kept in it between uses.
struct BestandsKeuze {
    std::string standaard_extensie = "tvk";
    std::string filter = "tolvanebestanden (*.tvk);;alle bestanden (*.*)";
    std::string bestandsnaam;
};

// One field of a small dialog that asks for numbers.
struct GetalVeld {
    std::string naam;     // the label before the field: "Orde", "X", "Gewicht"
    double waarde = 0;    // what the field shows at first
    bool geheel = false;  // a whole number from laagste to hoogste
    double laagste = 0, hoogste = 0;
};

// A small dialog that asks for numbers: its title, a line that says what is
// asked, the fields (the first one has the focus, Enter accepts), and the
// check of the values typed: why they cannot be taken, in Dutch, or nothing
// when they can. A refused value is said in the dialog, which stays open.
struct GetalVraag {
    std::string titel;
    std::string uitleg;
    std::vector<GetalVeld> velden;
    std::function<std::string(const std::vector<double>&)> weigering;
};

// The program's conversation with the user: message boxes, the standard file
// and colour dialogs, and showing its auxiliary windows. A Qt implementation
// shows real dialogs; tests use a scripted fake.
class Dialogen {
public:
    virtual ~Dialogen() = default;
    // A message box with only an OK button; returns when it is closed.
    virtual void melding(const std::string& tekst, const std::string& titel) = 0;
    // The chosen file name, or nothing when the user cancels.
    virtual std::optional<std::string> kies_te_openen(BestandsKeuze& keuze) = 0;
    virtual std::optional<std::string> kies_op_te_slaan(BestandsKeuze& keuze) = 0;
    // The save dialog of a picture export: the filter offers the picture
    // kinds and the chosen kind gives the name its extension.
    virtual std::optional<std::string> kies_export(BestandsKeuze& keuze) = 0;
    virtual std::optional<Kleur> kies_kleur(Kleur huidig) = 0;
    // The values of the fields, in their order, or nothing when the user cancels.
    virtual std::optional<std::vector<double>> vraag_getallen(const GetalVraag& vraag) = 0;
    // A line of text, begin shown at first; nothing when the user cancels.
    virtual std::optional<std::string> vraag_tekst(const std::string& titel, const std::string& uitleg,
                                                   const std::string& begin)
    {
        return std::nullopt;
    }
    // A folder to open (a lesson), or nothing when the user cancels.
    virtual std::optional<std::string> kies_map(BestandsKeuze& keuze) { return std::nullopt; }
    // A question answered with Yes or No; true for Yes.
    virtual bool vraag_ja_nee(const std::string& tekst, const std::string& titel) { return false; }

    // The auxiliary windows.
    virtual void toon_instellingen(bool modaal) = 0;
    virtual void sluit_instellingen() = 0;
    virtual void toon_gewichten() = 0;
    virtual void sluit_gewichten() = 0;
};
