// A dialog of the resource file for one use: taken from the bundle (or built
// in code when the bundle lacks it), its first control focused, and handed
// back when done with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog.h"
#include "gw/stream.h"

namespace voradex {

class GwScreens;

class ResourceDialog {
 public:
  ResourceDialog(std::string_view key, GwScreens& screens);
  ~ResourceDialog();
  ResourceDialog(const ResourceDialog&) = delete;
  ResourceDialog& operator=(const ResourceDialog&) = delete;

  fw::TDialog* operator->() const { return dialog_; }
  explicit operator bool() const { return dialog_ != nullptr; }
  fw::TDialog* get() const { return dialog_; }

  // Runs the dialog on the desktop.
  uint16_t Exec();
  // The dialog's record as NUL-ended texts in slots of `slots` bytes.
  void SetTexts(const std::vector<std::string>& texts);
  std::vector<std::string> Texts();
  std::vector<std::size_t> slots;

 private:
  gw::TStreamable* obj_;
  fw::TDialog* dialog_ = nullptr;
};

}  // namespace voradex
