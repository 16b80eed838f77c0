#pragma once
// The actions of the rows "Ordegrens/...": each row one action after its
// set-up, timed once, on a spiral of the row's points and order, with the
// peak memory of the process so far.
//
// The rows run only with TOLVANE_BENCH_ORDEGRENS set to a list of orders
// ("100,200,300"), on curves of the order plus one points (two segments);
// TOLVANE_BENCH_ORDEGRENS_PUNTEN adds rows with that many points.
#include <functional>
#include <vector>

#include "BankEditor.h"

struct Handeling {
    const char* naam;
    std::function<void(BankEditor&)> opzet;
    std::function<void(BankEditor&)> actie;
};

namespace grens {

Punt midden(BankEditor& e);
void rechts_druk(BankEditor& e);
void rechts_beweeg(BankEditor& e);
void zweef(BankEditor& e);
void strook_druk(BankEditor& e);
void strook_los(BankEditor& e);
void invoeg_klik(BankEditor& e);
void gewicht_slepen(BankEditor& e);
void exporteer(BankEditor& e, const char* naam);
void herteken(BankEditor& e);
void niets(BankEditor&);
// Every view on at once, at the finest detail: what the program's limits
// are chosen by.
void alles_aan(BankEditor& e);

// Registers "Ordegrens/<naam>" for every action, at every size of the
// environment's lists; nothing without TOLVANE_BENCH_ORDEGRENS.
bool registreer(const std::vector<Handeling>& handelingen);

}  // namespace grens
