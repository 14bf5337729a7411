// The initial-data dialogs: the main one with the counts, the method and a
// button per part of the task, and the value dialog that pages through the
// conditions. Both keep their data in the task records, not in themselves.
#pragma once

#include <cstdint>

#include "framework/framework.h"
#include "init_layout.h"

namespace kvordesk {

class TInitDlg : public fw::TDialog {
 public:
  TInitDlg(const fw::TRect& bounds, std::string_view title);
  void handleEvent(fw::TEvent& event) override;
  void inputUsl();
  void inputKrit();
  void inputAlt();
  void inputVer();
  void inputLpr();
  void inputZnach();
  void taskNew();
  void onOk();
  int16_t testOnInput();
};

class TInitAltDlg : public fw::TDialog {
 public:
  TInitAltDlg(const fw::TRect& bounds, std::string_view title);
  void handleEvent(fw::TEvent& event) override;
  void inputNextZnach();
  void inputPrevZnach();
};

// A dialog of type D holding the layout's controls, in the layout's order.
template <class D>
D* buildDialog(const DialogLayout& layout);

}  // namespace kvordesk
