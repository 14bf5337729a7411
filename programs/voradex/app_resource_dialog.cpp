// ResourceDialog.
#include "app_resource_dialog.h"

#include "app_gw_screens.h"
#include "dialog_record.h"
#include "framework/desktop.h"
#include "framework/program.h"
#include "gw/resource_file.h"

namespace voradex {

ResourceDialog::ResourceDialog(std::string_view key, GwScreens& screens)
    : obj_(gw::GetResource(key)) {
  dialog_ = dynamic_cast<fw::TDialog*>(obj_);
  if (!obj_) dialog_ = screens.Fallback(key);
  // The cached dialog would keep the focus of its last use.
  if (!dialog_) return;
  fw::TView* control = nullptr;
  dialog_->forEachInserted([&](fw::TView* v) {
    if (!control && (v->options & fw::ofSelectable)) control = v;
  });
  if (control) control->select();
}

ResourceDialog::~ResourceDialog() {
  // Left by the program ending inside it, the dialog is still the desktop's
  // subview; the resource file owns it.
  if (dialog_ && dialog_->owner) dialog_->owner->remove(dialog_);
  gw::ReleaseResource(obj_);
}

uint16_t ResourceDialog::Exec() { return fw::TProgram::deskTop->execView(dialog_); }

void ResourceDialog::SetTexts(const std::vector<std::string>& texts) {
  std::vector<char> rec = PackTexts(dialog_->dataSize(), slots, texts);
  dialog_->setData(rec.data());
}

std::vector<std::string> ResourceDialog::Texts() {
  std::vector<char> rec(dialog_->dataSize() + 1, 0);
  dialog_->getData(rec.data());
  return UnpackTexts(rec, slots);
}

}  // namespace voradex
