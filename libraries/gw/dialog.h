// The graphic dialog and its simplest controls: buttons with a 3D face whose
// focus changes repaint only the outline, static texts with lines, alignment
// and font switches, labels that light up with their control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/format_str.h"
#include "framework/label.h"
#include "framework/static_text.h"
#include "gw/text_markup.h"

namespace gw {

class TGwFont;
class TGwImage;

class TGwDialog : public fw::TDialog {
 public:
  using fw::TDialog::TDialog;
  const fw::TPalette& getPalette() const override;
};

class TGwButton : public fw::TButton {
 public:
  using fw::TButton::TButton;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const fw::TPalette& getPalette() const override;
  void press() override;
  virtual void drawTitle(const fw::TRect& r);
  virtual void drawState(bool down);

  bool changing = false;
};

class TGwStaticText : public fw::TStaticText {
 public:
  using fw::TStaticText::TStaticText;
  // Sized to the text (the widest line, the sum of the line heights).
  static TGwStaticText* initAuto(std::string_view text);
  void draw() override;
  const fw::TPalette& getPalette() const override;
  // The metrics of the fonts the markup names, for this view.
  FontLookup fontLookup() const;
};

// A static text whose %-specifiers are filled from the dialog's data: its
// record is `paramCount` parameter entries.
class TGwParamText : public TGwStaticText {
 public:
  TGwParamText(const fw::TRect& bounds, std::string_view text, int aParamCount);
  size_t dataSize() override;
  void setData(const void* rec) override;
  std::string getText() const override;

  int paramCount;
  // The dialog's record, which may lie at any byte: read by copying.
  const void* paramList = nullptr;
};

// A button showing an image (owned) in place of a title.
class TGwImageButton : public TGwButton {
 public:
  TGwImageButton(const fw::TRect& bounds, TGwImage* aImage, uint16_t command, uint8_t flags);
  ~TGwImageButton() override;
  TGwImageButton(const TGwImageButton&) = delete;
  TGwImageButton& operator=(const TGwImageButton&) = delete;
  void drawTitle(const fw::TRect& r) override;

  TGwImage* image;
};

class TGwLabel : public fw::TLabel {
 public:
  // As high as the view font and as wide as the title; null when the font
  // has no height.
  static TGwLabel* create(const fw::TRect& bounds, std::string_view text, fw::TView* link);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const fw::TPalette& getPalette() const override;

 protected:
  using fw::TLabel::TLabel;
};

// The font of a resource key taken shared ("" or an absent key: null).
TGwFont* SharedFont(const std::string& key);

}  // namespace gw
