// The results file "results.smo": emptied at start, one block appended per
// model run (CR LF line ends), read back in slots of 79 characters.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace smo {

inline constexpr int kSlotChars = 79;
inline constexpr int kMaxSlots = 100;

// The file's lines as the viewer holds them: CR LF read as one line end,
// nothing after a Ctrl-Z; each slot takes up to 79 characters, the line end
// counted, a longer line going on in the next slot; at most 100 slots; the
// last character of each slot (normally the line end) dropped.
std::vector<std::string> read_slots(std::string_view bytes);

class ResultsFile {
 public:
  ResultsFile() = default;
  ~ResultsFile();
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;

  // Creates or empties the file, open for reading and writing; false on failure.
  bool open(const char* path);
  void close();
  // Appends `text` at the end of the file, each "\n" written as CR LF.
  void append(std::string_view text);
  // The slots of the file from its start.
  std::vector<std::string> slots();

 private:
  std::FILE* f_ = nullptr;
};

}  // namespace smo
