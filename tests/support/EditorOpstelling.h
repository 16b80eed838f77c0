#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "platform/OpnameTekenvlak.h"
#include "support/NepDialogen.h"
#include "support/NepVenster.h"
#include "support/NepVoorkeuren.h"

// The handler of a command run outside the menu, whatever the menu's state says, as a
// stale menu or a shortcut might reach it: where a test means exactly that.
void buiten_het_menu(Tolvane& t, Menu naam);

// A temporary program folder, removed at the end of the test.
class TijdelijkeMap {
public:
    TijdelijkeMap();
    ~TijdelijkeMap();
    const std::filesystem::path& pad() const { return pad_; }

private:
    std::filesystem::path pad_;
};

// Program folders that all lie in map: data, versions and settings.
ProgrammaMappen mappen_in(const TijdelijkeMap& map);

// A whole editor without a window system: recording surfaces, scripted
// dialogs, a window of the design size and a temporary program folder
// that holds a settings file (so no first-start dialog) unless asked.
// Given folders replace the temporary one, for instance to let two editors
// share one program folder.
class EditorOpstelling {
public:
    explicit EditorOpstelling(bool met_instellingen = true, std::optional<ProgrammaMappen> mappen = std::nullopt);
    ~EditorOpstelling();

    Tolvane& t() { return *editor; }
    // Starts the editor as the program does: initialisation and loading.
    void start();
    // A curve as the user makes one: a click at every point, "ZetOrde"
    // after the first orde of them, then the open-uniform layout. False when
    // a command could not be chosen or the curve has another order.
    bool maak_kromme(int orde, const std::vector<Punt>& punten);
    void klik(float x, float y, int knop = muis::links);
    void sleep(float x0, float y0, float x1, float y1, int stappen = 3);
    // The strip position of knot index, and a right click there (press and release).
    float strookpositie(int index) const;
    void rechtsklik_op_knoop(int index);
    std::vector<unsigned char> versie_bytes(int nummer) const;
    int aantal_versies() const;  // number of the highest version file on disk
    // Every file of the version folder with its bytes.
    std::map<std::string, std::vector<unsigned char>> versiebestanden() const;

    TijdelijkeMap map;
    NepVenster venster;
    NepVenster gewichten_venster;
    OpnameTekenvlak Doek, Knopen, meng, gewichten_doek;
    OpnameTekenvlak basis;  // the basis-function window's canvas
    NepDialogen dialogen;
    NepVoorkeuren voorkeuren;
    std::unique_ptr<Tolvane> editor;
};
