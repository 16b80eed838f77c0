/*
 * Makes zero-filled matrices and multiplies two of them; b needs at least one row, and as many
 * rows as a has columns.
 */
#include "tools/LMatrix.h"

LMatrix nulmatrix(int rijen, int kolommen) { return LMatrix(rijen, std::vector<long double>(kolommen, 0.0L)); }

LMatrix product(const LMatrix& a, const LMatrix& b)
{
    LMatrix uit = nulmatrix(static_cast<int>(a.size()), static_cast<int>(b[0].size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t m = 0; m < b.size(); ++m)
            for (std::size_t j = 0; j < b[0].size(); ++j)
                uit[i][j] += a[i][m] * b[m][j];
    return uit;
}
