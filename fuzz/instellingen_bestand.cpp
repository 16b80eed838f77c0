// The settings file "tolvane" with arbitrary contents: every record reads
// back as the file's own little-endian bytes (nothing past the end), a record
// written reads back as written, and an editor started on the file works
// with whatever colours and sizes it finds there.
#include <cstdint>
#include <filesystem>

#include "EditorHulp.h"
#include "settings/Kleurtjes.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::int32_t> record_in(const std::uint8_t* data, std::size_t grootte, int r)
{
    const std::size_t plek = 4 * static_cast<std::size_t>(r - 1);
    if (r < 1 || plek + 4 > grootte)
        return std::nullopt;
    const std::uint32_t u =
        data[plek] | (data[plek + 1] << 8) | (data[plek + 2] << 16) | (std::uint32_t{data[plek + 3]} << 24);
    return static_cast<std::int32_t>(u);
}

void lees_alle_records(const std::uint8_t* data, std::size_t grootte)
{
    Werkmap map;
    schrijf_bestand(map.pad() / Kleurtjes::bestandsnaam, data, grootte);
    NepDialogen dialogen;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    eis(k.file_bestaat && dialogen.meldingen.empty(), "een bestaand bestand gaf een melding");
    const int laatste = static_cast<int>(grootte / 4) + 2;
    for (int r = -1; r <= laatste && r <= 64; ++r)
        eis(k.lees_record(r) == record_in(data, grootte, r), "record " + std::to_string(r) + " las verkeerd");
    const int r = 1 + static_cast<int>(grootte % 13);
    eis(k.schrijf_record(r, -123456789), "schrijven mislukte");
    eis(k.lees_record(r) == -123456789, "geschreven record las verkeerd");
    const auto lengte = fs::file_size(k.bestand);
    eis(lengte >= 4u * static_cast<unsigned>(r) && lengte >= grootte, "het bestand kromp of groeide niet");
}

// The editor reads colours and sizes from the file at start-up and the radius
// again on normal zoom; the blending panel takes its size from it.
void start_editor(const std::uint8_t* data, std::size_t grootte)
{
    EditorOpstelling o(false);
    stil(o);
    schrijf_bestand(o.map.pad() / Kleurtjes::bestandsnaam, data, grootte);
    o.start();
    Tolvane& t = o.t();
    eis(o.dialogen.instellingen_modaal == 0, "instellingen modaal bij een bestaand bestand");
    for (int i = 0; i < 5; ++i)
        o.klik(1000.0f + 1500 * i, 2000.0f + 700 * (i % 2));
    for (Menu naam : {Menu::mntBewerkenKnopenZetOrde, Menu::mntBeeldMengFuncties, Menu::mntBeeldBezier,
                      Menu::mntBeeldZoomUitzoemen, Menu::mntBeeldZoomUitzoemen, Menu::mntBeeldZoomInzoemen,
                      Menu::mntBeeldZoomNormaal, Menu::mntBeeldKnopenVector, Menu::mntBeeldGewichten})
        t.kies_menu(naam);
    o.sleep(1000, 2000, 3000, 3000);
    eis_gezond_model(t, "na het tekenen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    if (grootte > 4096)
        return 0;  // the program writes 12 records; longer files say nothing new
    lees_alle_records(data, grootte);
    start_editor(data, grootte);
    return 0;
}
