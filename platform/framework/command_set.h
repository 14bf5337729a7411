// A set of commands 0..255 (commands above 255 cannot be disabled).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fw {

// Keeps one bit per command in 32 bytes, so enabling, disabling and merging are bit operations and
// two sets compare byte by byte. The operators and the set overloads work on the same layout.
// Commands above 255 have no bit: has answers true for them, and the calls that enable or disable
// a single command ignore them.
class TCommandSet {
 public:
  TCommandSet() = default;
  // Command 20 is bit 4 of byte 2 (20 >> 3 and 20 & 7); testing the range first keeps larger
  // commands from indexing past the array.
  bool has(uint16_t cmd) const { return cmd > 255 || (bits_[cmd >> 3] & (1u << (cmd & 7))) != 0; }
  void enableCmd(uint16_t cmd) {
    if (cmd <= 255) bits_[cmd >> 3] = static_cast<uint8_t>(bits_[cmd >> 3] | (1u << (cmd & 7)));
  }
  void disableCmd(uint16_t cmd) {
    if (cmd <= 255) bits_[cmd >> 3] = static_cast<uint8_t>(bits_[cmd >> 3] & ~(1u << (cmd & 7)));
  }
  void enableCmd(const TCommandSet& s) {
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] |= s.bits_[i];
  }
  void disableCmd(const TCommandSet& s) {
    for (size_t i = 0; i < bits_.size(); ++i)
      bits_[i] = static_cast<uint8_t>(bits_[i] & ~s.bits_[i]);
  }
  TCommandSet& operator+=(uint16_t cmd) {
    enableCmd(cmd);
    return *this;
  }
  TCommandSet& operator-=(uint16_t cmd) {
    disableCmd(cmd);
    return *this;
  }
  bool isEmpty() const {
    for (auto b : bits_)
      if (b) return false;
    return true;
  }
  // Bit k mod 8 of byte k / 8 is command k.
  const std::array<uint8_t, 32>& bytes() const { return bits_; }
  static TCommandSet all() {
    TCommandSet s;
    s.bits_.fill(0xFF);
    return s;
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::array<uint8_t, 32> bits_{};
};

}  // namespace fw
