// BIOS keys: the (character, scan code) pair a PC keyboard delivers, the shift
// flags, and the tables that turn characters and key names into such pairs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

// Shift-state flags as the BIOS keeps them.
enum ShiftFlag : uint8_t {
  kRightShift = 0x01,
  kLeftShift = 0x02,
  kCtrl = 0x04,
  kAlt = 0x08,
  kScrollLock = 0x10,
  kNumLock = 0x20,
  kCapsLock = 0x40,
  kInsertOn = 0x80,
};

struct Key {
  uint8_t ch = 0;    // character; 0 for extended keys
  uint8_t scan = 0;  // scan code
  uint8_t shift = 0; // shift flags held when the key was pressed
  bool brk = false;  // Ctrl-Break

  constexpr uint16_t code() const { return static_cast<uint16_t>(scan << 8 | ch); }
  constexpr bool extended() const { return ch == 0 || ch == 0xE0; }
  friend constexpr bool operator==(const Key& a, const Key& b) {
    return a.ch == b.ch && a.scan == b.scan && a.brk == b.brk;
  }
};

// Common scan codes.
namespace scan {
inline constexpr uint8_t kEsc = 0x01, kBackspace = 0x0E, kTab = 0x0F, kEnter = 0x1C,
                         kSpace = 0x39, kF1 = 0x3B, kF10 = 0x44, kF11 = 0x85, kF12 = 0x86,
                         kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D,
                         kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53;
}

enum class Mod : uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr Mod operator|(Mod a, Mod b) { return Mod(uint8_t(a) | uint8_t(b)); }
constexpr bool has(Mod m, Mod bit) { return (uint8_t(m) & uint8_t(bit)) != 0; }

// The key that types a code page 866 character: US layout for Latin text,
// the Russian layout's key for Cyrillic (so Н/н carry scan code 15h).
std::optional<Key> key_for_char(uint8_t cp866);

// Named keys, as scripts and the terminal decoder name them: Enter Esc Tab
// Backspace Space Up Down Left Right Home End PgUp PgDn Ins Del F1..F12,
// KP0..KP9 KP. KP+ KP- KP* KP/ KPEnter, Break, and single letters or digits,
// each with modifiers.
std::optional<Key> named_key(std::string_view name, Mod mods);

// Parses "Alt-X", "Ctrl-F5", "Shift-F6", "KPEnter", "Break", "Enter".
std::optional<Key> parse_key_name(std::string_view token);

}  // namespace pc
