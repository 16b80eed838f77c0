/*
 * Turns a curve into the bytes of a curve file and back. maak_bytes and ontleed compute record
 * numbers with the same formulas and share staart_begin, so a change of layout has to be made in
 * both. ontleed works from front to back: a count is checked before it decides how many records
 * must be there, and the file's length is checked before those records are read. toets sends a
 * curve through both, and lees fetches a file's bytes and hands them to ontleed.
 */
#include "storage/CurveBestand.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "geometry/Afronding.h"
#include "storage/Bestandsfout.h"

namespace {

using Bytes = std::span<const unsigned char>;

// Records are counted from 1, as in the file's description.
void zet_record(std::vector<unsigned char>& bytes, std::size_t record, double waarde)
{
    // The shifts below store the lowest byte first on any machine: 1.0 has the bits 0x3F800000 and
    // becomes 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(naar_float(waarde));
    const std::size_t plek = 4 * (record - 1);
    for (int i = 0; i < 4; ++i)
        bytes[plek + i] = static_cast<unsigned char>(bits >> (8 * i));
}

double record(Bytes bytes, std::size_t record)
{
    // Record 0 would wrap around to a huge offset, and no bound is checked here, so the caller
    // first makes sure that the bytes hold the record.
    const std::size_t plek = 4 * (record - 1);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[plek + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

// Record number of the first of the three zero records before the flag.
std::size_t staart_begin(std::size_t aantal_punten, int orde, std::size_t knopenlengte)
{
    // With 4 points and order 4 there are 8 knots, so the tail starts at 12 + 7 + 8 = 27: the
    // order is record 16, L is 17, and the knots with the spare entry are 18 to 26. Without an
    // order it starts at 12 + 5 = 17, straight after the order, and knopenlengte is ignored.
    return orde > 0 ? 3 * aantal_punten + 7 + knopenlengte : 3 * aantal_punten + 5;
}

std::string tekst(double waarde) { return getal_als_tekst(waarde); }

// Whole, however large: the range is checked apart, so the message can say which.
bool is_geheel(double waarde) { return std::isfinite(waarde) && waarde == std::nearbyint(waarde); }

std::string te_kort(std::size_t lengte, std::size_t records)
{
    return "het bestand is te kort: het telt " + std::to_string(lengte) +
           " bytes en de aantallen erin vragen er minstens " + std::to_string(4 * records);
}

// The points and weights, once the file is known to hold all their records.
std::string lees_punten(Bytes bytes, std::size_t n, CurveGegevens& curve)
{
    curve.punten.reserve(n);
    curve.gewichten.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = record(bytes, 3 * k + 4);
        const double y = record(bytes, 3 * k + 5);
        const double w = record(bytes, 3 * k + 6);
        if (!std::isfinite(x) || !std::isfinite(y))
            return "de coördinaten van punt " + std::to_string(k) + " zijn geen eindige getallen";
        if (!std::isfinite(w))
            return "het gewicht van punt " + std::to_string(k) + " is geen eindig getal";
        if (!(w > 0))
            return "het gewicht van punt " + std::to_string(k) + " is " + tekst(w) + ", niet groter dan 0";
        curve.punten.emplace_back(naar_float(x), naar_float(y));
        curve.gewichten.push_back(w);
    }
    return {};
}

// The knot entries 0 ... L from record eerste on, the file holding all of
// them: the knots and the spare entry.
std::string lees_knopen(Bytes bytes, std::size_t eerste, std::size_t L, CurveGegevens& curve)
{
    // Collects L + 1 entries; the spare one is split off at the end, so that curve.knopen keeps
    // exactly the L knots that knopenlengte() counts.
    std::vector<double> waarden;
    waarden.reserve(L + 1);
    for (std::size_t j = 0; j <= L; ++j) {
        const double t = record(bytes, eerste + j);
        if (!std::isfinite(t))
            return "knoop " + std::to_string(j) + " is geen eindig getal";
        waarden.push_back(t);
    }
    // The spare entry at L is no knot and may hold anything finite.
    for (std::size_t j = 1; j < L; ++j)
        if (waarden[j] < waarden[j - 1])
            return "de knopen nemen af (knoop " + std::to_string(j) + " is kleiner dan knoop " + std::to_string(j - 1) +
                   ")";
    curve.reserveknoop = waarden[L];
    waarden.pop_back();
    curve.knopen = std::move(waarden);
    return {};
}

std::string lees_orde(double waarde, int aantal_punten, int& orde)
{
    if (!is_geheel(waarde))
        return "de orde is geen geheel getal (" + tekst(waarde) + ")";
    // Order 1 is refused here, and with 0 or 1 points so is every positive order, since nothing
    // lies between 2 and that number.
    if (waarde > 0 && (waarde < 2 || waarde > aantal_punten))
        return "de orde " + tekst(waarde) + " ligt niet tussen 2 en het aantal punten (" +
               std::to_string(aantal_punten) + ")";
    if (waarde > Grenzen::hoogste_orde)
        return "de orde " + tekst(waarde) + " is hoger dan " + std::to_string(Grenzen::hoogste_orde) +
               ", de hoogste orde die de editor aankan";
    if (const std::string grens = Grenzen::toets(aantal_punten, naar_int(waarde)); !grens.empty())
        return "de kromme " + grens;
    // Any value of 0 or less means that no order is set; the editor keeps that as -1,
    // so that adding points never turns a stored 0 into an order of its own.
    orde = waarde > 0 ? naar_int(waarde) : -1;
    return {};
}

std::string lees_knopenlengte(double waarde, int graad, int orde, std::size_t& L)
{
    if (!is_geheel(waarde))
        return "de lengte van de knopenvector is geen geheel getal (" + tekst(waarde) + ")";
    // 4 points (graad 3) of order 4 need 3 + 4 + 1 = 8 knots. The file's own count has to match
    // this, and L is then taken from the computed number.
    const int verwacht = graad + orde + 1;
    if (waarde != verwacht)
        return "de knopenvector telt " + tekst(waarde) + " knopen, bij " + std::to_string(graad + 1) +
               " punten van orde " + std::to_string(orde) + " horen er " + std::to_string(verwacht);
    L = static_cast<std::size_t>(verwacht);
    return {};
}

}  // namespace

std::size_t CurveBestand::grootste_lengte()
{
    // The most points with the highest order the limits give them.
    const std::size_t n = hoogste_graad + 1;
    const std::size_t k = std::min<std::size_t>(Grenzen::hoogste_orde, Grenzen::meeste_punten_maal_orde / n);
    const std::size_t L = n + k;  // graad + orde + 1
    // The 1 only selects the layout with knots, as any order above 0 would. The last record is the
    // largest weight at P + 4, so four times that is the length in bytes.
    return 4 * (staart_begin(n, 1, L) + 4);
}

std::vector<unsigned char> CurveBestand::maak_bytes(const CurveGegevens& curve)
{
    const std::size_t n = curve.punten.size();
    const std::size_t L = static_cast<std::size_t>(curve.knopenlengte());
    const std::size_t P = staart_begin(n, curve.orde, L);
    // Zero-filled, so records 2 and 3 and the three before the flag need no writing of their own.
    std::vector<unsigned char> bytes(4 * (P + 4), 0);

    zet_record(bytes, 1, curve.graad());
    for (std::size_t k = 0; k < n; ++k) {
        zet_record(bytes, 3 * k + 4, curve.punten[k].X);
        zet_record(bytes, 3 * k + 5, curve.punten[k].Y);
        zet_record(bytes, 3 * k + 6, k < curve.gewichten.size() ? curve.gewichten[k] : 1.0);
    }
    zet_record(bytes, 3 * n + 4, curve.orde);
    if (curve.orde > 0) {
        zet_record(bytes, 3 * n + 5, static_cast<double>(L));
        for (std::size_t j = 0; j < L; ++j)
            zet_record(bytes, 3 * n + 6 + j, curve.knopen[j]);
        zet_record(bytes, 3 * n + 6 + L, curve.reserveknoop);
    }
    zet_record(bytes, P + 3, curve.segment ? 1.0 : 0.0);
    zet_record(bytes, P + 4, curve.grootste_gewicht);
    return bytes;
}

std::string CurveBestand::ontleed(Bytes bytes, CurveGegevens& uit)
{
    const std::size_t lengte = bytes.size();
    // Dividing the length rather than multiplying the count avoids overflow and leaves out an
    // incomplete last record: 87 bytes hold 21 records.
    auto heeft = [lengte](std::size_t records) { return lengte / 4 >= records; };

    if (!heeft(1))
        return te_kort(lengte, 1);
    const double g = record(bytes, 1);
    if (!is_geheel(g))
        return "de graad is geen geheel getal (" + tekst(g) + ")";
    // A graad of -1 is a curve without points: n is then 0, and the shortest file has 9 records,
    // or 36 bytes.
    if (g < -1 || g > hoogste_graad)
        return "de graad " + tekst(g) + " ligt niet tussen -1 en " + std::to_string(hoogste_graad) +
               (g > hoogste_graad ? ": de kromme telt meer punten dan het hoogste aantal punten (" +
                                        std::to_string(Grenzen::meeste_punten) + ")"
                                  : std::string());
    const int graad = naar_int(g);
    const std::size_t n = static_cast<std::size_t>(graad + 1);
    // Checked before lees_punten reserves room for n points, so a false count in a short file
    // costs no memory.
    if (!heeft(3 * n + 4))
        return te_kort(lengte, 3 * n + 4);

    CurveGegevens curve;
    if (std::string fout = lees_punten(bytes, n, curve); !fout.empty())
        return fout;
    if (std::string fout = lees_orde(record(bytes, 3 * n + 4), graad + 1, curve.orde); !fout.empty())
        return fout;

    std::size_t L = 0;
    if (curve.orde > 0) {
        if (!heeft(3 * n + 5))
            return te_kort(lengte, 3 * n + 5);
        if (std::string fout = lees_knopenlengte(record(bytes, 3 * n + 5), graad, curve.orde, L); !fout.empty())
            return fout;
    }
    const std::size_t P = staart_begin(n, curve.orde, L);
    if (!heeft(P + 4))
        return te_kort(lengte, P + 4);
    if (curve.orde > 0)
        if (std::string fout = lees_knopen(bytes, 3 * n + 6, L, curve); !fout.empty())
            return fout;

    // Exactly 1 sets the flag; any other value, NaN included, reads as false and is not refused.
    curve.segment = record(bytes, P + 3) == 1.0;
    curve.grootste_gewicht = record(bytes, P + 4);
    if (!std::isfinite(curve.grootste_gewicht))
        return "het grootste gewicht is geen eindig getal";
    if (!(curve.grootste_gewicht > 0))
        return "het grootste gewicht is " + tekst(curve.grootste_gewicht) + ", niet groter dan 0";
    uit = std::move(curve);
    return {};
}

std::string CurveBestand::toets(const CurveGegevens& curve)
{
    // The curve passes through single precision on the way, so a value that is sound in memory can
    // still be refused, such as a weight so small that it becomes 0.
    CurveGegevens terug;
    return ontleed(maak_bytes(curve), terug);
}

std::string CurveBestand::lees(const std::filesystem::path& bestand, CurveGegevens& uit, Bestandssoort soort)
{
    // Non-blocking, so that a named pipe under the name cannot hang the program.
    const int geen_koppeling = soort == Bestandssoort::eigen ? O_NOFOLLOW : 0;
    const int fd = ::open(bestand.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | geen_koppeling);
    if (fd < 0)
        return leesreden(errno);
    // The open descriptor is examined rather than the name, so the file judged here is the one
    // read below.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "het is geen gewoon bestand";
    }
    // A negative size becomes 0 before the cast to unsigned, and the cap keeps a huge file from
    // deciding how much memory is taken.
    const std::size_t lengte = std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), grootste_lengte());
    std::vector<unsigned char> bytes(lengte);
    std::size_t gelezen = 0;
    while (gelezen < lengte) {
        const ssize_t r = ::read(fd, bytes.data() + gelezen, lengte - gelezen);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            // close may change errno, so the reason is saved first.
            const int fout = errno;
            ::close(fd);
            return leesreden(fout);
        }
        if (r == 0)
            break;  // the file shrank while it was read
        gelezen += static_cast<std::size_t>(r);
    }
    ::close(fd);
    // Cuts off the zeros of any part that was not read, which ontleed would otherwise take for
    // records.
    bytes.resize(gelezen);
    return ontleed(bytes, uit);
}
