// Fuzz target of the help file: any bytes as the file, indexed and every
// section shown in the help window, as the help key shows it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "help.h"
#include "pc/frontend.h"
#include "pc/machine.h"
#include "screen_window.h"

namespace {

// Answers every wait with Esc, which closes the help window.
class EscapeFrontEnd : public pc::FrontEnd {
 public:
  void wait_input(pc::Machine& m, int) override { m.push_key(pc::Key{27, pc::scan::kEsc}); }
  void poll_input(pc::Machine&) override {}
  void delay(pc::Machine&, int) override {}
  void finish(pc::Machine&, int) override {}
};

pc::Machine& help_machine() {
  static EscapeFrontEnd front_end;
  static pc::Machine m("help");
  static bool ready = [] {
    m.set_front_end(&front_end);
    pc::set_machine(&m);
    return true;
  }();
  (void)ready;
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  help_machine();
  // The index is kept per file name: two names in turn make every input load.
  static int turn = 0;
  static const std::string base = "/tmp/help-fuzz-" + std::to_string(::getpid());
  const std::string file = base + (turn++ % 2 ? ".a" : ".b");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  wlib::help_load(file);
  std::remove(file.c_str());
  int n = wlib::help_section_count();
  if (n < 0 || n > wlib::kMaxHelpSections) std::abort();
  for (int i = 0; i < n; ++i) {
    const wlib::HelpSection& s = wlib::help_section(i);
    if (s.lines < 3 || s.width < 18) std::abort();
    wlib::help_set_context(s.name, 40, 1);
    wlib::help_display();
  }
  wlib::window_close_all();
  return 0;
}
