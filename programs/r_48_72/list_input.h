// The entry of a list of up to a given number of values in a box of fields.
#pragma once

#include <string_view>
#include <vector>

namespace smo {

class CI {
 public:
  // Fields visited in a cycle until F2; returns how many were visited in the
  // first pass (the one left with F2 included). `Values` holds `max` values.
  int cunning_input(std::string_view prompt, int max);

  std::vector<float> Values;
};

}  // namespace smo
