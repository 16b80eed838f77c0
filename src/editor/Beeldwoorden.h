#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/Commandos.h"

// The views by name, as the command line's --beeld and a lesson's steps
// write them: "knopen,bezier,deboor=1.5". Each word is the menu item whose
// mark says whether its view is on. A new view is one line in beeldwoorden.
struct Beeldwoord {
    const char* woord;
    Menu item;
    bool alleen_in_les;  // a window or the step before: no view of a picture
};

inline constexpr Beeldwoord beeldwoorden[] = {
    {"knopen", Menu::mntBeeldKnopenVector, false},
    {"meng", Menu::mntBeeldMengFuncties, false},
    {"bezier", Menu::mntBeeldBezier, false},
    {"knooppunten", Menu::mntBeeldKnooppunten, false},
    {"poolvormen", Menu::mntBeeldPoolvormen, false},
    {"afgeleiden", Menu::mntBeeldAfgeleiden, false},
    {"krommingskam", Menu::mntBeeldKrommingskam, false},
    {"gewichtsbollen", Menu::mntBeeldGewichtsbollen, false},
    {"presentatie", Menu::mntBeeldPresentatie, false},
    {"basis", Menu::mntBeeldBasisfuncties, true},
    {"vorige", Menu::mntBeeldVorigeKromme, true},
};

// The views a list names: those that are on (in the order of beeldwoorden)
// and de Boor's triangle at a fixed parameter. Every other view is off.
struct Beelden {
    std::vector<Menu> aan;
    std::optional<double> deboor;

    bool heeft(Menu item) const;
    bool operator==(const Beelden&) const = default;
};

// A list read: the views, or the word it could not take.
struct Beeldlezing {
    enum class Fout { geen, onbekend_woord, geen_getal };
    Fout fout = Fout::geen;
    std::string woord;  // the word refused
    Beelden beelden;
};

// Reads a comma-separated list; spaces around a word are passed over, an
// empty word between two commas is refused, an empty list is no view. The words of a lesson (alleen_in_les) only with les.
Beeldlezing lees_beeldwoorden(const std::string& lijst, bool les);

// The views as the words lees_beeldwoorden reads back.
std::string schrijf_beeldwoorden(const Beelden& beelden);
