// The letters of a picture box: how large a label is before it is drawn.
#include <QFontMetricsF>

#include "platform/qt/Plaatje.h"

// On the image, whose resolution turns the font's point size into pixels.
QFontMetricsF Plaatje::lettermaat() const
{
    return QFontMetricsF(Tekenopdrachten::letter_van(tekstgrootte_, beeld_), beeld_.isNull() ? nullptr : &beeld_);
}

// Labels are short and mostly ASCII: their widths are added up from the
// advances of their letters, measured once a text size; a text with other
// letters is measured whole, once a text size too (the knot strip measures
// the same few labels, "1\u00d7 C2", at a thousand knots).
const Plaatje::Letterbreedtes& Plaatje::letterbreedtes() const
{
    if (letterbreedtes_.grootte == tekstgrootte_)
        return letterbreedtes_;
    const QFontMetricsF maat = lettermaat();
    for (int i = 0; i < 128; ++i)
        letterbreedtes_.ascii[i] = maat.horizontalAdvance(QChar(i));
    letterbreedtes_.boven = maat.ascent();
    letterbreedtes_.onder = maat.descent();
    letterbreedtes_.teksten.clear();
    letterbreedtes_.grootte = tekstgrootte_;
    return letterbreedtes_;
}

double Plaatje::breedte_van(const std::string& tekst) const
{
    constexpr std::size_t meeste_teksten = 4096;
    auto& teksten = letterbreedtes_.teksten;
    if (const auto gemeten = teksten.find(tekst); gemeten != teksten.end())
        return gemeten->second;
    if (teksten.size() >= meeste_teksten)
        teksten.clear();
    const double breedte = lettermaat().horizontalAdvance(QString::fromStdString(tekst));
    teksten.emplace(tekst, breedte);
    return breedte;
}

Vak Plaatje::tekstvak(double x, double y, const std::string& tekst) const
{
    double sx = 0, sy = 0;
    if (!pixels_per_eenheid(sx, sy))
        return {x, y, x, y};
    const Letterbreedtes& letters = letterbreedtes();
    double breedte = 0;
    bool ascii = true;
    for (const char teken : tekst) {
        const auto byte = static_cast<unsigned char>(teken);
        ascii = ascii && byte < 128;
        if (byte < 128)
            breedte += letters.ascii[byte];
    }
    if (!ascii)
        breedte = breedte_van(tekst);
    return {x, y - letters.boven / sy, x + breedte / sx, y + letters.onder / sy};
}
