// Filling %-specifiers from a parameter record.
#include "framework/format_str.h"

#include <gtest/gtest.h>

namespace {

using fw::FormatArg;
using fw::FormatStr;

TEST(FormatStr, SpecifiersWidthsAndMissingParameters) {
  const FormatArg file[] = {"MODEL.MDL", 1234, 27, 12, 94};
  const FormatArg drive[] = {'A' + 2};
  struct Case {
    const char* format;
    std::span<const FormatArg> params;
    const char* want;
  } cases[] = {
      {"%-12s|%-9d|%d-%d-%d", file, "MODEL.MDL   |1234     |27-12-94"},
      {"%12s|%5d", file, "   MODEL.MDL| 1234"},
      {"Диск %c:", drive, "Диск C:"},
      {"%x and %%", std::span<const FormatArg>(file).subspan(1), "4D2 and %"},
      {"%d %s end", {}, "0  end"},             // past the parameters
      {"%q stays, %-d", file, "%q stays, 0"},  // an unknown letter takes nothing
      {"100 %", {}, "100 %"},                  // a lone % at the end
      {"", file, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatStr(c.format, c.params), c.want) << c.format;
}

}  // namespace
