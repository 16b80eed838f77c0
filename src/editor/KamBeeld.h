#pragma once
#include "analyse/Krommingskam.h"

class LabelLaag;
class Tekenvlak;
struct TekenStijl;

// "K&rommingskam": the teeth of the comb from the curve, their tops joined,
// and the scale into labels at the longest tooth ("krommingskam × 5·10⁷": a
// tooth is that many canvas units long per unit of curvature).
void teken_krommingskam(Tekenvlak& doek, LabelLaag& labels, const analyse::Kam& kam, const TekenStijl& stijl);
