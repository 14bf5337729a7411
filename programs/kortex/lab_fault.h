// The ways a laboratory run is cut short: invalid coefficients (the
// arithmetic codes), Ctrl-Break, the quit keys and an exhausted heap. The
// main loop of the frame turns each into its box, a restart or the exit.
#pragma once

namespace kortex {

// Codes of the arithmetic faults that mean "invalid coefficients".
inline constexpr int kDivByZero = 200;
inline constexpr int kOverflow = 205;
inline constexpr int kUnderflowCode = 206;
inline constexpr int kInvalidOp = 207;

struct InvalidCoefficients {
  int code;
};
struct BreakInterrupt {};
struct LabQuit {};
struct OutOfLabMemory {
  unsigned size;
};

inline bool is_invalid_coefficients_code(int code) {
  return code == kDivByZero || code == kOverflow || code == kUnderflowCode || code == kInvalidOp;
}

}  // namespace kortex
