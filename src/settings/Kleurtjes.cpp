#include "settings/Kleurtjes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Dialogen.h"

namespace fs = std::filesystem;

namespace {
// A settings file is data; an executable found under its name is left alone.
bool is_uitvoerbaar(const fs::path& pad)
{
    std::error_code fout;
    const auto rechten = fs::status(pad, fout).permissions();
    return !fout && (rechten & (fs::perms::owner_exec | fs::perms::group_exec |
                                fs::perms::others_exec)) != fs::perms::none;
}

bool schrijf_alles(int fd, const unsigned char* bytes, std::size_t n, off_t plaats)
{
    while (n > 0) {
        const ssize_t geschreven = ::pwrite(fd, bytes, n, plaats);
        if (geschreven < 0 && errno == EINTR)
            continue;
        if (geschreven <= 0)
            return false;
        bytes += geschreven;
        n -= static_cast<std::size_t>(geschreven);
        plaats += geschreven;
    }
    return true;
}
}  // namespace

Kleurtjes::Kleurtjes(const fs::path& map, Dialogen& dialogen, const std::string& titel)
    : dialogen_(dialogen)
{
    bestand = map / bestandsnaam;
    std::error_code fout;
    file_bestaat = fs::is_regular_file(bestand, fout) && !is_uitvoerbaar(bestand);
    open_bestand(titel);
}

Kleurtjes::~Kleurtjes()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// An existing file is opened for reading and writing (read only when it may
// not be written); a missing one is made, and the user is told either way
// what happened to it.
void Kleurtjes::open_bestand(const std::string& titel)
{
    const std::string pad = bestand.string();
    if (file_bestaat) {
        fd_ = ::open(pad.c_str(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0)
            fd_ = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
        return;
    }
    std::error_code fout;
    if (!fs::exists(fs::symlink_status(bestand, fout))) {
        fs::create_directories(bestand.parent_path(), fout);
        fd_ = ::open(pad.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd_ >= 0)
        dialogen_.melding("File: " + pad +
                              " wordt aangemaakt nu. Vergeet het instellingen formulier niet te "
                              "initialiseren...",
                          titel);
    else
        dialogen_.melding("File: " + pad +
                              " kan niet worden aangemaakt. De instellingen gelden alleen tot "
                              "het programma stopt...",
                          titel);
}

std::optional<std::int32_t> Kleurtjes::lees_record(int r) const
{
    if (r < 1)
        return std::nullopt;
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
    if (gelezen != static_cast<ssize_t>(sizeof b))
        return std::nullopt;
    const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    return static_cast<std::int32_t>(u);
}

bool Kleurtjes::schrijf_record(int r, std::int32_t waarde)
{
    if (r < 1)
        return false;
    geschreven_[r] = waarde;
    if (fd_ < 0)
        return false;
    const auto u = static_cast<std::uint32_t>(waarde);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16),
                                static_cast<unsigned char>(u >> 24)};
    if (!schrijf_alles(fd_, b, sizeof b, static_cast<off_t>(r - 1) * 4))
        return false;
    return ::fsync(fd_) == 0;
}

void Kleurtjes::koppel(EditorVelden* velden, std::function<void()> herteken_doek, Tekenvlak* doek)
{
    velden_ = velden;
    herteken_doek_ = std::move(herteken_doek);
    doek_ = doek;
}
