#pragma once
#include <functional>
#include <string>
#include <utility>

#include "editor/CommandoStatus.h"
#include "editor/Commandos.h"

class KrommeToestand;
class DeBoorStapper;
class LesBediening;
class Wavelet;

// Why a disabled command is disabled: one reason a command, in Dutch, told
// in the status bar while the mouse is over its menu item or button. It
// reads the editor's state through the references it is given, and changes
// nothing. A command that can be disabled gets its case in reden_uit; the
// reason is asked only while the command is disabled.
class Uitzetredenen {
public:
    struct Bron {
        const KrommeToestand& kromme;
        bool kromme_getekend;
        bool deboor;  // de Boor's triangle shows
        const DeBoorStapper& deboor_stappen;
        const Wavelet& wavelet;
        const LesBediening& lessen;
        // Asked only for "&Details terugzetten": it builds the finer curve's check.
        std::function<std::string()> waarom_geen_details;
    };
    explicit Uitzetredenen(Bron bron) : bron_(std::move(bron)) {}

    // Empty while the command is enabled in status, or when there is no reason to tell.
    // A button gives that of its menu item.
    std::string waarom_uit(Menu menu, const CommandoStatus& status) const;
    std::string waarom_uit(Knop knop, const CommandoStatus& status) const;
    // Why the command of menu would be disabled in this state, whatever its
    // enabled state says; empty when there is no reason to tell.
    std::string reden_uit(Menu menu) const;

private:
    // The reasons as clauses.
    std::string waarom_geen_kromme() const;
    std::string waarom_geen_zetorde() const;
    std::string waarom_geen_deboorstap(Menu menu) const;

    Bron bron_;
};
