#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/MenuBoom.h"
#include "support/EditorOpstelling.h"

// A user who does random things to a whole editor, from a seed: clicks in
// every mode, drags of points, knots and weights, every menu and toolbar
// command (open and save of its own files, sometimes cancelled; Exit now and
// then, after which the editor starts again in the same program folder),
// zooming past the limits, settings, a changed window size, handlers called
// where the menus refuse them and mouse events out of order; the teaching
// instruments with their keys held, double clicks and typed answers (also
// ones that cannot be taken). The dialogs
// answer from a script, so nothing ever waits.
class WillekeurigeGebruiker {
public:
    explicit WillekeurigeGebruiker(unsigned zaad);
    ~WillekeurigeGebruiker();

    // One action. Exceptions of the editor pass through.
    void doe_actie();

    EditorOpstelling& opstelling() { return *o_; }
    // The program folder the editors share, and how many were started in it.
    const std::filesystem::path& programmamap() const { return map_.pad(); }
    int aantal_starts() const { return starts_; }
    Tolvane& t() { return o_->t(); }

    // The last action may not have changed the curve or the version counters.
    bool moest_blijven() const { return moet_blijven_; }
    // The last action chose a file in the open dialog.
    bool koos_bestand() const { return geopend_; }
    // A change since the version shown that stores no version: the segment
    // toggle. Whoever sees a version read or stored clears it.
    bool segment_los = false;

    const std::deque<std::string>& geschiedenis() const { return geschiedenis_; }
    const std::map<std::string, int>& soorten() const { return soorten_; }

private:
    void start();
    void noteer(std::string wat);
    int getal(int van, int tot);
    bool kans(double p);
    float in_beeld(double begin, double breedte);
    float x_op_doek();
    float y_op_doek();
    Punt plek_of_punt(double p);
    bool mag_groeien();

    void kies_en_doe();
    void klik();
    void instrument();
    void typ_antwoord(int velden);
    void sleep_punt();
    void sleep_knoop();
    Menu menu_met_handler();
    bool uitvoerbaar(Menu naam);
    void kies_menu(Menu naam);
    void klik_knop();
    void kies_te_openen();
    void kies_op_te_slaan();
    void na_opslaan(Menu naam);
    void gewicht();
    void undo_en_redo();
    void zoom_reeks();
    void instelling();
    void verander_venster();
    void ongeldige_aanroep();

    TijdelijkeMap map_;  // the program folder, kept over restarts of the editor
    ProgrammaMappen mappen_;
    std::unique_ptr<EditorOpstelling> o_;
    std::mt19937 kans_;
    std::vector<std::filesystem::path> opgeslagen_;
    std::optional<std::string> laatst_opgeslagen_;
    std::deque<std::string> geschiedenis_;  // the last actions, for a report
    std::map<std::string, int> soorten_;    // actions by their first word
    bool moet_blijven_ = false;
    bool geopend_ = false;
    int starts_ = 0;
};
