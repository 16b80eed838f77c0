#pragma once
#include <vector>

#include "platform/OpnameTekenvlak.h"

// The knot strip's drawing taken down as a list of operations, with its
// texts measured by the strip itself, so that the list is what the strip
// would be given; then given to the strip whole, or over its kept picture
// only where it differs from the list of that picture.
class StrookOpname : public OpnameTekenvlak {
public:
    explicit StrookOpname(Tekenvlak& strook) : strook_(strook) { neem_over(strook); }
    Vak tekstvak(double x, double y, const std::string& tekst) const override;

    // Every operation given to the strip, the clearings too, and the
    // settings left as the drawing left them.
    void geef_door() const;
    // Over the strip's kept picture of the operations eerder only the
    // strip where they differ from these is drawn anew; false where the
    // strip keeps no picture or cannot draw in parts.
    bool geef_verschil_door(const std::vector<Opname>& eerder) const;

private:
    void geef_door(const Opname& o) const;
    void zet_instellingen() const;
    Vak bereik(const Opname& o) const;

    Tekenvlak& strook_;
};
