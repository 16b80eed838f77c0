// The settings dialog's events and the reading of its text boxes.
#include <algorithm>
#include <utility>
#include <charconv>
#include <cmath>
#include <cstring>

#include "geometry/Afronding.h"
#include "geometry/TekenStijl.h"
#include "platform/Dialogen.h"
#include "platform/Tekenvlak.h"
#include "settings/Kleurtjes.h"

// A size text box: the field it sets, its record, the range a typed value
// must lie in, and how its message names it.
struct Maatvak {
    int TekenStijl::*maat;
    int record;
    std::int32_t laagste, hoogste;
    const char* label;      // the box's label
    const char* onderwerp;  // the setting, to begin a sentence
};

namespace {
constexpr int enter = 13;

constexpr Maatvak straalvak = {&TekenStijl::ControleStraal, 6, 1, 10000, "Straal", "De straal"};
constexpr Maatvak bernvak = {&TekenStijl::berngrootte, 7, 100, 100000, "Grootte", "De grootte van de mengfuncties"};

// The nine colour buttons, the field each one sets and the record it writes.
struct KleurKnop {
    const char* naam;
    Kleur TekenStijl::*veld;
    int record;
};

// The names are the keys that the dialog window passes in, so they must match its own button table
// letter for letter. Records 6 and 7 are missing here because they hold the two sizes.
constexpr KleurKnop kleurknoppen[] = {
    {"Datakleur", &TekenStijl::Datakleur, 1},      {"Kromme", &TekenStijl::krommekleur, 2},
    {"Control", &TekenStijl::controlkleur, 3},     {"DKKleur", &TekenStijl::doekkleur, 4},
    {"Lijn", &TekenStijl::lijnkleur, 5},           {"beeldkleur", &TekenStijl::segmentkleur, 8},
    {"Bezierkleur", &TekenStijl::Bezierkleur, 10}, {"Reeel", &TekenStijl::Reeel, 11},
    {"virtueel", &TekenStijl::virtueel, 12},
};

// The result points into the constant table, so it stays valid; an unknown name gives null, which
// the callers check.
const KleurKnop* zoek_knop(const std::string& naam)
{
    for (const auto& k : kleurknoppen)
        if (naam == k.naam)
            return &k;
    return nullptr;
}

bool is_blanco(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool is_cijfer(char c) { return c >= '0' && c <= '9'; }

std::string zonder_blanco(const std::string& tekst)
{
    std::string s;
    for (char c : tekst)
        if (!is_blanco(c))
            s += c;
    return s;
}
}  // namespace

int Kleurtjes::record_van_knop(const std::string& knop)
{
    const KleurKnop* k = zoek_knop(knop);
    return k ? k->record : 0;
}

std::optional<Kleur> Kleurtjes::knopkleur(const std::string& knop) const
{
    const KleurKnop* k = zoek_knop(knop);
    if (!k || !velden_)
        return std::nullopt;
    // This reads the linked style and not the file, so it shows the colour now in use even if
    // saving it failed.
    return velden_->*(k->veld);
}

void Kleurtjes::Form_Load() { toon_waarden(); }
void Kleurtjes::Form_Activate() { toon_waarden(); }

void Kleurtjes::toon_waarden()
{
    if (!velden_)
        return;
    // This replaces what the boxes held. The leading blank from als_tekst, as in " 60", does no
    // harm when the text is read back, since lees_getal drops blanks.
    Straal_Text = als_tekst(velden_->ControleStraal);
    bern_Text = als_tekst(velden_->berngrootte);
}

bool Kleurtjes::kleurknop_Click(const std::string& knop)
{
    const KleurKnop* k = zoek_knop(knop);
    if (!k || !velden_)
        return false;
    const auto veld = k->veld;
    const auto gekozen = dialogen_.kies_kleur(velden_->*veld);
    // Without a choice the style, the canvas and the file all stay as they were.
    if (!gekozen)
        return false;
    velden_->*veld = *gekozen;
    // The canvas holds its background apart from the style, so it must be set before the repaint
    // below.
    if (veld == &TekenStijl::doekkleur && doek_)
        doek_->zet_achtergrond(*gekozen);
    if (herteken_doek_)
        herteken_doek_();
    // The result is not used: the colour is applied either way, and schrijf_record itself tells
    // the user about a failure.
    schrijf_record(k->record, velden_->*veld);
    return true;
}

void Kleurtjes::Straal_KeyPress(int KeyAscii)
{
    // The window copies each edit into Straal_Text as it happens, so the text is already current
    // when Enter arrives; other keys need no work here.
    if (KeyAscii == enter)
        pas_straal_toe();
}

void Kleurtjes::bern_KeyPress(int KeyAscii)
{
    if (KeyAscii == enter)
        pas_bern_toe();
}

void Kleurtjes::Straal_Validate() { pas_straal_toe(); }
void Kleurtjes::bern_Validate() { pas_bern_toe(); }

void Kleurtjes::pas_straal_toe() { pas_maat_toe(straalvak, Straal_Text); }

void Kleurtjes::pas_bern_toe() { pas_maat_toe(bernvak, bern_Text); }

// The value of a box, or nothing (and the box back at the value in use, and
// a message that gives the range) when its text is no number in the range.
// The value in use is taken as it is, also outside the range (from the file,
// or a radius a zoom halved or doubled).
std::optional<std::int32_t> Kleurtjes::lees_maat(const Maatvak& vak, std::string& tekst)
{
    const std::int32_t nu = velden_->*(vak.maat);
    const std::optional<double> getal = lees_heel_getal(tekst);
    if (getal) {
        const std::int32_t waarde = naar_int(*getal);
        if (waarde == nu || (waarde >= vak.laagste && waarde <= vak.hoogste))
            return waarde;
    }
    // A long text is named by its start.
    const std::string getypt = tekst.size() > 40 ? tekst.substr(0, 40) + "\u2026" : tekst;
    tekst = als_tekst(nu);
    dialogen_.melding(std::string(vak.label) + ": \"" + getypt + "\" is geen getal van " + std::to_string(vak.laagste) +
                          " tot en met " + std::to_string(vak.hoogste) + " (twips). " + vak.onderwerp + " blijft " +
                          std::to_string(nu) + ".",
                      titel_);
    return std::nullopt;
}

void Kleurtjes::pas_maat_toe(const Maatvak& vak, std::string& tekst)
{
    if (!velden_)
        return;
    const std::optional<std::int32_t> waarde = lees_maat(vak, tekst);
    if (!waarde)
        return;
    velden_->*(vak.maat) = *waarde;
    if (herteken_doek_)
        herteken_doek_();
    schrijf_record(vak.record, *waarde);
}

void Kleurtjes::Exit_Click()
{
    if (velden_) {
        for (auto [vak, tekst] : {std::pair{&straalvak, &Straal_Text}, std::pair{&bernvak, &bern_Text}})
            if (const std::optional<std::int32_t> waarde = lees_maat(*vak, *tekst))
                velden_->*(vak->maat) = *waarde;
    }
    dialogen_.sluit_instellingen();
}

std::string Kleurtjes::als_tekst(std::int32_t waarde) { return (waarde >= 0 ? " " : "") + std::to_string(waarde); }

std::int32_t Kleurtjes::lees_geheel(const std::string& tekst) { return naar_int(lees_getal(tekst)); }

// Blanks count nowhere, so "1 2" reads as 12. A number is an optional sign,
// digits with at most one full stop (at least one digit), and an optional
// exponent (E or D, optional sign, at least one digit).
double Kleurtjes::lees_getal(const std::string& tekst)
{
    std::size_t einde = 0;
    return lees_begin(zonder_blanco(tekst), einde);
}

std::optional<double> Kleurtjes::lees_heel_getal(const std::string& tekst)
{
    const std::string s = zonder_blanco(tekst);
    std::size_t einde = 0;
    const double waarde = lees_begin(s, einde);
    if (einde == 0 || einde != s.size() || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

// The number at the start of s (no blanks in it), and in einde where it
// ends: 0 when s does not begin with one.
double Kleurtjes::lees_begin(const std::string& s, std::size_t& einde)
{
    std::size_t i = 0;
    const bool negatief = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    std::string mantisse;
    int cijfers = 0, orde = 0;  // orde: the decimal order of the leading digit
    bool voor_punt = true, significant = false;
    for (; i < s.size(); ++i) {
        if (is_cijfer(s[i])) {
            mantisse += s[i];
            ++cijfers;
            significant = significant || s[i] != '0';
            if (voor_punt && significant)
                ++orde;
            else if (!voor_punt && !significant)
                --orde;
        } else if (s[i] == '.' && voor_punt) {
            mantisse += '.';
            voor_punt = false;
        } else {
            break;
        }
    }
    if (cijfers == 0)
        return 0;
    einde = i;
    long exponent = 0;
    if (i < s.size() && std::strchr("eEdD", s[i])) {
        std::size_t j = i + 1;
        const bool exp_negatief = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ++j;
        if (j < s.size() && is_cijfer(s[j])) {
            for (; j < s.size() && is_cijfer(s[j]); ++j)
                exponent = std::min(exponent * 10 + (s[j] - '0'), 100000L);
            if (exp_negatief)
                exponent = -exponent;
            einde = j;
        }
    }
    const std::string getal = mantisse + "e" + std::to_string(exponent);
    double waarde = 0;
    const auto uitkomst = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    if (uitkomst.ec == std::errc::result_out_of_range)
        waarde = (orde + exponent > 0) ? HUGE_VAL : 0.0;
    return negatief ? -waarde : waarde;
}
