// TFileEditor: an editor bound to a file. It reads the file as bytes when it
// is made (the name found whatever its case), saves through the machine's
// replacing save, asks before Save As replaces another file, and asks before
// a modified text is closed or the program quits.
#pragma once

#include <string>

#include "framework/editor.h"

namespace fw {

class TFileEditor : public TEditor {
 public:
  // An empty name is an untitled text; a name that does not exist yet is a
  // new, empty text that will be saved there.
  TFileEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind,
              const std::string& fileName);
  bool loadFile();
  bool save();
  bool saveAs();
  bool saveFile();
  bool valid(uint16_t command) override;
  void handleEvent(TEvent& event) override;
  void updateCommands() override;
  void setState(uint16_t aState, bool enable) override;

  std::string fileName;
  bool loadFailed = false;
};

}  // namespace fw
