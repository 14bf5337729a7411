// The report dump: the characters of a screen rectangle appended, row by
// row with CR LF, to the report file of the current method.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace text_window {

// 1 while result pages are copied into the report.
inline int16_t ReportFlag = 0;
// 0 Kemeny-Snell, 1 ELECTRE: selects the report file.
inline int16_t metod = 0;
// Report file names (code page 866), one per method.
inline std::array<std::string, 2> FileReport = {"report.ks", "report.el"};

// Rows str0..str1 and columns col0..col1, counted from 0, bounds included.
void sap_file(int str0, int str1, int col0, int col1);

// A code page 866 file name as a path of this system.
std::string host_path(const std::string& cp866_name);

}  // namespace text_window
