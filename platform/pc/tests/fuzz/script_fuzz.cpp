// Fuzz target of the headless script parser: any text either parses or gives
// one error with a line and a column inside the text, nothing else.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pc/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = pc::parse_script(text);
  if (const auto* e = std::get_if<pc::ScriptError>(&parsed)) {
    // The line exists and the column lies on it (or just after its end).
    long lines = 1 + std::count(text.begin(), text.end(), '\n');
    if (e->line < 1 || e->line > lines || e->column < 1 || e->message.empty()) std::abort();
    size_t start = 0;
    for (int l = 1; l < e->line; ++l) start = text.find('\n', start) + 1;
    size_t end = std::min(text.find('\n', start), text.size());
    if (static_cast<size_t>(e->column) > end - start + 1) std::abort();
    return 0;
  }
  const auto& script = std::get<pc::Script>(parsed);
  for (const auto& t : script.tokens)
    if (const auto* m = std::get_if<pc::ScriptMouse>(&t))
      if (m->x < 0 || m->y < 0) std::abort();
  return 0;
}
