// storm_check KIND FILE: reads a file a program saved with that program's own
// reader. Exit 0 when the reader takes it, 1 when it refuses it, 2 on misuse.
// The session storm runs it on every file a random session left behind.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "altvyb/data_file.h"
#include "assignment/data_file.h"
#include "kvordesk/task_file.h"
#include "tavrimon/data_file.h"
#include "voradex/model_file.h"

namespace {

bool altvyb_reads(std::string_view bytes) {
  // Only the task file is checked: its reports are plain text.
  if (bytes.substr(0, 8) != "VRK_FILE") return true;
  altvyb::VRK m;
  return altvyb::DecodeFile(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), m);
}

// voradex saves models and, from a report window, reports under any name
// the user types (m1.mdl too). A model starts with its signature and must
// load; anything else must be a report: lines each ending in CR LF.
bool voradex_reads(std::string_view bytes) {
  std::string_view mark = voradex::kModelSignature.substr(0, 7);  // "VORADEX"
  if (bytes.size() > mark.size() && bytes.substr(1, mark.size()) == mark)
    return voradex::DecodeModelFile(bytes).has_value();
  return bytes.empty() || bytes.ends_with("\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: storm_check altvyb|assignment|kvordesk|tavrimon|fernat|voradex FILE\n",
               stderr);
    return 2;
  }
  std::string_view kind = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "storm_check: cannot open %s\n", argv[2]);
    return 2;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool ok;
  if (kind == "altvyb")
    ok = altvyb_reads(bytes);
  else if (kind == "assignment")
    ok = assignment::data_file_parse(bytes).has_value();
  else if (kind == "kvordesk")
    ok = kvordesk::loadTaskBytes(bytes);
  else if (kind == "tavrimon" || kind == "fernat")
    ok = tavrimon::decode_task(bytes, tavrimon::Task{}, kind == "fernat").has_value();
  else if (kind == "voradex")
    ok = voradex_reads(bytes);
  else {
    std::fprintf(stderr, "storm_check: unknown kind %s\n", argv[1]);
    return 2;
  }
  return ok ? 0 : 1;
}
