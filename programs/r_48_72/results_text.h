// The texts of a model run: the model's own block of the results file, the
// characteristic lines shared by the results screen and the file, and the
// parameter lines of the screen. Line ends are "\n" here.
#pragma once

#include <string>
#include <vector>

#include "models.h"

namespace smo {

// The model's own block (types 1 to 5 from the inputs, 6 and 7 from the classes).
std::string model_block(int type, const Inputs& in, const Classes& c, const ClassResults& k);

// The characteristic lines that apply to `type`, without line ends.
std::vector<std::string> characteristic_lines(int type, const Results& r);

// The block `www` writes: for 6 and 7 the heading, then every characteristic
// line with its line end, a second one after the last.
std::string www_block(int type, const Results& r);

// The parameter lines `www` shows above the characteristics (types 1 to 5).
std::vector<std::string> parameter_lines(int type, const Inputs& in);

}  // namespace smo
