// voradex_helpc SOURCE OUTPUT: compiles the help source into the help file
// the program reads from its own directory; errors go to stderr.
#include <cstdio>
#include <string>

#include "framework/file_io.h"
#include "help_compiler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: voradex_helpc SOURCE OUTPUT\n");
    return 2;
  }
  std::string source;
  if (!fw::readFile(argv[1], source)) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  auto result = voradex::CompileHelp(source);
  for (const auto& e : result.Errors) std::fprintf(stderr, "%s: %s\n", argv[1], e.c_str());
  if (!result.Errors.empty()) return 1;
  if (fw::writeFileReplacing(argv[2], result.Bytes) != fw::SaveResult::Ok) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
