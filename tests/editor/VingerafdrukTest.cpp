// Fingerprints of everything the editor writes and draws: scripted sessions
// and the random user (fixed seeds) run through a whole editor, and after
// every step the files in the program folder (version files, saved curves,
// the settings file, an SVG export), the recorded drawings of the canvas,
// the knot strip, the blending panel and the weights window, the command
// state, the status texts and the messages are folded into one digest per
// kind. A change of structure must leave every digest as it is; a change of
// behaviour shows which kind it touched.
//
// TOLVANE_VINGERAFDRUK_TONEN=1 prints the digests as the table below, to
// record them anew after an intended change of behaviour.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "support/Vingerafdrukopname.h"

namespace {

using vingerafdruk::Afdruk;
using vingerafdruk::Sessie;
using vingerafdruk::speel_sessie;
using vingerafdruk::Verwacht;

extern const std::map<std::string, Verwacht> verwacht;

void vergelijk(const std::string& sessie, const Afdruk& afdruk) { vingerafdruk::vergelijk(verwacht, sessie, afdruk); }

void speel_willekeurig(unsigned zaad, int acties)
{
    vergelijk("willekeurig " + std::to_string(zaad), vingerafdruk::willekeurige_afdruk(zaad, acties));
}

// Recorded with TOLVANE_VINGERAFDRUK_TONEN=1.
const std::map<std::string, Verwacht> verwacht = {
    {"sessie",
     {{"bestanden", 0x37a2b770139d394cull},
      {"doek", 0xd0076661c6dd70aull},
      {"gewichten", 0xf78544ceef9a0459ull},
      {"knopen", 0x18f564cfaee288ceull},
      {"meldingen", 0xdc24c4a1c89c9a97ull},
      {"meng", 0x6fd79159fe6cd7cdull},
      {"svg", 0x63abfe2ad7d74a6dull},
      {"toestand", 0xa6c337ad1ceaaa70ull}}},
    {"willekeurig 69",
     {{"bestanden", 0xb1b2cd1f8e52fad2ull},
      {"doek", 0x174730e680a04dc2ull},
      {"gewichten", 0x94d7293d43eee32aull},
      {"knopen", 0x6b5d037ac4e91209ull},
      {"meldingen", 0x1c67a625aa7d7b9full},
      {"meng", 0x417506dd9ad95a09ull},
      {"toestand", 0xaf086700c8e3fe59ull}}},
    {"willekeurig 81",
     {{"bestanden", 0xcfef9ba85390accull},
      {"doek", 0x6614603941da987cull},
      {"gewichten", 0x156987413d5ec24bull},
      {"knopen", 0xd333a0e49a2932a1ull},
      {"meldingen", 0xd18ddd49fd26efe2ull},
      {"meng", 0x4ef44435c2ff4d8cull},
      {"toestand", 0xdfd07b730f06bf6bull}}},
    {"willekeurig 106",
     {{"bestanden", 0x412c6a9c1ad41dceull},
      {"doek", 0x4dcb87d4258a1a92ull},
      {"gewichten", 0x84b91f5c4f302c50ull},
      {"knopen", 0xc50546fc04502aadull},
      {"meldingen", 0x6bc8bde9902bc3c8ull},
      {"meng", 0xac713dd96da50dcbull},
      {"toestand", 0xb4f7f9c380f77e5eull}}},
};

}  // namespace

TEST(Vingerafdruk, GeschrevenSessie)
{
    Sessie s;
    speel_sessie(s);
    vergelijk("sessie", s.afdruk());
}

TEST(Vingerafdruk, WillekeurigeGebruikers)
{
    // Seeds whose runs set an order early and then reach the strip, the
    // blending panel, the wavelet details and the previous curve.
    for (unsigned zaad : {69u, 81u, 106u})
        speel_willekeurig(zaad, 400);
}
