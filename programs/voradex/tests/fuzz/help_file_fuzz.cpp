// Fuzz target: any bytes as a help file, every topic its index names (and a
// few it does not) read at several widths, with every line and reference.
#include <cstdint>
#include <string>

#include "voradex/help_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voradex::THelpBook book(std::string(reinterpret_cast<const char*>(data), size));
  auto contexts = book.Contexts();
  contexts.insert(contexts.end(), {0, 1, 2, 65535});
  for (uint16_t context : contexts) {
    voradex::THelpTopic topic = book.FindTopic(context);
    for (int width : {1, 7, 71, 300}) {
      topic.SetWrapWidth(width);
      int lines = topic.LineCount();
      for (int i = 0; i <= lines + 1 && i < 2000; ++i) topic.LineText(i);
      for (int i = 0; i <= topic.RefCount() + 1; ++i) topic.RefPosition(i);
    }
  }
  return 0;
}
