// What differs between decfunc and its second build decfunc2: the kit
// profile (cells) and the widths and decimals of the result screens.
#pragma once

#include "screen-kit/profile.h"

namespace decfunc {

struct Format {
  int width, decimals;
};

struct Variant {
  const kit::Profile& (*profile)();
  Format distance;     // minimum-distance coefficient table
  Format features;     // object features in the perceptron trace
  Format values;       // the other perceptron values and coefficients
  Format recognition;  // function values on the recognition screens
};

inline const Variant kDecfunc{kit::profiles::decfunc, {5, 1}, {4, 1}, {5, 1}, {2, 0}};
inline const Variant kDecfunc2{kit::profiles::decfunc2, {6, 2}, {5, 2}, {6, 2}, {5, 2}};

}  // namespace decfunc
