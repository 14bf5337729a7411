// The result commands: paging through the result pages, and the report of
// every data and result page written into a text file as the screen shows it.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace altvyb {

void ShowRasch(VRK& m);
void save_to_file(VRK& m);

// The report's pages drawn invisibly and read back from the text memory:
// 80 characters a row, CR LF after each and after each page two more.
// Empty when the calculation fails (its message has been shown).
std::string ReportText(VRK& m);

}  // namespace altvyb
