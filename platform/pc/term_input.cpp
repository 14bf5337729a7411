// Terminal input decoder: xterm key sequences (CSI and SS3 with modifiers,
// the keypad in application mode), UTF-8 text in code page 866, Alt as an Esc
// prefix, and SGR mouse reports.
#include "pc/term_input.h"

#include <string>

#include "pc/cp866.h"

namespace pc::term {
namespace {

constexpr char kEsc = 0x1B;
constexpr size_t kMaxSequence = InputDecoder::kMaxSequence;

Mod mods_from_param(int p) {
  // xterm: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8); Meta counts as Alt.
  int bits = p > 1 ? p - 1 : 0;
  Mod m = Mod::None;
  if (bits & 1) m = m | Mod::Shift;
  if (bits & (2 | 8)) m = m | Mod::Alt;
  if (bits & 4) m = m | Mod::Ctrl;
  return m;
}

std::optional<Input> named(std::string_view name, Mod m) {
  if (auto k = named_key(name, m)) return Input{*k};
  return std::nullopt;
}

// Keys a control byte gives; `alt` when an Esc came before it.
std::optional<Input> control_key(uint8_t b, bool alt) {
  Mod a = alt ? Mod::Alt : Mod::None;
  switch (b) {
    case 0x0D:
      return named("Enter", a);
    case 0x0A:
      return alt ? named("Enter", Mod::Alt) : Input{Key{0x0A, scan::kEnter, kCtrl}};
    case 0x09:
      return named("Tab", a);
    case 0x7F:
    case 0x08:
      return named("Backspace", a);
    case 0x1C:
      return named("Break", Mod::None);  // Ctrl-\ is our Ctrl-Break
    case 0x1D:
      return Input{Key{0x1D, 0x1B, kCtrl}};
    case 0x1E:
      return Input{Key{0x1E, 0x07, kCtrl}};
    case 0x1F:
      return Input{Key{0x1F, 0x0C, kCtrl}};
    case 0x00:
      return Input{Key{0x00, 0x03, kCtrl}};
    default:
      break;
  }
  if (b >= 1 && b <= 26) {
    if (alt) return named(std::string(1, char('a' + b - 1)), Mod::Alt | Mod::Ctrl);
    return Input{*key_for_char(b)};
  }
  return std::nullopt;
}

// The length a UTF-8 lead byte announces; 0 for a byte that cannot lead.
size_t utf8_length(uint8_t b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return b < 0xF0 ? 3 : 0;
  if (b >= 0xC0) return 2;
  return 0;
}

std::optional<Input> char_key(uint8_t c, bool alt) {
  if (alt) {
    if (auto k = alt_key_for_char(c)) return Input{*k};
    return std::nullopt;
  }
  if (auto k = key_for_char(c)) return Input{*k};
  return std::nullopt;
}

// Final byte of CSI/SS3 cursor and function keys.
const char* cursor_name(char f) {
  switch (f) {
    case 'A':
      return "Up";
    case 'B':
      return "Down";
    case 'C':
      return "Right";
    case 'D':
      return "Left";
    case 'H':
      return "Home";
    case 'F':
      return "End";
    case 'P':
      return "F1";
    case 'Q':
      return "F2";
    case 'R':
      return "F3";
    case 'S':
      return "F4";
    default:
      return nullptr;
  }
}

// CSI n ~ keys.
const char* tilde_name(int n) {
  switch (n) {
    case 1:
    case 7:
      return "Home";
    case 2:
      return "Ins";
    case 3:
      return "Del";
    case 4:
    case 8:
      return "End";
    case 5:
      return "PgUp";
    case 6:
      return "PgDn";
    case 11:
      return "F1";
    case 12:
      return "F2";
    case 13:
      return "F3";
    case 14:
      return "F4";
    case 15:
      return "F5";
    case 17:
      return "F6";
    case 18:
      return "F7";
    case 19:
      return "F8";
    case 20:
      return "F9";
    case 21:
      return "F10";
    case 23:
      return "F11";
    case 24:
      return "F12";
    default:
      return nullptr;
  }
}

// SS3 keypad finals in application keypad mode.
const char* keypad_name(char f) {
  static constexpr std::string_view finals = "pqrstuvwxynkmjoM";
  static constexpr const char* names[] = {"KP0", "KP1", "KP2", "KP3",    "KP4", "KP5",
                                          "KP6", "KP7", "KP8", "KP9",    "KP.", "KP+",
                                          "KP-", "KP*", "KP/", "KPEnter"};
  auto p = finals.find(f);
  return p == std::string_view::npos ? nullptr : names[p];
}

struct Params {
  int v[4] = {0, 0, 0, 0};
  int n = 0;
  int get(int i, int dflt) const { return i < n && v[i] > 0 ? v[i] : dflt; }
};

Params parse_params(std::string_view p) {
  Params out;
  int cur = 0;
  bool any = false, sub = false;
  for (char c : p) {
    if (c >= '0' && c <= '9') {
      if (!sub && cur < 100000) cur = cur * 10 + (c - '0');
      any = true;
    } else if (c == ':') {
      sub = true;  // sub-parameters are not used
    } else if (c == ';') {
      if (out.n < 4) out.v[out.n++] = cur;
      cur = 0;
      any = sub = false;
    }
  }
  if ((any || !p.empty()) && out.n < 4) out.v[out.n++] = cur;
  return out;
}

}  // namespace

std::optional<Key> alt_key_for_char(uint8_t c) {
  if (c >= 0x80) {
    auto k = key_for_char(c);
    if (!k || k->scan == 0) return std::nullopt;
    return Key{0, k->scan, kAlt};
  }
  if (c == ' ') return named_key("Space", Mod::Alt);
  if (c <= 0x20 || c == 0x7F) return std::nullopt;
  return named_key(std::string_view(reinterpret_cast<const char*>(&c), 1), Mod::Alt);
}

std::optional<Input> InputDecoder::next() {
  while (!buf_.empty()) {
    std::optional<Input> out;
    size_t used = 0;
    Parse p = parse(out, used);
    if (p == Parse::Need) return std::nullopt;
    buf_.erase(0, used);
    if (out) {
      if (buf_.empty()) flushing_ = false;
      return out;
    }
  }
  flushing_ = false;
  return std::nullopt;
}

InputDecoder::Parse InputDecoder::parse(std::optional<Input>& out, size_t& used) {
  std::string_view s = buf_;
  if (s[0] != kEsc) return parse_plain(s, false, out, used);
  if (s.size() == 1) {
    if (!flushing_) return Parse::Need;
    out = named("Esc", Mod::None);
    used = 1;
    return Parse::Done;
  }
  bool alt = false;
  std::string_view rest = s.substr(1);
  size_t lead = 1;
  if (rest[0] == kEsc) {
    // Esc Esc [ ... : Alt with a sequence (rxvt); otherwise the first Esc is a key.
    if (rest.size() == 1 && !flushing_) return Parse::Need;
    if (rest.size() >= 2 && (rest[1] == '[' || rest[1] == 'O')) {
      alt = true;
      rest.remove_prefix(1);
      lead = 2;
    } else {
      out = named("Esc", Mod::None);
      used = 1;
      return Parse::Done;
    }
  }
  if (rest[0] == '[' || rest[0] == 'O') {
    Mod extra = alt ? Mod::Alt : Mod::None;
    Parse p = rest[0] == '[' ? parse_csi(rest.substr(1), extra, out, used)
                             : parse_ss3(rest.substr(1), extra, out, used);
    if (p == Parse::Need && flushing_) {
      // Cut short: Esc and the letter were typed as Alt-[ or Alt-O.
      out = alt_key_for_char(static_cast<uint8_t>(rest[0]));
      used = lead + 1;
      return Parse::Done;
    }
    if (p == Parse::Need) return p;
    used += lead + 1;
    return p;
  }
  Parse p = parse_plain(rest, true, out, used);
  if (p == Parse::Need) {
    if (!flushing_) return p;
    used = 1;  // a torn character after Esc: drop the Esc and decode the rest
    return Parse::Skip;
  }
  used += 1;
  return p;
}

InputDecoder::Parse InputDecoder::parse_plain(std::string_view s, bool alt,
                                              std::optional<Input>& out, size_t& used) {
  auto b = static_cast<uint8_t>(s[0]);
  if (b < 0x20 || b == 0x7F) {
    used = 1;
    out = control_key(b, alt);
    return out ? Parse::Done : Parse::Skip;
  }
  if (b < 0x80) {
    used = 1;
    out = char_key(b, alt);
    return out ? Parse::Done : Parse::Skip;
  }
  size_t len = utf8_length(b);
  if (len == 0) {
    used = 1;
    return Parse::Skip;
  }
  if (s.size() < len) {
    if (!flushing_) return Parse::Need;
    used = s.size();
    return Parse::Skip;
  }
  size_t i = 0;
  char32_t u = cp866::decode_utf8(s.substr(0, len), i);
  used = i;
  int c = cp866::from_unicode(u);
  if (c < 0x80) return Parse::Skip;  // not in the code page, or a PC glyph for a control code
  out = char_key(static_cast<uint8_t>(c), alt);
  return out ? Parse::Done : Parse::Skip;
}

InputDecoder::Parse InputDecoder::parse_csi(std::string_view s, Mod extra,
                                            std::optional<Input>& out, size_t& used) {
  // Linux console F1-F5: CSI [ A..E.
  if (!s.empty() && s[0] == '[') {
    if (s.size() < 2) return Parse::Need;
    used = 2;
    static constexpr const char* kF[] = {"F1", "F2", "F3", "F4", "F5"};
    if (s[1] >= 'A' && s[1] <= 'E') out = named(kF[s[1] - 'A'], Mod::None);
    return out ? Parse::Done : Parse::Skip;
  }
  size_t i = 0;
  while (i < s.size() && static_cast<uint8_t>(s[i]) >= 0x20 && static_cast<uint8_t>(s[i]) < 0x40)
    ++i;
  // Too long is garbage whether or not its final byte has come yet, so the
  // way the bytes were split into reads decides nothing.
  if (i > kMaxSequence) {
    used = 0;
    return Parse::Skip;
  }
  if (i >= s.size()) return Parse::Need;
  char final = s[i];
  used = i + 1;
  if (static_cast<uint8_t>(final) < 0x40 || static_cast<uint8_t>(final) > 0x7E) {
    used = i;  // broken off: drop it, keep the byte that broke it
    return Parse::Skip;
  }
  std::string_view body = s.substr(0, i);
  if (!body.empty() && body[0] == '<') {
    if (final != 'M' && final != 'm') return Parse::Skip;
    Params p = parse_params(body.substr(1));
    if (p.n < 3) return Parse::Skip;
    int b = p.v[0];
    if (b & 64) return Parse::Skip;  // wheel: no such thing on the PC mouse
    MouseReport r;
    r.col = p.get(1, 1) - 1;
    r.row = p.get(2, 1) - 1;
    if (b & 4) r.shift |= kLeftShift;
    if (b & 8) r.shift |= kAlt;
    if (b & 16) r.shift |= kCtrl;
    static constexpr uint8_t bit_of[4] = {1, 4, 2, 0};  // left, middle, right, none
    uint8_t bit = bit_of[b & 3];
    if (b & 32) {
      r.kind = MouseEvent::Move;
    } else if (final == 'M') {
      r.kind = MouseEvent::Down;
      buttons_ |= bit;
    } else {
      r.kind = MouseEvent::Up;
      buttons_ &= static_cast<uint8_t>(~bit);
    }
    r.buttons = buttons_;
    out = r;
    return Parse::Done;
  }
  if (!body.empty() && (body[0] < '0' || body[0] > ';')) return Parse::Skip;  // private replies
  for (char c : body)
    if (static_cast<uint8_t>(c) < 0x30) return Parse::Skip;  // intermediates: not a key
  Params p = parse_params(body);
  Mod m = mods_from_param(p.get(1, 1)) | extra;
  if (final == '~') {
    if (const char* name = tilde_name(p.get(0, 0))) out = named(name, m);
  } else if (final == 'Z') {
    out = named("Tab", m | Mod::Shift);
  } else if (final == 'u') {
    // CSI code ; mods u (keyboard protocols that report plain keys this way).
    int code = p.get(0, 0);
    if (code == 13)
      out = named("Enter", m);
    else if (code == 27)
      out = named("Esc", m);
    else if (code == 9)
      out = named("Tab", m);
    else if (code == 127 || code == 8)
      out = named("Backspace", m);
    else if (code > 0x20 && code < 0x7F)
      out = named(std::string(1, char(code)), m);
  } else if (const char* name = cursor_name(final)) {
    // CSI row ; col R is a cursor report, not F3: keys carry 1 first.
    if (p.get(0, 1) == 1) out = named(name, m);
  }
  return out ? Parse::Done : Parse::Skip;
}

InputDecoder::Parse InputDecoder::parse_ss3(std::string_view s, Mod extra,
                                            std::optional<Input>& out, size_t& used) {
  size_t i = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i > kMaxSequence) {
    used = 0;
    return Parse::Skip;
  }
  if (i >= s.size()) return Parse::Need;
  Mod m = mods_from_param(i ? parse_params(s.substr(0, i)).v[0] : 1) | extra;
  char final = s[i];
  used = i + 1;
  if (const char* name = cursor_name(final))
    out = named(name, m);
  else if (const char* kp = keypad_name(final))
    out = named(kp, m);
  else if (final == 'X')
    out = Input{Key{'=', 0x0D}};
  return out ? Parse::Done : Parse::Skip;
}

}  // namespace pc::term
