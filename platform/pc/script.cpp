// Script parser: turns the headless script's tokens into keys and actions.
#include "pc/script.h"

#include <cctype>
#include <charconv>

#include "pc/cp866.h"

namespace pc {
namespace {

// Splits script text into tokens, in the order they are to happen. parse_script walks the text
// once with i as its cursor, while line and line_start keep the position for error messages.
// Quoted text becomes keys, a word with a colon becomes a wait, snapshot or mouse action, and
// other words are looked up as key names. The first bad token ends the parse with a ScriptError,
// and the tokens gathered so far are dropped.
bool parse_uint(std::string_view s, uint64_t& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first non-digit, so "12x" converts but fails the pointer test. A
  // number too big for 64 bits sets ec.
  return ec == std::errc{} && p == s.data() + s.size();
}

bool parse_point(std::string_view s, int& x, int& y) {
  auto comma = s.find(',');
  if (comma == std::string_view::npos) return false;
  uint64_t a, b;
  if (!parse_uint(s.substr(0, comma), a) || !parse_uint(s.substr(comma + 1), b)) return false;
  // Checked before the casts, so both values fit an int.
  if (a > 100000 || b > 100000) return false;
  x = static_cast<int>(a);
  y = static_cast<int>(b);
  return true;
}

// The allowed characters include no path separator, and the first may not be a dot, so ".." is
// refused while "a.b" passes.
bool valid_snap_name(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
  return s[0] != '.';
}

}  // namespace

std::variant<Script, ScriptError> parse_script(std::string_view text) {
  Script script;
  int line = 1;
  std::size_t line_start = 0;
  std::size_t i = 0;
  auto error = [&](std::size_t at, std::string msg) {
    // Columns count bytes from 1: a token three bytes into its line is at column 4.
    return ScriptError{line, static_cast<int>(at - line_start) + 1, std::move(msg)};
  };
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      ++line;
      line_start = ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    std::size_t start = i;
    if (c == '"') {
      std::string utf8;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char d = text[i];
        // Text cannot span lines. Stopping before the newline is counted keeps the error on the
        // line where the quote opened.
        if (d == '\n') break;
        if (d == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
          utf8 += text[i + 1];
          i += 2;
          continue;
        }
        if (d == '"') {
          closed = true;
          ++i;
          break;
        }
        utf8 += d;
        ++i;
      }
      if (!closed) return error(start, "unterminated text");
      for (std::size_t k = 0; k < utf8.size();) {
        // decode_utf8 moves k past the character, so its start is kept for the error.
        std::size_t at = k;
        char32_t u = cp866::decode_utf8(utf8, k);
        int code = cp866::from_unicode(u);
        if (code < 0)
          return error(start + 1 + at, "character not in code page 866");
        auto key = key_for_char(static_cast<uint8_t>(code));
        script.tokens.push_back(ScriptKey{*key});
      }
      continue;
    }
    // A '#' ends a word even without a space before it: "F1#note" is the word F1 and a comment.
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '#')
      ++i;
    std::string_view tok = text.substr(start, i - start);
    auto colon = tok.find(':');
    if (colon != std::string_view::npos) {
      std::string_view verb = tok.substr(0, colon), arg = tok.substr(colon + 1);
      if (verb == "wait") {
        uint64_t ms;
        if (!parse_uint(arg, ms)) return error(start, "bad wait: " + std::string(tok));
        script.tokens.push_back(ScriptWait{ms});
        continue;
      }
      if (verb == "snap") {
        if (!valid_snap_name(arg)) return error(start, "bad snapshot name: " + std::string(tok));
        script.tokens.push_back(ScriptSnap{std::string(arg)});
        continue;
      }
      static constexpr std::pair<std::string_view, ScriptMouse::Action> kMouse[] = {
          {"click", ScriptMouse::Click},         {"mousedown", ScriptMouse::Down},
          {"mouseup", ScriptMouse::Up},          {"mousemove", ScriptMouse::Move},
          {"dblclick", ScriptMouse::DoubleClick}};
      for (auto [name, action] : kMouse) {
        if (verb != name) continue;
        int x, y;
        if (!parse_point(arg, x, y)) return error(start, "bad position: " + std::string(tok));
        script.tokens.push_back(ScriptMouse{action, x, y});
        // A continue here would only go on to the next kMouse entry and end at the error below the
        // loop.
        goto next;
      }
      return error(start, "unknown token: " + std::string(tok));
    }
    if (auto key = parse_key_name(tok)) {
      script.tokens.push_back(ScriptKey{*key});
      continue;
    }
    return error(start, "unknown token: " + std::string(tok));
  next:;
  }
  return script;
}

}  // namespace pc
