/*
 * Builds a curve with its storage and weights window in a temporary folder of its own, and gives
 * tests the means to look at the result. A test changes the curve through the fixture, takes a
 * moment() before and after an action, and compares the two as values. Files can be read and
 * written as raw bytes, with lees_record and zet_record reaching single numbers in them, so a test
 * can damage a file or check it without the storage code. The folder lives as long as the fixture.
 */
#include "support/OpslagOpstelling.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The random number keeps test processes that run side by side apart, the counter keeps fixtures
// within one process apart.
fs::path nieuwe_tijdelijke_map()
{
    static std::atomic<int> teller{0};
    std::random_device rd;
    fs::path pad =
        fs::temp_directory_path() / ("tolvane-opslag-" + std::to_string(rd()) + "-" + std::to_string(teller++));
    fs::create_directories(pad);
    return pad;
}

}  // namespace

float lees_record(const std::vector<unsigned char>& bytes, std::size_t r)
{
    // Records count from 1 and take four bytes: record 3 starts at byte 8. A record outside the
    // bytes, 0 included, makes at() throw std::out_of_range.
    const std::size_t plek = 4 * (r - 1);
    // Assembled by shifts, so the result does not depend on the byte order of the machine. Bytes
    // 00 00 80 3F give 0x3F800000, which is 1.0.
    const std::uint32_t bits = std::uint32_t{bytes.at(plek)} | std::uint32_t{bytes.at(plek + 1)} << 8 |
                               std::uint32_t{bytes.at(plek + 2)} << 16 | std::uint32_t{bytes.at(plek + 3)} << 24;
    float waarde;
    std::memcpy(&waarde, &bits, sizeof waarde);
    return waarde;
}

void zet_record(std::vector<unsigned char>& bytes, std::size_t r, float waarde)
{
    std::uint32_t bits;
    std::memcpy(&bits, &waarde, sizeof bits);
    const std::size_t plek = 4 * (r - 1);
    // Overwrites in place and never lengthens the vector, so the record must already exist.
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(plek + i) = static_cast<unsigned char>(bits >> (8 * i));
}

CurveGegevens vier_punten_orde3()
{
    CurveGegevens curve;
    curve.punten = {Punt(1000, 2000), Punt(3000, 2500), Punt(5000, 1500), Punt(7000, 4000)};
    curve.gewichten = {1, 0.5, 2, 1};
    curve.orde = 3;
    // Four points of order 3 need 4 + 3 = 7 knots. In the file that makes 3 leading records, 12
    // for the points and weights, the order, L = 7, 8 knot entries with the spare, 3 zeros, the
    // segment flag and the largest weight: 30 records of 4 bytes, 120 in all.
    curve.knopen = {-2, -1, 0, 1, 2, 3, 4};  // and the spare entry 0
    curve.segment = true;
    curve.grootste_gewicht = 2;
    return curve;
}

// The initialisers depend on map being declared before versiemap, as members are initialised in
// order of declaration.
OpslagOpstelling::OpslagOpstelling() : map(nieuwe_tijdelijke_map()), versiemap(map / "undoredo")
{
    fs::create_directories(versiemap);
    gewichten_venster.client_b = 6000;
    gewichten_venster.client_h = 4000;
    gewichten_doek.verplaats(0, 0, 6000, 4000);
    // Must exist before ops, which keeps a reference to the form.
    gewichtenform = std::make_unique<GewichtenForm>(kromme.gewichten, stijl, gewichten_doek, gewichten_venster);
    ops = std::make_unique<KrommeOpslag>(dialogenfake, versiemap, kromme, segment, *gewichtenform);
}

OpslagOpstelling::~OpslagOpstelling()
{
    std::error_code fout;
    // On POSIX systems a folder without write permission does not let its entries be removed, so
    // the owner's rights are added back first. Only map itself is changed, not what lies in it.
    // The error_code overloads keep the destructor from throwing; if removal fails, the folder
    // stays behind.
    fs::permissions(map, fs::perms::owner_all, fs::perm_options::add, fout);
    fs::remove_all(map, fout);
}

Momentopname OpslagOpstelling::moment() const
{
    Momentopname m;
    for (const Punt& p : c->alle_punten())
        m.punten.emplace_back(p.X, p.Y);
    // The bound is inclusive to take in the spare entry: with four weights it reads entries 0 to
    // 4.
    for (int i = 0; i <= kromme.gewichten.aantal_gewichten(); ++i)
        m.gewichten.push_back(kromme.gewichten.gewicht(i));
    m.grootste_gewicht = kromme.gewichten.get_grootste_gewicht();
    m.knopen = vec->waarden();
    m.knopenlengte = vec->knopenlengte();
    m.orde = c->orde;
    m.orde_gezet = c->orde_gezet;
    m.segment = segment;
    m.versie = ops->versie();
    m.maxversie = ops->maxversie();
    return m;
}

std::vector<unsigned char> OpslagOpstelling::lees_bytes(const fs::path& bestand)
{
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    std::ifstream in(bestand, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void OpslagOpstelling::schrijf_bytes(const fs::path& bestand, const std::vector<unsigned char>& bytes)
{
    std::ofstream uit(bestand, std::ios::binary | std::ios::trunc);
    uit.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> OpslagOpstelling::namen_in(const fs::path& folder)
{
    std::vector<std::string> namen;
    for (const auto& ingang : fs::directory_iterator(folder))
        namen.push_back(ingang.path().filename().string());
    // directory_iterator promises no order, so sorting makes the list comparable with a fixed one.
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::ostream& operator<<(std::ostream& uit, const Momentopname& m)
{
    uit << "{punten:";
    for (const auto& [x, y] : m.punten)
        uit << " (" << x << "," << y << ")";
    uit << "; gewichten:";
    for (double g : m.gewichten)
        uit << " " << g;
    uit << "; grootste " << m.grootste_gewicht << "; knopen(" << m.knopenlengte << "):";
    for (double t : m.knopen)
        uit << " " << t;
    return uit << "; orde " << m.orde << (m.orde_gezet ? " gezet" : " vrij") << "; segment " << m.segment << "; versie "
               << m.versie << "/" << m.maxversie << "}";
}
