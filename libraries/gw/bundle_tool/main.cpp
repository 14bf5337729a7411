// The resource-building tool, run at build time: writes the econometric
// program's resource bundle, or lists a bundle's items.
//
//   gw_bundle OUT ART_DIR STROKE_FILE
//   gw_bundle --list BUNDLE
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gw/bundle_tool/contents.h"
#include "gw/resource_file.h"
#include "pc/host_files.h"

namespace {

int list(const std::string& path) {
  auto f = gw::TGwResourceFile::open(path);
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  for (int i = 0; i < f->count(); ++i) {
    const auto& it = f->item(i);
    size_t at = f->bundleStart() + it.pos;
    unsigned id = at + 2 <= bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0;
    std::printf("%-22s type %5u %6u bytes\n", it.key.c_str(), id, it.size);
  }
  return f->count() ? 0 : 1;
}

int build(const std::string& out, const std::string& art, const std::string& stroke) {
  std::vector<uint8_t> b = gw_bundle::BuildBundle({art, stroke});
  // The machine's replacing save: no half bundle is ever left.
  std::string_view bytes(reinterpret_cast<const char*>(b.data()), b.size());
  if (pc::files::save_file(out, bytes) != pc::files::SaveStatus::Ok)
    throw std::runtime_error("cannot write " + out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string first = argc > 1 ? argv[1] : "";
    if (first == "--list" && argc == 3) return list(argv[2]);
    if (argc == 4 && first.rfind("--", 0) != 0) return build(argv[1], argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: gw_bundle OUT ART_DIR STROKE_FILE\n"
                 "       gw_bundle --list BUNDLE\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gw_bundle: %s\n", e.what());
    return 1;
  }
}
