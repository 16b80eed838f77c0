#pragma once
#include <array>
#include <optional>
#include <string>

#include "editor/Commandos.h"
#include "editor/LesSpelen.h"
#include "platform/Dialogen.h"
#include "platform/Omvang.h"

class CommandoStatus;
class KrommeDocument;

// The lesson played and the one recorded (never both at once), with what
// the menus, their reasons and the status bar tell of them.
class LesBediening {
public:
    const LesSpeler* speler() const { return speler_ ? &*speler_ : nullptr; }
    const LesOpname* opname() const { return opname_ ? &*opname_ : nullptr; }
    LesSpeler* speler() { return speler_ ? &*speler_ : nullptr; }
    LesOpname* opname() { return opname_ ? &*opname_ : nullptr; }
    void speel(Les les) { speler_.emplace(std::move(les)); }
    // status: the command state as the lesson leaves it, whose step items
    // keep what they showed while no lesson plays.
    void sluit_speler(const CommandoStatus& status);
    void neem_op() { opname_.emplace(); }
    void sluit_opname() { opname_.reset(); }
    // The lesson in folder pad played from its first step: empty, or why
    // not (a lesson being recorded, a folder the reader refuses).
    std::string open(const std::string& pad);
    // The recording, with beeld as its last step's views, written to a
    // folder the user chooses (an existing one only when the user says so,
    // asked under titel). True when it is written or has no step; false when
    // the user cancels or it cannot be written (fout tells why).
    bool schrijf_opname(Dialogen& dialogen, const Beelden& beeld, const std::string& titel, std::string& fout);
    // The caption of the last step recorded, as the user types it; false
    // while there is no step.
    bool vraag_bijschrift(Dialogen& dialogen);

    // Before the first change in class the step's curve is kept as a version of its own.
    void borg(KrommeDocument& doc);
    // The step played has a caption, which covers the top of the canvas.
    bool bijschrift_zichtbaar() const { return speler_ && !speler_->huidige().bijschrift.empty(); }
    // The lesson's items in status; Page Down and Page Up step through de
    // Boor's levels while there are levels to show at a fixed parameter
    // (niveau_verder, niveau_terug), and through the lesson otherwise. While
    // no lesson plays the step items (in "Lesstappen", disabled then) show
    // what they showed when the last lesson closed; before any, enabled.
    void zet_menus(CommandoStatus& status, bool niveau_verder, bool niveau_terug) const;
    // For the status bar: the step played, or the steps recorded.
    std::string tekst() const;
    // Why a lesson's item is disabled, in Dutch.
    std::string waarom_uit(Menu menu) const;

    BestandsKeuze keuze{"les", "lessen (*.les)", ""};
    Omvang bijschrift_vak;  // what the caption of the lesson's step covers, in window units

private:
    std::optional<LesSpeler> speler_;
    std::array<bool, 4> stappen_na_les_{true, true, true, true};  // of the step items, in stap_items' order
    std::optional<LesOpname> opname_;
};
