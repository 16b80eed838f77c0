#pragma once
#include <string>

// The reason, in Dutch and in the program's words, why the system refused to
// read or to write a file, from the error number it gave.
std::string leesreden(int fout);
std::string schrijfreden(int fout);
