// voradex_helpc SOURCE OUTPUT: compiles the help source into the help file
// the program reads from its own directory; errors go to stderr.
#include <cstdio>
#include <string>

#include "help_compiler.h"
#include "pc/host_files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: voradex_helpc SOURCE OUTPUT\n");
    return 2;
  }
  std::string source;
  if (pc::files::read_file(argv[1], source) != pc::files::ReadStatus::Ok) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  auto result = voradex::CompileHelp(source);
  for (const auto& e : result.Errors) std::fprintf(stderr, "%s: %s\n", argv[1], e.c_str());
  if (!result.Errors.empty()) return 1;
  if (pc::files::save_file(argv[2], result.Bytes) != pc::files::SaveStatus::Ok) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
