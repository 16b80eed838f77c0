#pragma once
#include "storage/CurveBestand.h"

class KrommeToestand;

// The curve as a curve file holds it, with the editor's insertion flag.
CurveGegevens huidige_curve(const KrommeToestand& kromme, bool segment);
// The curve read from a file, into kromme (the flag stays with the caller).
void zet_curve(const CurveGegevens& curve, KrommeToestand& kromme);
