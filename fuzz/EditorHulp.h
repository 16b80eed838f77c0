#pragma once
// A whole editor for the fuzz targets that read through it: started once per
// run in a scratch program folder, with nothing recorded of its drawing.
#include <string>

#include "FuzzHulp.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"

inline void stil(EditorOpstelling& o)
{
    for (OpnameTekenvlak* vlak : {&o.Doek, &o.Knopen, &o.meng, &o.gewichten_doek})
        vlak->opnemen = false;
}

// Aborts with the reason when the editor's model is no longer sound.
inline void eis_gezond_model(Tolvane& t, const char* waar)
{
    const std::string fout = fout_in_model(t);
    eis(fout.empty(), std::string(waar) + ": " + fout);
}
