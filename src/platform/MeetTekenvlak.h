#pragma once
#include <optional>

#include "platform/Omvang.h"
#include "platform/TekenvlakToestand.h"

// A surface that draws nothing and measures: the box of every line end and
// circle centre drawn on it since it was last cleared, in its user
// coordinates. Points that are not finite are left out.
class MeetTekenvlak : public TekenvlakToestand {
public:
    void wis() override { omvang_.reset(); }
    void lijn(double x1, double y1, double x2, double y2, Kleur) override
    {
        neem_op(x1, y1);
        neem_op(x2, y2);
    }
    void cirkel(double x, double y, double, Kleur) override { neem_op(x, y); }

    // Nothing while nothing was drawn.
    const std::optional<Omvang>& omvang() const { return omvang_; }
    void neem_op(double x, double y);

private:
    std::optional<Omvang> omvang_;
};
