// Independent answers for the numeric tests: numpy through reference.py when
// Debian's python3-numpy is there, and a long-double elimination with partial
// pivoting that needs nothing.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace numeric_test {

using Matrix = std::vector<std::vector<long double>>;

// Solves a x = b with row exchanges on the largest pivot.
inline std::vector<long double> pivoting_solve(Matrix a, std::vector<long double> b) {
  const std::size_t n = b.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t p = i;
    for (std::size_t r = i + 1; r < n; ++r)
      if (std::fabs(a[r][i]) > std::fabs(a[p][i])) p = r;
    std::swap(a[i], a[p]);
    std::swap(b[i], b[p]);
    for (std::size_t r = i + 1; r < n; ++r) {
      long double c = a[r][i] / a[i][i];
      for (std::size_t k = i; k < n; ++k) a[r][k] -= c * a[i][k];
      b[r] -= c * b[i];
    }
  }
  std::vector<long double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    long double t = b[i];
    for (std::size_t k = i + 1; k < n; ++k) t -= a[i][k] * x[k];
    x[i] = t / a[i][i];
  }
  return x;
}

// Answers of reference.py, one vector per problem line; nothing when Debian's
// python3 with numpy is not installed.
inline std::optional<std::vector<std::vector<double>>> numpy_answers(
    const std::vector<std::string>& problems) {
  const char* python = "/usr/bin/python3";
  std::string probe = std::string(python) + " -c 'import numpy' >/dev/null 2>&1";
  if (!std::filesystem::exists(python) || std::system(probe.c_str()) != 0) return std::nullopt;
  auto in = std::filesystem::temp_directory_path() /
            ("numeric-reference-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(in);
    for (const auto& p : problems) out << p << '\n';
  }
  std::string cmd =
      std::string(python) + " " SUITE_SOURCE_DIR "/tests/reference.py < " + in.string();
  FILE* pipe = ::popen(cmd.c_str(), "r");
  std::string text;
  char buf[4096];
  while (pipe && std::fgets(buf, sizeof buf, pipe)) text += buf;
  int rc = pipe ? ::pclose(pipe) : -1;
  std::filesystem::remove(in);
  if (rc != 0) return std::vector<std::vector<double>>{};  // the caller sees the size mismatch
  std::vector<std::vector<double>> answers;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    answers.emplace_back();
    for (double v; words >> v;) answers.back().push_back(v);
  }
  return answers;
}

// A float as a text that reads back as exactly the same value.
inline std::string exact(float v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
  return buf;
}

}  // namespace numeric_test
