// TFileDialog: picks a file by name. A name line (with its history), the
// list of the directory's matching files, subdirectories and parent, the
// directory shown (shortened) below, and an Open or OK button with Cancel.
// A typed wildcard lists again, a directory is entered, the name line
// follows the focused entry. Its data is a std::string: the name shown
// first, and on return the chosen file's full path (disk bytes).
#pragma once

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/file_list.h"
#include "framework/input_line.h"
#include "framework/list_viewer.h"
#include "framework/static_text.h"

namespace fw {

inline constexpr uint16_t fdOKButton = 0x0001, fdOpenButton = 0x0002;

class TFileList : public TListViewer {
 public:
  TFileList(const TRect& bounds, TScrollBar* v);
  std::string getText(int item, int maxLen) override;
  void handleEvent(TEvent& event) override;
  void setEntries(std::vector<FileEntry> e);
  std::vector<FileEntry> entries;
  TInputLine* nameLine = nullptr;  // follows the focused entry
};

class TFileDialog : public TDialog {
 public:
  TFileDialog(std::string_view wildcard, std::string_view title, std::string_view inputLabel,
              uint16_t options, uint8_t histId);
  bool valid(uint16_t command) override;
  void handleEvent(TEvent& event) override;
  size_t dataSize() override { return 0; }
  void getData(void* rec) override;        // std::string*
  void setData(const void* rec) override;  // const std::string*
  // Lists `dir` under `wildcard` again.
  void readDirectory(const std::string& dir, std::string_view wildcard);

  std::string directory;  // disk bytes, absolute
  std::string wildCard;   // code page 866
  std::string chosen;     // the full path once accepted
  TInputLine* fileName;
  TFileList* fileList;
  TStaticText* dirLine;
};

}  // namespace fw
