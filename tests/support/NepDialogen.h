/*
 * Stands in for the dialogs in tests: a test queues answers beforehand, the program's calls
 * consume them from the front, and the test then reads the counters and recorded questions. Each
 * kind of question has its own queue, so the order of answers matters only within one kind. A
 * queued nullopt and an empty queue look the same to the caller, as a dialog that was cancelled.
 * Nothing here blocks or shows a window.
 */
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogen.h"

// Dialogs that answer from a script and remember what they were asked.
class NepDialogen : public Dialogen {
public:
    struct Melding {
        std::string tekst, titel;
    };
    std::vector<Melding> meldingen;
    std::deque<std::optional<std::string>> te_openen;         // answers of the open dialog
    std::deque<std::optional<std::string>> op_te_slaan;       // answers of the save dialog
    std::deque<std::optional<std::string>> te_exporteren;     // answers of the export dialog
    std::deque<std::optional<Kleur>> kleuren;                 // answers of the colour dialog
    std::deque<std::optional<std::vector<double>>> getallen;  // answers of the number dialogs
    std::vector<GetalVraag> vragen;                           // what the number dialogs asked
    // A modal show raises both instellingen_getoond and instellingen_modaal, so their difference
    // is the number of non-modal shows.
    int instellingen_getoond = 0, instellingen_modaal = 0, instellingen_gesloten = 0;
    int gewichten_getoond = 0, gewichten_gesloten = 0;
    int bestandsdialogen = 0, kleurdialogen = 0;

    void melding(const std::string& tekst, const std::string& titel) override { meldingen.push_back({tekst, titel}); }
    std::optional<std::string> kies_te_openen(BestandsKeuze& keuze) override { return antwoord(te_openen, keuze); }
    std::optional<std::string> kies_op_te_slaan(BestandsKeuze& keuze) override { return antwoord(op_te_slaan, keuze); }
    std::optional<std::string> kies_export(BestandsKeuze& keuze) override
    {
        // Kept before the answer is taken, so the filter is known even when the export is
        // cancelled.
        laatste_export_filter = keuze.filter;
        return antwoord(te_exporteren, keuze);
    }
    std::string laatste_export_filter;  // what the export dialog was set up with
    std::optional<Kleur> kies_kleur(Kleur) override
    {
        // Counted before the queue is looked at, so a cancelled dialog counts too.
        ++kleurdialogen;
        if (kleuren.empty())
            return std::nullopt;
        // Copied before pop_front, which destroys the element that front() refers to.
        auto k = kleuren.front();
        kleuren.pop_front();
        return k;
    }
    std::optional<std::vector<double>> vraag_getallen(const GetalVraag& vraag) override
    {
        // Recorded even when no answer is queued, so vragen can hold more entries than the answers
        // that were given.
        vragen.push_back(vraag);
        if (getallen.empty())
            return std::nullopt;
        auto a = getallen.front();
        getallen.pop_front();
        return a;
    }
    std::deque<std::optional<std::string>> teksten;  // answers of the text dialogs
    std::deque<std::optional<std::string>> mappen;   // answers of the folder dialog
    std::deque<bool> ja_nee;                         // answers of the questions (no answer: No)
    std::vector<std::string> vragen_ja_nee;          // what the questions asked
    std::optional<std::string> vraag_tekst(const std::string&, const std::string&, const std::string&) override
    {
        return neem(teksten);
    }
    // Goes through neem and not antwoord: the folder dialog does not raise bestandsdialogen and
    // leaves the BestandsKeuze as it was.
    std::optional<std::string> kies_map(BestandsKeuze&) override { return neem(mappen); }
    bool vraag_ja_nee(const std::string& tekst, const std::string&) override
    {
        vragen_ja_nee.push_back(tekst);
        if (ja_nee.empty())
            return false;
        const bool ja = ja_nee.front();
        ja_nee.pop_front();
        return ja;
    }
    void toon_instellingen(bool modaal) override
    {
        ++instellingen_getoond;
        instellingen_modaal += modaal ? 1 : 0;
    }
    void sluit_instellingen() override { ++instellingen_gesloten; }
    void toon_gewichten() override { ++gewichten_getoond; }
    void sluit_gewichten() override { ++gewichten_gesloten; }

    // True when some message so far contains deel, matched by exact case. The titles are not
    // searched, and the list is not emptied, so an earlier message keeps matching.
    bool gemeld(const std::string& deel) const
    {
        for (const auto& m : meldingen)
            if (m.tekst.find(deel) != std::string::npos)
                return true;
        return false;
    }

private:
    // Shared by the open, save and export dialogs. The chosen name reaches the caller twice, as
    // the return value and in keuze.bestandsnaam.
    std::optional<std::string> antwoord(std::deque<std::optional<std::string>>& rij, BestandsKeuze& keuze)
    {
        ++bestandsdialogen;
        if (rij.empty())
            return std::nullopt;
        auto a = rij.front();
        rij.pop_front();
        // After a cancel the name in keuze stays what the caller had put there.
        if (a)
            keuze.bestandsnaam = *a;
        return a;
    }
    // Takes the next answer without counting the call or recording the question.
    static std::optional<std::string> neem(std::deque<std::optional<std::string>>& rij)
    {
        if (rij.empty())
            return std::nullopt;
        auto a = rij.front();
        rij.pop_front();
        return a;
    }
};
