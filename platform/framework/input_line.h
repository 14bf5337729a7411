// TInputLine: a one-line text field of at most maxLen characters (its data
// is maxLen + 1 bytes, zero-terminated), scrolled sideways with arrow marks
// when the text is wider than the view, with a selection and insert or
// overwrite typing.
#pragma once

#include <string>

#include "framework/view.h"

namespace fw {

class TInputLine : public TView {
 public:
  // `aMaxLen` is the size of the data field: up to aMaxLen - 1 characters.
  TInputLine(const TRect& bounds, int aMaxLen);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const TPalette& getPalette() const override;
  size_t dataSize() override;
  void getData(void* rec) override;
  void setData(const void* rec) override;
  void selectAll(bool enable);

  std::string data;
  int maxLen;
  int curPos = 0, firstPos = 0, selStart = 0, selEnd = 0;
  static bool overwrite;  // typing replaces instead of inserting (Ins toggles)

 private:
  void deleteSelect();
  void adjust();
  int anchor = -1;
};

}  // namespace fw
