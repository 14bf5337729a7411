// One run of the laboratory, from data entry to the results.
#pragma once

namespace kortex {

void RunSequence();

}  // namespace kortex
