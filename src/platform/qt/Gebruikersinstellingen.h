#pragma once
#include <QSettings>
#include <memory>

// What the program remembers for the user beyond the settings file of
// colours and sizes (the window's place, for one): an ini file in the
// user's configuration folder, $XDG_CONFIG_HOME/tolvane/tolvane.ini
// (~/.config/tolvane/tolvane.ini by default). Never the settings file,
// never a folder of the program.
std::unique_ptr<QSettings> gebruikersinstellingen();
