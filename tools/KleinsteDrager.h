#pragma once
#include "tools/LMatrix.h"

// Wavelets of the smallest support. c holds the inner products of the coarse
// B-splines (rows) with the fine ones (columns), c = P^T G, so a fine
// combination q is orthogonal to the whole coarse space exactly when c q = 0.
// Each wavelet is such a q whose nonzero entries form one run of consecutive
// fine points, as short as the constraints allow: the run has one point more
// than the rows of c it meets, which fixes q up to a factor. The left half is
// found from the left, every run starting and ending later than the one
// before, so these are independent; the right half is their mirror image (the
// spaces are symmetric about the middle of the domain). Each wavelet of the
// left half is scaled so that its largest entry in size is 1 and its first
// entry is positive; the right half mirrors them.
// The result has one row a fine point and one column a wavelet.
// Throws std::runtime_error when no such set exists.
LMatrix kleinste_dragers(const LMatrix& c, int aantal);
