// The standard file dialog of the graphic layer: a file-name line, a sorted
// list of the files matching a wildcard and the subdirectories, an optional
// information pane, and buttons; the chosen path is its data. Typing a
// wildcard lists again, a directory enters it, a file name ends the dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gw/cluster.h"
#include "gw/dialog.h"
#include "gw/input_line.h"
#include "gw/list_box.h"
#include "pc/dos_view.h"

namespace gw {

inline constexpr uint16_t cmFileOpen = 800, cmFileReplace = 801, cmFileClear = 802,
                          cmFileInit = 803, cmFileFocused = 806, cmGwFileInfo = 808;

class TGwFileInputLine : public TGwInputLine {
 public:
  // Listens to the list's cmFileFocused broadcasts.
  TGwFileInputLine(const fw::TRect& bounds, int aMaxLen) : TGwInputLine(bounds, aMaxLen) {
    eventMask |= fw::evBroadcast;
  }
  void handleEvent(fw::TEvent& event) override;
};

class TGwFileList : public TGwSortedListBox {
 public:
  using TGwSortedListBox::TGwSortedListBox;
  size_t dataSize() override { return 0; }
  void getData(void*) override {}
  void setData(const void*) override;
  void focusItem(int item) override;
  void handleEvent(fw::TEvent& event) override;
  int searchIndex(const std::string& key) override;
  void readDirectory(const std::string& wildCard);

  std::vector<pc::dos::TSearchRec> entries;
};

class TGwFileInfoPane : public fw::TView {
 public:
  explicit TGwFileInfoPane(const fw::TRect& bounds);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  pc::dos::TSearchRec s;
};

class TGwFileDialog : public TGwDialog {
 public:
  TGwFileDialog(const fw::TRect& bounds, std::string_view title);
  // The layout of the stored load and save dialogs: 280 x 220, a name line,
  // the list with its bar, the history button, OK (`okTitle`) and Cancel.
  static TGwFileDialog* create(std::string_view title, std::string_view okTitle,
                               std::string_view wildCard, uint16_t helpCtx, uint8_t historyId = 2);

  // The data: the path, zero-terminated, at most 127 characters.
  size_t dataSize() override { return 128; }
  void getData(void* rec) override;
  void setData(const void* rec) override;
  void handleEvent(fw::TEvent& event) override;
  bool valid(uint16_t command) override;
  std::string getFileName();
  // Reads the current directory with the wildcard (as after loading).
  void readCurrentDirectory();

  TGwFileInputLine* fileName = nullptr;
  TGwFileList* fileList = nullptr;
  std::string wildCard;
  std::string directory;  // ends with "\"

 private:
  bool checkDirectory(const std::string& dir);
};

// The file dialog with an information command (808) showing the focused entry.
class TGwFileInfoDialog : public TGwFileDialog {
 public:
  using TGwFileDialog::TGwFileDialog;
  void handleEvent(fw::TEvent& event) override;
  virtual void showFileInfo(const pc::dos::TSearchRec& s);
};

// Radio buttons choosing the file type: each item is a description, ";" and
// an extension. Moving to an item puts "*." and its extension into the name
// line and has the dialog read the list again.
class TGwFileTypeButtons : public TGwRadioButtons {
 public:
  using TGwRadioButtons::TGwRadioButtons;
  void drawItem(const fw::TRect& r, int item, bool pressed) override;
  void movedTo(int item) override;
};

}  // namespace gw
