// Key tables: characters and named keys to BIOS pairs with modifiers.
#include "pc/keys.h"

#include <array>
#include <cctype>
#include <string>

namespace pc {
namespace {

// US layout: scan code of each printable ASCII character and whether it needs Shift.
struct Place {
  uint8_t scan;
  bool shifted;
};

// Each string holds neighbouring keys in scan code order, so a character's position plus the row's
// first code is its scan code: 'e' is at 2 in a row starting at 10h, giving 12h. A shifted string
// must line up with its plain one position by position. Characters found in no row give nullopt.
std::optional<Place> ascii_place(char c) {
  static constexpr std::string_view row_digits = "1234567890-=";
  static constexpr std::string_view row_digits_s = "!@#$%^&*()_+";
  static constexpr std::string_view row_q = "qwertyuiop[]";
  static constexpr std::string_view row_q_s = "QWERTYUIOP{}";
  static constexpr std::string_view row_a = "asdfghjkl;'`";
  static constexpr std::string_view row_a_s = "ASDFGHJKL:\"~";
  static constexpr std::string_view row_z = "\\zxcvbnm,./";
  static constexpr std::string_view row_z_s = "|ZXCVBNM<>?";
  auto find = [c](std::string_view row, uint8_t first, bool sh) -> std::optional<Place> {
    auto p = row.find(c);
    if (p == std::string_view::npos) return std::nullopt;
    return Place{static_cast<uint8_t>(first + p), sh};
  };
  if (c == ' ') return Place{scan::kSpace, false};
  // No character stands in two rows, so the order of the searches does not affect the result.
  for (auto r : {find(row_digits, 0x02, false), find(row_digits_s, 0x02, true),
                 find(row_q, 0x10, false), find(row_q_s, 0x10, true), find(row_a, 0x1E, false),
                 find(row_a_s, 0x1E, true), find(row_z, 0x2B, false), find(row_z_s, 0x2B, true)})
    if (r) return r;
  return std::nullopt;
}

// Russian layout: the key (US letter) under each Cyrillic letter, in order А..Я.
constexpr std::string_view kRussianKeys = "f,dult;pbqrkvyjghcnea[wxio]sm'.z";

// Turns the letter into its place in the alphabet, 0 to 31, then looks up the US key there. Small
// letters come in two runs, so the second adds 16. Н (8Dh) and н (ADh) both give 13, the key 'y',
// scan code 15h. Ё lies outside the 32 letters and is answered directly.
std::optional<uint8_t> cyrillic_scan(uint8_t c) {
  int idx = -1;
  if (c >= 0x80 && c <= 0x9F) idx = c - 0x80;
  else if (c >= 0xA0 && c <= 0xAF) idx = c - 0xA0;
  else if (c >= 0xE0 && c <= 0xEF) idx = c - 0xE0 + 16;
  else if (c == 0xF0 || c == 0xF1) return uint8_t{0x29};  // Ё on the ` key
  if (idx < 0) return std::nullopt;
  auto place = ascii_place(kRussianKeys[idx]);
  return place ? std::optional<uint8_t>(place->scan) : std::nullopt;
}

bool cyrillic_upper(uint8_t c) { return (c >= 0x80 && c <= 0x9F) || c == 0xF0; }

struct Named {
  std::string_view name;
  uint8_t scan, ch;            // plain
  uint16_t shift, ctrl, alt;   // whole codes with each modifier (0: same as plain)
};

// Extended and control keys with their BIOS codes per modifier.
constexpr std::array<Named, 30> kNamed = {{
    {"Enter", 0x1C, 0x0D, 0x1C0D, 0x1C0A, 0x1C00},
    {"Esc", 0x01, 0x1B, 0x011B, 0x011B, 0x0100},
    {"Tab", 0x0F, 0x09, 0x0F00, 0x9400, 0xA500},
    {"Backspace", 0x0E, 0x08, 0x0E08, 0x0E7F, 0x0E00},
    {"Space", 0x39, 0x20, 0x3920, 0x3920, 0x3920},
    {"Up", 0x48, 0, 0x4800, 0x8D00, 0x9800},
    {"Down", 0x50, 0, 0x5000, 0x9100, 0xA000},
    {"Left", 0x4B, 0, 0x4B00, 0x7300, 0x9B00},
    {"Right", 0x4D, 0, 0x4D00, 0x7400, 0x9D00},
    {"Home", 0x47, 0, 0x4700, 0x7700, 0x9700},
    {"End", 0x4F, 0, 0x4F00, 0x7500, 0x9F00},
    {"PgUp", 0x49, 0, 0x4900, 0x8400, 0x9900},
    {"PgDn", 0x51, 0, 0x5100, 0x7600, 0xA100},
    {"Ins", 0x52, 0, 0x5200, 0x9200, 0xA200},
    {"Del", 0x53, 0, 0x5300, 0x9300, 0xA300},
    {"F1", 0x3B, 0, 0x5400, 0x5E00, 0x6800},
    {"F2", 0x3C, 0, 0x5500, 0x5F00, 0x6900},
    {"F3", 0x3D, 0, 0x5600, 0x6000, 0x6A00},
    {"F4", 0x3E, 0, 0x5700, 0x6100, 0x6B00},
    {"F5", 0x3F, 0, 0x5800, 0x6200, 0x6C00},
    {"F6", 0x40, 0, 0x5900, 0x6300, 0x6D00},
    {"F7", 0x41, 0, 0x5A00, 0x6400, 0x6E00},
    {"F8", 0x42, 0, 0x5B00, 0x6500, 0x6F00},
    {"F9", 0x43, 0, 0x5C00, 0x6600, 0x7000},
    {"F10", 0x44, 0, 0x5D00, 0x6700, 0x7100},
    {"F11", 0x85, 0, 0x8700, 0x8900, 0x8B00},
    {"F12", 0x86, 0, 0x8800, 0x8A00, 0x8C00},
    {"KPEnter", 0xE0, 0x0D, 0xE00D, 0xE00A, 0xA600},
    {"KP/", 0xE0, 0x2F, 0xE02F, 0x9500, 0xA400},
    {"KP*", 0x37, 0x2A, 0x372A, 0x9600, 0x3700},
}};

// Shift is always reported as the left one, since Mod does not tell the two apart.
uint8_t shift_bits(Mod m) {
  uint8_t s = 0;
  if (has(m, Mod::Shift)) s |= kLeftShift;
  if (has(m, Mod::Ctrl)) s |= kCtrl;
  if (has(m, Mod::Alt)) s |= kAlt;
  return s;
}

// Splits a whole BIOS code: the high byte is the scan code, the low byte the character. 9400h for
// Ctrl-Tab gives scan code 94h and character 0.
Key from_code(uint16_t code, Mod m) {
  return Key{static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>(code >> 8), shift_bits(m)};
}

// Alt with a digit row key: 78h..83h.
std::optional<Key> alt_of(char c, Mod m) {
  auto lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // '1' gives 78h and '9' gives 80h; '0', '-' and '=' continue with 81h to 83h, in the order of
  // the keys on the row.
  if (lc >= '1' && lc <= '9') return from_code(static_cast<uint16_t>((0x78 + lc - '1') << 8), m);
  if (lc == '0') return from_code(0x8100, m);
  if (lc == '-') return from_code(0x8200, m);
  if (lc == '=') return from_code(0x8300, m);
  auto place = ascii_place(lc);
  if (!place) return std::nullopt;
  // Other keys keep their own scan code with character 0, so Alt-X is 2D00h.
  return from_code(static_cast<uint16_t>(place->scan << 8), m);
}

}  // namespace

// Gives a key for every byte; one that no key types gets scan code 0. Named control keys are
// tested before the Ctrl-letter range, because Enter (0Dh), Tab (09h) and Backspace (08h) also lie
// within 1 to 26 and would otherwise come out as Ctrl-M, Ctrl-I and Ctrl-H.
std::optional<Key> key_for_char(uint8_t c) {
  if (c < 0x80) {
    if (c == '\r') return Key{0x0D, scan::kEnter};
    if (c == 0x1B) return Key{0x1B, scan::kEsc};
    if (c == '\t') return Key{0x09, scan::kTab};
    if (c == 0x08 || c == 0x7F) return Key{0x08, scan::kBackspace};
    if (c >= 1 && c <= 26) {  // Ctrl-letter
      // Code 3 becomes 'c', scan code 2Eh. The result is used unchecked, which holds because all
      // of 'a' to 'z' are in the rows.
      auto place = ascii_place(static_cast<char>('a' + c - 1));
      return Key{c, place->scan, kCtrl};
    }
    auto place = ascii_place(static_cast<char>(c));
    if (!place) return Key{c, 0};
    return Key{c, place->scan, static_cast<uint8_t>(place->shifted ? kLeftShift : 0)};
  }
  if (auto s = cyrillic_scan(c))
    return Key{c, *s, static_cast<uint8_t>(cyrillic_upper(c) ? kLeftShift : 0)};
  return Key{c, 0};  // pseudographics and the like: typed by Alt-numpad, no key
}

// Tries Break, then the table, then keypad characters, then single characters. Names are compared
// exactly, case included, and an unknown one gives nullopt.
std::optional<Key> named_key(std::string_view name, Mod m) {
  if (name == "Break") return Key{0, 0, kCtrl, true};
  for (const auto& k : kNamed) {
    if (k.name != name) continue;
    // With several modifiers one code is chosen, Alt before Ctrl before Shift, while the flags
    // keep them all: Ctrl-Alt-F5 gives 6C00h with both bits set.
    if (has(m, Mod::Alt)) return from_code(k.alt, m);
    if (has(m, Mod::Ctrl)) return from_code(k.ctrl, m);
    if (has(m, Mod::Shift)) return from_code(k.shift, m);
    return Key{k.ch, k.scan, shift_bits(m)};
  }
  // Keypad keys that give characters (Num Lock on).
  if (name.size() == 3 && name.substr(0, 2) == "KP") {
    static constexpr std::string_view kpchars = "0123456789.+-";
    // Runs parallel to kpchars, so both must change together: "KP7" is at position 7 and gets scan
    // code 47h. Modifiers alter only the flags here.
    static constexpr std::array<uint8_t, 13> kpscan = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D,
                                                       0x47, 0x48, 0x49, 0x53, 0x4E, 0x4A};
    auto p = kpchars.find(name[2]);
    if (p == std::string_view::npos) return std::nullopt;
    return Key{static_cast<uint8_t>(name[2]), kpscan[p], shift_bits(m)};
  }
  if (name.size() == 1) {
    char c = name[0];
    // Punctuation is accepted only with Alt, where alt_of finds its key; "Ctrl-[" gives nullopt.
    if (!std::isalnum(static_cast<unsigned char>(c)) && !has(m, Mod::Alt)) return std::nullopt;
    if (has(m, Mod::Alt)) return alt_of(c, m);
    auto lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto place = ascii_place(lc);
    if (!place) return std::nullopt;
    if (has(m, Mod::Ctrl)) {
      if (lc < 'a' || lc > 'z') return std::nullopt;
      // Letters become 1 to 26: Ctrl-C gives character 3 with the scan code of 'c', the same pair
      // key_for_char returns for byte 3.
      return Key{static_cast<uint8_t>(lc - 'a' + 1), place->scan, shift_bits(m)};
    }
    if (has(m, Mod::Shift)) {
      auto sh = static_cast<char>(std::toupper(static_cast<unsigned char>(lc)));
      auto sp = ascii_place(sh);
      return Key{static_cast<uint8_t>(sh), sp ? sp->scan : place->scan, shift_bits(m)};
    }
    return Key{static_cast<uint8_t>(c), place->scan, 0};
  }
  return std::nullopt;
}

// Strips modifier prefixes in whatever order they come and leaves the rest to named_key.
std::optional<Key> parse_key_name(std::string_view token) {
  Mod m = Mod::None;
  for (;;) {
    // The size tests leave at least one character as the key's name. "Alt--" therefore becomes Alt
    // with '-', while a bare "Alt-" is kept whole and matches no key.
    if (token.starts_with("Shift-") && token.size() > 6) {
      m = m | Mod::Shift;
      token.remove_prefix(6);
    } else if (token.starts_with("Ctrl-") && token.size() > 5) {
      m = m | Mod::Ctrl;
      token.remove_prefix(5);
    } else if (token.starts_with("Alt-") && token.size() > 4) {
      m = m | Mod::Alt;
      token.remove_prefix(4);
    } else {
      break;
    }
  }
  // named_key itself would accept a lone letter or digit, so the refusal has to come here; with a
  // modifier, as in "Alt-x", a single character passes.
  if (m == Mod::None && token.size() == 1) return std::nullopt;  // plain text goes in quotes
  return named_key(token, m);
}

}  // namespace pc
