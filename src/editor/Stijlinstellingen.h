#pragma once

class Kleurtjes;
struct TekenStijl;

// The fields of the drawing style that the settings records fill (the
// colours, the control points' radius, the blending panel's size), read
// from the settings into stijl.
void lees_stijl(const Kleurtjes& instellingen, TekenStijl& stijl);
