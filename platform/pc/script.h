// The headless script: keys, text, mouse actions, waits and snapshot marks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pc/keys.h"
#include "pc/mouse.h"

namespace pc {

struct ScriptKey {
  Key key;
};
struct ScriptWait {
  uint64_t ms;
};
struct ScriptSnap {
  std::string name;
};
struct ScriptMouse {
  enum Action : uint8_t { Click, Down, Up, Move, DoubleClick } action;
  int x, y;
};

using ScriptToken = std::variant<ScriptKey, ScriptWait, ScriptSnap, ScriptMouse>;

struct ScriptError {
  int line = 0, column = 0;
  std::string message;
};

struct Script {
  std::vector<ScriptToken> tokens;
};

// Parses a script; text in quotes becomes one key per character (UTF-8 to
// code page 866). Returns the first error instead when a token is unknown.
std::variant<Script, ScriptError> parse_script(std::string_view text);

}  // namespace pc
