#pragma once
#include "storage/CurveBestand.h"

// A curve of n points on a spiral over the canvas, order k, uniform knots,
// weights 1 (or between 1/2 and 2 when rationeel).
CurveGegevens spiraal(int punten, int orde, bool rationeel = false);
