#pragma once
// Shared by the fuzz targets: how a broken promise is reported, and files in
// a scratch folder of the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

// A finding: libFuzzer saves the input that led here.
[[noreturn]] inline void faal(const std::string& wat)
{
    std::fprintf(stderr, "FOUT: %s\n", wat.c_str());
    std::abort();
}

inline void eis(bool voorwaarde, const std::string& wat)
{
    if (!voorwaarde)
        faal(wat);
}

inline void schrijf_bestand(const std::filesystem::path& pad, const unsigned char* data, std::size_t grootte)
{
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(grootte));
    eis(static_cast<bool>(uit), "kon " + pad.string() + " niet schrijven");
}

// A scratch folder under TMPDIR (or /tmp), removed with the object.
class Werkmap {
public:
    Werkmap()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string sjabloon = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvane-fuzz-XXXXXX";
        eis(::mkdtemp(sjabloon.data()) != nullptr, "geen werkmap te maken");
        pad_ = sjabloon;
    }
    ~Werkmap()
    {
        std::error_code fout;
        std::filesystem::remove_all(pad_, fout);
    }
    Werkmap(const Werkmap&) = delete;
    Werkmap& operator=(const Werkmap&) = delete;
    const std::filesystem::path& pad() const { return pad_; }

private:
    std::filesystem::path pad_;
};
