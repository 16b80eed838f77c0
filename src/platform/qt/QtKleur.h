#pragma once
#include <QColor>

#include "platform/Kleur.h"

// The program's colours (R + 256G + 65536B) as Qt colours and back.
inline QColor naar_qkleur(Kleur k) { return QColor(rood_van(k), groen_van(k), blauw_van(k)); }

inline QRgb naar_qrgb(Kleur k) { return qRgb(rood_van(k), groen_van(k), blauw_van(k)); }

inline Kleur van_qkleur(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }
