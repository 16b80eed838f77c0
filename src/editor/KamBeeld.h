#pragma once
#include "analyse/Krommingskam.h"

class Tekenvlak;
struct TekenStijl;

// "K&rommingskam": the teeth of the comb from the curve, their tops joined,
// and the scale written at the longest tooth ("krommingskam × 5e+06": a
// tooth is that many canvas units long per unit of curvature).
void teken_krommingskam(Tekenvlak& doek, const analyse::Kam& kam, const TekenStijl& stijl);
