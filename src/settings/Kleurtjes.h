#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Kleur.h"

class Dialogen;
class Tekenvlak;
struct TekenStijl;
struct Maatvak;

// The settings dialog's logic and the settings file "tolvane": 4-byte
// little-endian integer records of colours and sizes. The file is opened when
// the object is made and stays open for the run; every record written reaches
// the disk before the call returns. The file never has a hole: a new file
// gets every record (1 to 12, record 9 zero) with the values in use, and a
// record written past the end of a shorter file first gets the missing ones
// before it. The name is not followed when it is a link. When the file cannot
// be made or written the dialog still works, keeping its values for the run
// only, and says so once.
class Kleurtjes {
public:
    // map is the folder that holds the settings file; titel the title of its
    // message. With alleen_lezen the file is only read, when it is there:
    // nothing is made or written, and nothing is said about it.
    Kleurtjes(const std::filesystem::path& map, Dialogen& dialogen, const std::string& titel,
              bool alleen_lezen = false);
    ~Kleurtjes();
    Kleurtjes(const Kleurtjes&) = delete;
    Kleurtjes& operator=(const Kleurtjes&) = delete;

    static constexpr const char* bestandsnaam = "tolvane";
    static constexpr const char* caption = "Form1";

    bool file_bestaat = false;
    std::filesystem::path bestand;

    static constexpr int aantal_records = 12;

    // Record r (from 1); nothing when neither the file nor this run holds it.
    std::optional<std::int32_t> lees_record(int r) const;
    // Record r, or the value the program uses while the file does not hold it.
    std::int32_t waarde(int r) const { return lees_record(r).value_or(standaardwaarde(r)); }
    // What the program uses for a record that no file holds: a light canvas
    // and clearly distinct colours; 0 for record 9 and numbers past 12.
    static std::int32_t standaardwaarde(int r);
    // False when the record did not reach the file (it is kept for this run).
    bool schrijf_record(int r, std::int32_t waarde);
    bool bestand_open() const { return fd_ >= 0; }

    // The style whose colours and sizes the dialog sets, how to repaint its canvas, and
    // the canvas itself (its background follows the background colour).
    void koppel(TekenStijl* velden, std::function<void()> herteken_doek, Tekenvlak* doek = nullptr);

    // The dialog's two text boxes, as the window shows and edits them.
    std::string Straal_Text;
    std::string bern_Text;

    // The dialog's events.
    void Form_Load();
    void Form_Activate();
    // A click on one of the nine colour buttons, by control name ("Datakleur",
    // "Kromme", ...). True when a colour was chosen and applied.
    bool kleurknop_Click(const std::string& knop);
    // Key presses by character code; Enter (13) applies the box's value. A
    // text that is no number in the box's range (the radius 1 to 10000, the
    // panel 100 to 100000 twips; the value in use always) is refused with a
    // message that gives the range: the box shows the value in use again, and
    // the setting and its record keep it.
    void Straal_KeyPress(int KeyAscii);
    void bern_KeyPress(int KeyAscii);
    // Leaving a box applies its value.
    void Straal_Validate();
    void bern_Validate();
    void Exit_Click();

    // Text read as a number: blanks are skipped, the longest leading decimal
    // number is taken, 0 when the text does not begin with one.
    static double lees_getal(const std::string& tekst);
    // The same when the whole text (blanks aside) is one finite number;
    // nothing otherwise ("12abc", "", "1e").
    static std::optional<double> lees_heel_getal(const std::string& tekst);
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
    std::optional<std::int32_t> lees_maat(const Maatvak& vak, std::string& tekst);
    // A size from its text box into the style, the canvas drawn again and the record written.
    void pas_maat_toe(const Maatvak& vak, std::string& tekst);
    static double lees_begin(const std::string& s, std::size_t& einde);
    void open_bestand();
    void maak_bestand();
    // Writes records eerste, eerste + 1, ... from waarden, and to disk.
    bool schrijf_records(int eerste, const std::vector<std::int32_t>& waarden);
    // Once per run: the settings cannot be kept, for the reason fout (errno).
    void meld_niet_bewaard(int fout);

    int fd_ = -1;
    bool alleen_lezen_ = false;
    int schrijffout_ = 0;  // why the file cannot be written, while that is so
    bool niet_bewaard_gemeld_ = false;
    std::string titel_;
    Dialogen& dialogen_;
    TekenStijl* velden_ = nullptr;
    Tekenvlak* doek_ = nullptr;
    std::function<void()> herteken_doek_;
    std::map<int, std::int32_t> geschreven_;  // the records written this run
};
