#pragma once
// A whole editor for the fuzz targets that read through it: started once per
// run in a scratch program folder, with nothing recorded of its drawing.
#include <string>

#include "FuzzHulp.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"

inline void stil(EditorOpstelling& o)
{
    for (OpnameTekenvlak* vlak : {&o.Doek, &o.Knopen, &o.meng, &o.gewichten_doek})
        vlak->opnemen = false;
}

// A new curve as "&Nieuw" makes it, with the undo history begun afresh: the
// new curve is version 1, and the scratch folder keeps a few version files
// however long the run.
inline void nieuwe_kromme(Tolvane& t)
{
    t.opslag_voor_test().restart();
    t.kies_menu(Menu::mntBestandNieuw);
}

// Aborts with the reason when the editor's model is no longer sound.
inline void eis_gezond_model(Tolvane& t, const char* waar)
{
    const std::string fout = fout_in_model(t);
    eis(fout.empty(), std::string(waar) + ": " + fout);
}
