/*
 * Keeps numbered 4-byte settings records in one file, and in memory for the length of the run. The
 * constructor looks at the name once and then opens the file, creates it whole, or only reads it.
 * After that, reads and writes share one descriptor and give their own byte offset. A read looks
 * first at what this run wrote, then at the file, and then falls back on the defaults. A failed
 * write leaves its value in memory and leads to at most one message.
 */
#include "settings/Kleurtjes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/Dialogen.h"
#include "storage/Bestandsfout.h"

namespace fs = std::filesystem;

namespace {

struct Standaard {
    int record;
    std::int32_t waarde;
};

// What the program uses for a record that no file holds.
constexpr Standaard standaarden[] = {
    {1, rgb(200, 0, 0)},
    {2, rgb(0, 0, 200)},
    {3, rgb(0, 140, 0)},
    {4, rgb(255, 255, 240)},
    {5, rgb(90, 90, 90)},
    {6, 60},
    {7, 3000},
    {8, rgb(255, 120, 0)},
    {10, rgb(160, 0, 160)},
    {11, rgb(0, 0, 200)},
    {12, rgb(150, 150, 150)},
};

// A settings file is data; an executable found under its name is left alone.
bool is_uitvoerbaar(const struct stat& st) { return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0; }

// Why a name that is there cannot serve as the settings file; empty when it can.
std::string ongeschikt(const fs::path& bestand)
{
    struct stat st {};
    // A name that cannot be examined, usually because it is not there, gives no objection; the
    // open that follows reports its own error.
    if (::lstat(bestand.c_str(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode))
        return schrijfreden(ELOOP);
    if (S_ISDIR(st.st_mode))
        return schrijfreden(EISDIR);
    if (!S_ISREG(st.st_mode))
        return "er staat iets anders dan een gewoon bestand onder die naam";
    if (is_uitvoerbaar(st))
        return "er staat een programma onder die naam";
    return {};
}

// Writes all n bytes from offset plaats, going on after a partial or interrupted write. On failure
// errno holds the reason, which the callers turn into a message.
bool schrijf_alles(int fd, const unsigned char* bytes, std::size_t n, off_t plaats)
{
    while (n > 0) {
        const ssize_t geschreven = ::pwrite(fd, bytes, n, plaats);
        if (geschreven < 0 && errno == EINTR)
            continue;
        if (geschreven <= 0) {
            // A write of 0 bytes sets no errno, so one is filled in here.
            if (geschreven == 0)
                errno = ENOSPC;
            return false;
        }
        bytes += geschreven;
        n -= static_cast<std::size_t>(geschreven);
        plaats += geschreven;
    }
    return true;
}

// Looks at the opened descriptor, not the name, which may have come to mean something else since
// the constructor's lstat.
bool is_gewoon_bestand(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::int32_t Kleurtjes::standaardwaarde(int r)
{
    for (const Standaard& s : standaarden)
        if (s.record == r)
            return s.waarde;
    return 0;
}

Kleurtjes::Kleurtjes(const fs::path& map, Dialogen& dialogen, const std::string& titel, bool alleen_lezen)
    : titel_(titel), dialogen_(dialogen)
{
    bestand = map / bestandsnaam;
    struct stat st {};
    file_bestaat = ::lstat(bestand.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !is_uitvoerbaar(st);
    if (alleen_lezen) {
        alleen_lezen_ = true;
        // Counts the notice as given, so meld_niet_bewaard stays silent in this mode.
        niet_bewaard_gemeld_ = true;
        if (file_bestaat)
            fd_ = ::open(bestand.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } else if (file_bestaat) {
        open_bestand();
    } else {
        maak_bestand();
    }
}

Kleurtjes::~Kleurtjes()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// An existing file is opened for reading and writing, or for reading only
// when it may not be written; never through a link.
void Kleurtjes::open_bestand()
{
    // O_NONBLOCK keeps the open from waiting should the name turn out to be a pipe.
    constexpr int wijze = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fd_ = ::open(bestand.c_str(), O_RDWR | wijze);
    if (fd_ < 0) {
        // Kept before the second open can overwrite errno; schrijf_record reports it at the first
        // record that cannot be kept.
        schrijffout_ = errno;
        alleen_lezen_ = true;
        fd_ = ::open(bestand.c_str(), O_RDONLY | wijze);
    }
    if (fd_ >= 0 && !is_gewoon_bestand(fd_)) {
        ::close(fd_);
        fd_ = -1;
        schrijffout_ = ELOOP;
    }
}

// A missing file is made with every record, and the user is told either
// way what happened to it.
void Kleurtjes::maak_bestand()
{
    const std::string pad = bestand.string();
    std::string reden = ongeschikt(bestand);
    if (reden.empty()) {
        std::error_code fout;
        fs::create_directories(bestand.parent_path(), fout);
        // O_EXCL makes this fail when the name exists, so the unlink below can only remove a file
        // made here.
        fd_ = ::open(pad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        std::vector<std::int32_t> alle;
        for (int r = 1; r <= aantal_records; ++r)
            alle.push_back(waarde(r));
        if (fd_ < 0 || !schrijf_records(1, alle)) {
            reden = schrijfreden(errno);
            if (fd_ >= 0) {
                ::unlink(pad.c_str());  // just made by this run, and not whole
                ::close(fd_);
                fd_ = -1;
            }
        }
    }
    if (fd_ >= 0) {
        dialogen_.melding("File: " + pad +
                              " wordt aangemaakt nu. Vergeet het instellingen formulier niet te "
                              "initialiseren...",
                          titel_);
        return;
    }
    dialogen_.melding("File: " + pad + " kan niet worden aangemaakt (" + reden +
                          "). De instellingen gelden alleen tot het programma stopt...",
                      titel_);
    niet_bewaard_gemeld_ = true;
}

std::optional<std::int32_t> Kleurtjes::lees_record(int r) const
{
    if (r < 1)
        return std::nullopt;
    // This run's value goes before the file's, also when writing it failed.
    if (const auto gevonden = geschreven_.find(r); gevonden != geschreven_.end())
        return gevonden->second;
    if (fd_ < 0)
        return std::nullopt;
    unsigned char b[4];
    const off_t plaats = static_cast<off_t>(r - 1) * 4;
    ssize_t gelezen;
    do
        gelezen = ::pread(fd_, b, sizeof b, plaats);
    while (gelezen < 0 && errno == EINTR);
    // Past the end, or in a last record cut short, fewer than 4 bytes come back and the record
    // counts as absent.
    if (gelezen != static_cast<ssize_t>(sizeof b))
        return std::nullopt;
    // The top byte is widened to unsigned first, since shifting 128 or more by 24 does not fit an
    // int.
    const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    return static_cast<std::int32_t>(u);
}

bool Kleurtjes::schrijf_records(int eerste, const std::vector<std::int32_t>& waarden)
{
    std::vector<unsigned char> bytes;
    // Lowest byte first: 3000 becomes 184, 11, 0, 0, as 11 * 256 + 184 = 3000.
    for (const std::int32_t w : waarden)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(w) >> (8 * i)));
    return schrijf_alles(fd_, bytes.data(), bytes.size(), static_cast<off_t>(eerste - 1) * 4) && ::fsync(fd_) == 0;
}

bool Kleurtjes::schrijf_record(int r, std::int32_t nieuw)
{
    if (r < 1)
        return false;
    if (fd_ < 0 || alleen_lezen_) {
        geschreven_[r] = nieuw;
        meld_niet_bewaard(schrijffout_);
        return false;
    }
    // Records missing before r are written first, with the values in use.
    struct stat st {};
    // The first record not wholly in the file, or r if that is lower. With 20 bytes (5 records),
    // writing record 8 starts at 6 and writes 6, 7 and 8; writing record 3 writes only that one.
    const int eerste = ::fstat(fd_, &st) == 0 ? static_cast<int>(std::min<off_t>(st.st_size / 4 + 1, r)) : r;
    std::vector<std::int32_t> waarden;
    for (int m = eerste; m < r; ++m)
        waarden.push_back(waarde(m));
    waarden.push_back(nieuw);
    // Stored before the write, so the value holds for this run even if the write fails.
    geschreven_[r] = nieuw;
    if (schrijf_records(eerste, waarden))
        return true;
    meld_niet_bewaard(errno);
    return false;
}

void Kleurtjes::meld_niet_bewaard(int fout)
{
    if (niet_bewaard_gemeld_)
        return;
    niet_bewaard_gemeld_ = true;
    const std::string reden =
        fout == EACCES || fout == EPERM ? "er is geen toestemming om dit bestand te schrijven" : schrijfreden(fout);
    dialogen_.melding("De instellingen kunnen niet worden bewaard in \"" + bestand.string() + "\": " + reden +
                          ". Ze gelden tot het programma stopt. Deze melding komt niet opnieuw.",
                      titel_);
}

void Kleurtjes::koppel(TekenStijl* velden, std::function<void()> herteken_doek, Tekenvlak* doek)
{
    // Only the pointers are kept, so the style and canvas must outlive their use here.
    velden_ = velden;
    herteken_doek_ = std::move(herteken_doek);
    doek_ = doek;
}
