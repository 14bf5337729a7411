// Picking the maxima of a year's curves with the cross-hair.
#pragma once

namespace kortex {

// Years 4 … 2 pick every curve of work(); year 1 picks its single curve.
void CrossHairPick(int k);

}  // namespace kortex
