// Terminal input decoder: bytes from an xterm-compatible terminal in, BIOS
// keys and mouse events out. Pure; the caller owns the Esc timeout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "pc/keys.h"
#include "pc/mouse.h"

namespace pc::term {

// A mouse report in terminal cells, 0-based, before any clipping to the page.
struct MouseReport {
  MouseEvent::Kind kind = MouseEvent::Move;
  int col = 0, row = 0;
  uint8_t buttons = 0;  // state after the event: bit 0 left, 1 right, 2 middle
  uint8_t shift = 0;    // shift flags held
};

using Input = std::variant<Key, MouseReport>;

class InputDecoder {
 public:
  void feed(std::string_view bytes) { buf_.append(bytes); }

  // The next complete key or mouse report; nullopt when the buffer is empty
  // or holds only the start of a sequence (see pending()).
  std::optional<Input> next();

  // Bytes wait that may begin a sequence: a lone Esc, or a sequence cut short.
  bool pending() const { return !buf_.empty(); }
  size_t pending_bytes() const { return buf_.size(); }

  // A sequence longer than this without its final byte is garbage, so what
  // waits for more input never grows past kMaxPending bytes.
  static constexpr size_t kMaxSequence = 64;
  static constexpr size_t kMaxPending = kMaxSequence + 4;

  // No more bytes came within the Esc timeout: what is pending is taken as
  // typed (a lone Esc is the Esc key, Esc before a letter Alt with it).
  void timeout() { flushing_ = true; }

 private:
  enum class Parse { Done, Need, Skip };
  Parse parse(std::optional<Input>& out, size_t& used);
  Parse parse_csi(std::string_view s, Mod extra, std::optional<Input>& out, size_t& used);
  Parse parse_ss3(std::string_view s, Mod extra, std::optional<Input>& out, size_t& used);
  Parse parse_plain(std::string_view s, bool alt, std::optional<Input>& out, size_t& used);

  std::string buf_;
  bool flushing_ = false;
  uint8_t buttons_ = 0;
};

// The key a code page 866 character gives with Alt held (its key's scan code, no character).
std::optional<Key> alt_key_for_char(uint8_t cp866);

}  // namespace pc::term
