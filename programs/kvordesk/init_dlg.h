// The initial-data dialogs: the main one with the counts, the method and a
// button per part of the task, and the value dialog that pages through the
// conditions. Both keep their data in the task records, not in themselves.
#pragma once

#include <cstdint>

#include "framework/framework.h"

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
  // The dialog for n criteria and m alternatives, made from its layout.
  static TInitAltDlg* build(int n, int m);
  void handleEvent(fw::TEvent& event) override;
  void inputNextZnach();
  void inputPrevZnach();

 private:
  void showStep();
  fw::TStaticText* conditionName = nullptr;  // beside the heading: "U" and Step + 1
};

}  // namespace kvordesk
