#pragma once

// The views of the canvas that the menus switch on and off, and how it is
// drawn: what a repaint reads besides the document, the style and the modes.
struct BeeldOpties {
    bool bezier = false;  // "&Bezier": the Bézier points of the segments
    bool knopen = false;  // the knot strip
    // The knot strip's item is marked: at the start, while the strip is still
    // closed, and after each switch of the item as the strip.
    bool knopen_gemarkeerd = false;
    bool meng = false;        // the blending panel
    bool sleepdetail = true;  // a drag keeps the curve's own step (coarser by three)
    bool poolvormen = false;  // the polar forms
    bool deboor = false;      // de Boor's triangle
    bool live_slepen = true;  // the curve follows a knot or weight while it is dragged
};
