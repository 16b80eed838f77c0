#pragma once
#include "editor/ProgrammaMappen.h"

class Afbeeldingen;
class Dialogen;
class Tekenvlak;
class Venster;
class Voorkeuren;

// What the window shell gives the editor: its window, the three picture
// boxes, the dialogs, the weights window's canvas and the program's folders.
struct TolvaneOmgeving {
    Venster& venster;
    Tekenvlak& Doek;
    Tekenvlak& Knopen;
    Tekenvlak& meng;
    Dialogen& dialogen;
    Tekenvlak& gewichten_doek;
    Venster& gewichten_venster;
    ProgrammaMappen mappen;
    // The canvas of the basis-function window; a shell without one has no such window.
    Tekenvlak* basis = nullptr;
    // What is remembered for the user between runs; without it nothing is.
    Voorkeuren* voorkeuren = nullptr;
    Afbeeldingen* afbeeldingen = nullptr;  // PDF pages and the clipboard; without, none
    // A run that writes nothing of its own (an export from the command line):
    // no version folder or versions, no settings file made.
    bool alleen_lezen = false;
};
