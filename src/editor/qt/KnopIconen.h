#pragma once
#include <QIcon>
#include <string>

// The toolbar's pictograms, drawn by the program itself; keyed by button key.
// An unknown key gives an empty icon.
QIcon knop_icoon(const std::string& sleutel);
