#pragma once
#include <QObject>

// Qt's painting (filling an image, antialiased lines and circles) runs wide
// vector code and returns with the upper halves of the vector registers
// still marked in use. On many processors every plain SSE instruction after
// that, the program's whole curve evaluation among them, then waits on
// those halves and runs several times slower, until a vzeroupper clears
// them. The program itself is built for the plain instruction set and needs
// no extension of it.
namespace vectorregisters {

// Clears the upper halves where the processor has AVX (and so the
// instruction), asked once at run time; does nothing on other processors.
void maak_schoon();

// Whether the processor reports the upper halves in use (XGETBV with
// ECX = 1); false where it cannot tell.
bool bovenhelften_in_gebruik();
// Whether bovenhelften_in_gebruik can tell.
bool kan_meten();

// Clears them before every event the application delivers, so that each
// handler of the program starts clean. Installs itself once on the running
// application; later calls do nothing.
void bewaak_gebeurtenissen();

}  // namespace vectorregisters
