#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/DoekBedekking.h"
#include "editor/DoekZicht.h"
#include "geometry/Punt.h"
#include "platform/Omvang.h"

class Tekenvlak;

// The view of the canvas and what changes it: the zoom items, the wheel,
// the arrow keys, a pan, "&Passend", and the watch that fits the view once
// when what covers the canvas comes to hide a point that showed. Each step
// says whether it was taken; the editor then draws the canvas anew with the
// control points at the radius the view gives them. A step whose arithmetic
// would leave the 32 bits of the coordinates, or would leave an empty
// coordinate system, is not taken.
class Zichtbediening {
public:
    const DoekZicht& zicht() const { return zicht_; }
    // Sets the canvas's coordinate system from its size and the view.
    void zet_op(Tekenvlak& doek) const { zicht_.zet_op(doek); }
    void normaal() { zicht_.normaal(); }
    // "&Inzoemen" halves the visible width and height, "&Uitzoemen" makes
    // them twice as large, about the middle of doek: the radius of the
    // control points after the step (from straal, the radius now), or
    // nothing when the step is not taken.
    std::optional<int> zoem_in(const Tekenvlak& doek, int straal);
    std::optional<int> zoem_uit(const Tekenvlak& doek, int straal);
    // The wheel turned stappen notches over canvas point (x, y): a factor
    // √2 a notch about it. Whether the view changed.
    bool wiel(const Tekenvlak& doek, double x, double y, double stappen);
    // An arrow key pans a tenth of the canvas's width or height; false for other keys.
    bool pijltoets(int toets, const Tekenvlak& doek);
    // The view moved dx, dy canvas units.
    void verschuif(double dx, double dy) { zicht_.verschuif(dx, dy); }
    // The box of the finite points drawn; nothing when there are none.
    static std::optional<Omvang> omvang(const std::vector<Punt>& getekend);
    // "&Passend": the view in which inhoud fits largest, in the free part
    // of the canvas (window units) that shows it at the fewest canvas units
    // per window unit, with a margin of the disks (straal) and a
    // twenty-fifth of its smaller side; when no part has room for the
    // margin, in the whole canvas heel without one. False, and the view
    // stays, when the canvas has no room.
    bool pas(const Omvang& inhoud, const std::vector<Omvang>& vrij, const Omvang& heel, int straal);
    // The radius at this view of a control point of radius normaal at normal zoom.
    int straal(int normaal) const;
    // After a repaint, with nu what covers the canvas now: whether a point
    // drawn (getekend, asked only when the cover changed) showed before and
    // is hidden now, so that the view must fit once.
    bool verborgen(const DoekBedekking& nu, const std::function<std::vector<Punt>()>& getekend);
    // The zoom in per cent of normal: "zoom 200 %".
    std::string tekst() const;

private:
    DoekZicht zicht_;
    std::optional<DoekBedekking> bedekking_;  // as at the last repaint
};
