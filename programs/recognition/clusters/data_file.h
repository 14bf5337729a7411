// The text data file: n x N reals, object by object, separated by any
// characters of code 32 or less; character 26 or the end of the file ends the
// data and missing values are 0. A file with a text that is not a number, or
// a value the programs' reals cannot hold, is refused.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "model.h"
#include "rtl/number_format.h"

namespace clusters {

constexpr int kMaxToken = 64;                       // characters in one number
constexpr double kMaxReal = rtl::kReal48Range.max;  // the largest real the data may hold
constexpr double kMinReal = rtl::kReal48Range.min;  // smaller magnitudes read as 0

struct DataFileResult {
  enum class Status { kRead, kNotNumber, kOutOfRange };
  Status status = Status::kRead;
  int count = 0;     // numbers read (0 when refused)
  int position = 0;  // when refused: the 1-based number at fault
  Matrix X{};        // all zero when refused
};

// Reads n * N numbers from `in`.
DataFileResult ReadDataValues(std::istream& in, int n, int N);

// The bytes of the data file of that DOS name (code page 866, found without
// regard to case); nothing when it is missing, a directory or unreadable.
std::optional<std::string> ReadDataFile(std::string_view cp866_name);

}  // namespace clusters
