// The change-directory dialog: the directory in an input line, the tree
// from the drive root down to it with its subdirectories (or the drives),
// and buttons to change to the chosen one (the default while the tree has
// the focus), to go back to the current directory, and OK, which makes the
// typed directory the current one.
#pragma once

#include <string>
#include <vector>

#include "gw/dialog.h"
#include "gw/dir_tree.h"
#include "gw/input_line.h"
#include "gw/list_box.h"

namespace gw {

inline constexpr uint16_t cmChangeDir = 804, cmRevert = 805;

class TGwDirListBox : public TGwListBox {
 public:
  using TGwListBox::TGwListBox;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  bool isSelected(int item) override { return item == cur; }
  void newDirectory(const std::string& aDir);

  std::string dir;
  int cur = 0;
  std::vector<TDirEntry> entries;
};

class TGwChDirDialog : public TGwDialog {
 public:
  using TGwDialog::TGwDialog;
  // The stored layout: 270 x 260, the line, the tree with its bar, the
  // history button, OK "~С~менить", the hidden "~П~ерейти" and Cancel.
  static TGwChDirDialog* create(uint16_t helpCtx = 1105);
  size_t dataSize() override { return 0; }
  void getData(void*) override {}
  void setData(const void*) override {}
  void handleEvent(fw::TEvent& event) override;
  bool valid(uint16_t command) override;
  // Shows the current directory (after loading).
  void setUpDialog();

  TGwInputLine* dirInput = nullptr;
  TGwDirListBox* dirList = nullptr;
  TGwButton* okButton = nullptr;
  TGwButton* chDirButton = nullptr;

 private:
  void show(std::string d);
};

}  // namespace gw
