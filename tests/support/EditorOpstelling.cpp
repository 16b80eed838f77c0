/*
 * Builds an editor around test surfaces, scripted dialogs and a temporary folder, and drives it by
 * calling its event handlers directly. The constructor settles sizes and folders before it creates
 * the editor; start() then runs the form's handlers. Clicks and drags become press, move and
 * release calls, and strip positions come from the editor's current knot vector. Stored versions
 * are read back from disk, so a test sees what was really written.
 */
#include "support/EditorOpstelling.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

#include "editor/MenuBoom.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"

namespace fs = std::filesystem;

void buiten_het_menu(Tolvane& t, Menu naam) { t.voer_uit_voor_test(naam); }

TijdelijkeMap::TijdelijkeMap()
{
    static std::atomic<int> teller{0};
    std::random_device rd;
    // The random number keeps processes running side by side apart, and the counter keeps the
    // folders of one process apart.
    pad_ = fs::temp_directory_path() / ("tolvane-test-" + std::to_string(rd()) + "-" + std::to_string(teller++));
    fs::create_directories(pad_);
}

TijdelijkeMap::~TijdelijkeMap()
{
    std::error_code fout;
    // A test may have made the folder read-only, which would block removal of its contents. Both
    // calls report through fout, so the destructor does not throw.
    fs::permissions(pad_, fs::perms::owner_all, fs::perm_options::add, fout);
    fs::remove_all(pad_, fout);
}

ProgrammaMappen mappen_in(const TijdelijkeMap& map)
{
    ProgrammaMappen mappen;
    mappen.data = mappen.schrijf = map.pad();
    return mappen;
}

EditorOpstelling::EditorOpstelling(bool met_instellingen, std::optional<ProgrammaMappen> gegeven)
{
    gewichten_venster.client_b = 6000;
    gewichten_venster.client_h = 4000;
    gewichten_doek.verplaats(0, 0, 6000, 4000);
    basis.verplaats(0, 0, 6000, 4000);
    ProgrammaMappen mappen;
    mappen.data = map.pad();
    mappen.schrijf = map.pad();
    if (gegeven)
        mappen = *gegeven;
    // An existing settings file is left alone: opening it here would truncate what another editor
    // sharing the folder had saved.
    if (met_instellingen && !fs::exists(mappen.schrijf / "tolvane")) {
        std::ofstream uit(mappen.schrijf / "tolvane", std::ios::binary);  // empty: defaults
    }
    // The editor gets pointers to members of this object. It is declared last, so it is destroyed
    // first, while those members still exist.
    editor = std::make_unique<Tolvane>(TolvaneOmgeving{venster, Doek, Knopen, meng, dialogen, gewichten_doek,
                                                       gewichten_venster, mappen, &basis, &voorkeuren});
}

EditorOpstelling::~EditorOpstelling() = default;

void EditorOpstelling::start()
{
    editor->Form_Initialize();
    editor->Form_Load();
    editor->Form_Resize();
    editor->Doek_Paint();
}

bool EditorOpstelling::maak_kromme(int orde, const std::vector<Punt>& punten)
{
    for (std::size_t i = 0; i < punten.size(); ++i) {
        klik(punten[i].X, punten[i].Y);
        // With orde 3 the command follows the click at i = 2, the third point. With fewer points
        // than orde it is not chosen in this loop.
        if (static_cast<int>(i) + 1 == orde && !editor->kies_menu(Menu::mntBewerkenKnopenZetOrde))
            return false;
    }
    return editor->kies_menu(Menu::mntBewerkenKnopenOpenUniform) && editor->kromme().c.orde == orde;
}

void EditorOpstelling::klik(float x, float y, int knop)
{
    editor->Doek_MouseDown(knop, x, y);
    editor->Doek_MouseUp(knop, x, y);
}

void EditorOpstelling::sleep(float x0, float y0, float x1, float y1, int stappen)
{
    editor->Doek_MouseDown(muis::rechts, x0, y0);
    // The press point is not repeated as a move: from 0 to 300 in 3 steps the moves go to 100, 200
    // and 300.
    for (int i = 1; i <= stappen; ++i)
        editor->Doek_MouseMove(muis::rechts, x0 + (x1 - x0) * i / stappen, y0 + (y1 - y0) * i / stappen);
    editor->Doek_MouseUp(muis::rechts, x1, y1);
}

float EditorOpstelling::strookpositie(int index) const
{
    const KnoopVector& vec = editor->kromme().vec;
    const StrookMaat& maat = editor->strook();
    const double t0 = vec.knoop(0), tl = vec.knoop(vec.knopenlengte() - 1);
    // With breedtestap 200, vectorlengte 4000 and knots from 0 to 5, a knot at 2 lies at 100 + 2 *
    // 4000 / 5 = 1700. The last knot must be larger than the first.
    return static_cast<float>(maat.breedtestap / 2 + (vec.knoop(index) - t0) * maat.vectorlengte / (tl - t0));
}

void EditorOpstelling::rechtsklik_op_knoop(int index)
{
    const float x = strookpositie(index);
    editor->Knopen_MouseDown(muis::rechts, x, 700);
    editor->Knopen_MouseUp(muis::rechts, x, 700);
}

std::vector<unsigned char> EditorOpstelling::versie_bytes(int nummer) const
{
    std::ifstream in(editor->opslag().versiebestand(nummer), std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::vector<unsigned char>> EditorOpstelling::versiebestanden() const
{
    std::map<std::string, std::vector<unsigned char>> uit;
    for (const auto& ingang : fs::directory_iterator(editor->opslag().versiemap())) {
        std::ifstream in(ingang.path(), std::ios::binary);
        uit[ingang.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return uit;
}

int EditorOpstelling::aantal_versies() const
{
    int hoogste = 0;
    // Counting stops at the first missing number: files 1, 2 and 4 give 2.
    while (fs::exists(editor->opslag().versiebestand(hoogste + 1)))
        ++hoogste;
    return hoogste;
}
