// The backward pass on screen: the year-5 chart, the steps of years 4 … 2
// (bounds, start and step, curves, picks, comparison, Bellman table) and
// year 1.
#pragma once

namespace kortex {

void Year5Chart();
void YearStep(int k);
void Year1Step();

}  // namespace kortex
