#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class Dialogen;
struct EditorVelden;

// The settings dialog's logic and the settings file "tolvane": 4-byte
// little-endian integer records of colours and sizes. The file is opened when
// the object is made and stays open for the run; every record written reaches
// the disk before the call returns.
class Kleurtjes {
public:
    // map is the folder that holds the settings file; titel the title of its message.
    Kleurtjes(const std::filesystem::path& map, Dialogen& dialogen, const std::string& titel);
    ~Kleurtjes();
    Kleurtjes(const Kleurtjes&) = delete;
    Kleurtjes& operator=(const Kleurtjes&) = delete;

    bool file_bestaat = false;
    std::filesystem::path bestand;

    // Record r (from 1); nothing when the file does not hold it.
    std::optional<std::int32_t> lees_record(int r) const;
    bool schrijf_record(int r, std::int32_t waarde);

    // The editor whose fields the dialog sets, and how to repaint its canvas.
    void koppel(EditorVelden* velden, std::function<void()> herteken_doek);

private:
    std::FILE* fd_ = nullptr;
    Dialogen& dialogen_;
    EditorVelden* velden_ = nullptr;
    std::function<void()> herteken_doek_;
};
