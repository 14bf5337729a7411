// Fuzz target: any bytes as a data file, for every count pair the prompts allow
// at the ends of their ranges; the reader must refuse or read, never misread.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (auto [n, N] : {std::pair{2, 2}, std::pair{50, 25}, std::pair{7, 3}}) {
    std::istringstream in(bytes);
    clusters::DataFileResult r = clusters::ReadDataValues(in, n, N);
    bool ok = r.status == clusters::DataFileResult::Status::kRead;
    if (ok ? (r.count < 0 || r.count > n * N || r.position != 0)
           : (r.count != 0 || r.position < 1 || r.position > n * N))
      __builtin_trap();
    for (int i = 0; i < clusters::kMaxObjects; ++i)
      for (int j = 0; j < clusters::kMaxFeatures; ++j) {
        double v = r.X[i][j];
        bool outside = i >= n || j >= N || (ok && i * N + j >= r.count) || !ok;
        if (!(v <= clusters::kMaxReal && v >= -clusters::kMaxReal) || (outside && v != 0))
          __builtin_trap();
      }
  }
  return 0;
}
