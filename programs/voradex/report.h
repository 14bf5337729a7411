// A report as its window shows it: the title, the window's size in pixels
// and the CP866 lines (an empty string is an empty line).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace voradex {

struct Report {
  Report() = default;
  Report(std::string_view title, int width, int height)
      : Title(title), Width(static_cast<int16_t>(width)), Height(static_cast<int16_t>(height)) {}

  std::string Title;
  int16_t Width = 0;  // pixels
  int16_t Height = 0;
  std::vector<std::string> Lines;

  void AddLine(std::string_view line) { Lines.emplace_back(line); }
  // The line, then an empty line.
  void AddParagraph(std::string_view line) {
    AddLine(line);
    AddLine("");
  }
};

// Symbols of the program's screen font in report lines.
inline constexpr char kMiddleDot = '\xFA';
inline constexpr char kSquared = '\xFD';
inline constexpr char kApprox = '\xF7';

// value(w:2): two decimals right-aligned in w characters (0: the shortest form).
std::string Fixed2(double v, int width = 0);
// " > ", " < " or " = " comparing a with b.
std::string_view Relation(double a, double b);

}  // namespace voradex
