#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Kleur.h"

class Dialogen;
class Tekenvlak;
struct EditorVelden;

// The settings dialog's logic and the settings file "tolvane": 4-byte
// little-endian integer records of colours and sizes. The file is opened when
// the object is made and stays open for the run; every record written reaches
// the disk before the call returns. When the file cannot be made the dialog
// still works, without keeping anything past the run.
class Kleurtjes {
public:
    // map is the folder that holds the settings file; titel the title of its message.
    Kleurtjes(const std::filesystem::path& map, Dialogen& dialogen, const std::string& titel);
    ~Kleurtjes();
    Kleurtjes(const Kleurtjes&) = delete;
    Kleurtjes& operator=(const Kleurtjes&) = delete;

    static constexpr const char* bestandsnaam = "tolvane";
    static constexpr const char* caption = "Form1";

    bool file_bestaat = false;
    std::filesystem::path bestand;

    // Record r (from 1); nothing when neither the file nor this run holds it.
    std::optional<std::int32_t> lees_record(int r) const;
    // False when the record did not reach the file (it is kept for this run).
    bool schrijf_record(int r, std::int32_t waarde);
    bool bestand_open() const { return fd_ >= 0; }

    // The editor whose fields the dialog sets, how to repaint its canvas, and
    // the canvas itself (its background follows the background colour).
    void koppel(EditorVelden* velden, std::function<void()> herteken_doek,
                Tekenvlak* doek = nullptr);

    // The dialog's two text boxes, as the window shows and edits them.
    std::string Straal_Text;
    std::string bern_Text;

    // The dialog's events.
    void Form_Load();
    void Form_Activate();
    // A click on one of the nine colour buttons, by control name ("Datakleur",
    // "Kromme", ...). True when a colour was chosen and applied.
    bool kleurknop_Click(const std::string& knop);
    // Key presses by character code; Enter (13) applies the box's value.
    void Straal_KeyPress(int KeyAscii);
    void bern_KeyPress(int KeyAscii);
    // Leaving a box applies its value.
    void Straal_Validate();
    void bern_Validate();
    void Exit_Click();

    // Text read as a number: blanks are skipped, the longest leading decimal
    // number is taken, 0 when the text does not begin with one.
    static double lees_getal(const std::string& tekst);
    // The same, rounded to a whole number (halves to even).
    static std::int32_t lees_geheel(const std::string& tekst);
    // Decimal text with a leading blank for numbers that are not negative.
    static std::string als_tekst(std::int32_t waarde);

    // Record number of a colour button; 0 for a name that is not one.
    static int record_van_knop(const std::string& knop);
    // The colour a colour button sets, as it is now; nothing for a name that
    // is not one or before the dialog is linked to an editor.
    std::optional<Kleur> knopkleur(const std::string& knop) const;

private:
    void toon_waarden();
    void pas_straal_toe();
    void pas_bern_toe();
    void open_bestand(const std::string& titel);

    int fd_ = -1;
    Dialogen& dialogen_;
    EditorVelden* velden_ = nullptr;
    Tekenvlak* doek_ = nullptr;
    std::function<void()> herteken_doek_;
    std::map<int, std::int32_t> geschreven_;  // the records written this run
};
