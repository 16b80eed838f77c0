#pragma once
#include <vector>

// A matrix of long doubles, element [rij][kolom], for the generator's
// computations.
using LMatrix = std::vector<std::vector<long double>>;

LMatrix nulmatrix(int rijen, int kolommen);
LMatrix product(const LMatrix& a, const LMatrix& b);

template <class T>
std::vector<std::vector<T>> getransponeerd(const std::vector<std::vector<T>>& a)
{
    std::vector<std::vector<T>> uit(a[0].size(), std::vector<T>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[0].size(); ++j)
            uit[j][i] = a[i][j];
    return uit;
}
