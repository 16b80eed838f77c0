#pragma once
// What the fingerprint test records of a whole editor: the digests of every
// kind of output after every step, the scripted session and the random user
// with a fixed seed that produce them, and their comparison with a recorded
// table (which TOLVANE_VINGERAFDRUK_TONEN=1 prints anew).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Muis.h"
#include "support/EditorOpstelling.h"

namespace vingerafdruk {

// FNV-1a, 64 bits.
class Digest {
public:
    void voeg_toe(const void* data, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            waarde_ ^= b[i];
            waarde_ *= 1099511628211ull;
        }
    }
    void voeg_toe(const std::string& tekst)
    {
        voeg_toe(tekst.data(), tekst.size());
        voeg_toe(std::uint8_t{0});
    }
    template <class T>
    void voeg_toe(const T& getal)
    {
        static_assert(std::is_arithmetic_v<T>);
        voeg_toe(&getal, sizeof getal);
    }
    std::uint64_t waarde() const { return waarde_; }

private:
    std::uint64_t waarde_ = 14695981039346656037ull;
};

// The digests of one session, one per kind of output.
class Afdruk {
public:
    explicit Afdruk(std::filesystem::path map) : map_(std::move(map)) {}

    // Everything that changed since the last step.
    void stap(EditorOpstelling& o);

    // A new editor (a restart) starts its message list afresh.
    void nieuwe_opstelling() { meldingen_gezien_ = 0; }

    const std::map<std::string, Digest>& digests() const { return digests_; }

private:
    void bestanden();
    std::string vaste_naam(const std::string& naam);
    void vlak(const std::string& soort, OpnameTekenvlak& v);
    void toestand(EditorOpstelling& o);
    void meldingen(EditorOpstelling& o);

    std::filesystem::path map_;
    std::map<std::string, std::vector<unsigned char>> inhoud_;
    std::map<std::string, Digest> digests_;
    std::map<std::string, std::size_t> sessies_;
    std::size_t meldingen_gezien_ = 0;
};

using Verwacht = std::map<std::string, std::uint64_t>;

// The digests of a session against those recorded for it in the table,
// printed first in the table's own form when TOLVANE_VINGERAFDRUK_TONEN is set.
void vergelijk(const std::map<std::string, Verwacht>& verwacht, const std::string& sessie, const Afdruk& afdruk);

// A press, a move halfway and a release in the weights window, at the
// marker of weight i (or at x = 3000 when it has none).
void gewichten_slepen(Tolvane& t, int knop, int i, float y0, float y1);

// The scripted session: every command and every mouse action of the
// canvas, the strip and the weights window at least once, on a curve that
// grows, is refined, made rational, stored, exported, replaced and opened again.
class Sessie {
public:
    Sessie() : o_(true, mappen()), afdruk_(map_.pad()) {}

    void doe(const std::function<void(Tolvane&)>& actie)
    {
        actie(o_.t());
        afdruk_.stap(o_);
    }
    void menu(Menu naam)
    {
        doe([naam](Tolvane& t) { t.kies_menu(naam); });
    }
    void knop(Knop sleutel)
    {
        doe([sleutel](Tolvane& t) { t.Tb_ButtonClick(sleutel); });
    }
    void klik(float x, float y, int knop = muis::links)
    {
        o_.klik(x, y, knop);
        afdruk_.stap(o_);
    }
    void sleep(float x0, float y0, float x1, float y1)
    {
        o_.sleep(x0, y0, x1, y1);
        afdruk_.stap(o_);
    }
    void beweeg(float x, float y)
    {
        doe([x, y](Tolvane& t) { t.Doek_MouseMove(muis::geen, x, y); });
    }
    void sleep_knoop(float x0, float x1)
    {
        doe([x0, x1](Tolvane& t) {
            t.Knopen_MouseDown(muis::rechts, x0, 700);
            t.Knopen_MouseMove(muis::rechts, (x0 + x1) / 2, 700);
            t.Knopen_MouseMove(muis::rechts, x1, 700);
            t.Knopen_MouseUp(muis::rechts, x1, 700);
        });
    }
    void gewichten_muis(int knop, int i, float y0, float y1)
    {
        doe([knop, i, y0, y1](Tolvane& t) { gewichten_slepen(t, knop, i, y0, y1); });
    }

    EditorOpstelling& opstelling() { return o_; }
    const std::filesystem::path& map() const { return map_.pad(); }
    const Afdruk& afdruk() const { return afdruk_; }
    void begin()
    {
        o_.start();
        afdruk_.stap(o_);
    }

private:
    ProgrammaMappen mappen()
    {
        ProgrammaMappen m;
        m.data = TOLVANE_DATA_DIR;
        m.schrijf = map_.pad();
        return m;
    }

    TijdelijkeMap map_;
    EditorOpstelling o_;
    Afdruk afdruk_;
};

void speel_sessie(Sessie& s);

// The random user of this seed for this many actions, with a step of the
// digests after each (a restart of the editor starts its messages afresh).
Afdruk willekeurige_afdruk(unsigned zaad, int acties);

}  // namespace vingerafdruk
