// The start-up bindings of fonts and cursors to view types, and their release.
#include "app_view_bindings.h"

#include "framework/view.h"
#include "gw/chdir_dialog.h"
#include "gw/dialog.h"
#include "gw/file_dialog.h"
#include "gw/font.h"
#include "gw/frame.h"
#include "gw/image.h"
#include "gw/input_line.h"
#include "gw/list_box.h"
#include "gw/resource_file.h"

namespace voradex {

namespace {
// The layer keeps binding records linked for the whole process: they are
// static, and a later run (tests start the program again) reuses them.
gw::TGwBindRec gRecords[8];
}  // namespace

gw::TGwBindRec& ViewBindings::record() {
  gw::TGwBindRec& r = gRecords[used_++];
  r.view = nullptr;
  return r;
}

ViewBindings::ViewBindings() {
  bindFont("FONT8X14", typeid(fw::TView));
  bindFont("WINSYS", typeid(gw::TGwFrame));
  bindCursor("CR_HAND", {&typeid(gw::TGwButton), &typeid(gw::TGwFileList),
                         &typeid(gw::TGwDirListBox), &gw::TGwHistoryViewerType()});
  bindCursor("CR_STICK", {&typeid(gw::TGwInputLine), &typeid(gw::TGwFileInputLine)});
}

ViewBindings::~ViewBindings() {
  // No view may find a font or cursor of ours once they are gone; a cursor
  // clears its own records as it goes.
  for (int i = 0; i < used_; ++i) gRecords[i].obj = nullptr;
  objects_.clear();
}

void ViewBindings::bindFont(const char* key, const std::type_info& type) {
  std::unique_ptr<gw::TStreamable> p(gw::LoadResource(key));
  auto* font = dynamic_cast<gw::TGwFont*>(p.get());
  if (!font) return;
  gw::TGwBindRec& r = record();
  r.type = &type;
  r.obj = font;
  gw::RegisterViewFont(r);
  objects_.push_back(std::move(p));
}

void ViewBindings::bindCursor(const char* key, std::initializer_list<const std::type_info*> types) {
  std::unique_ptr<gw::TStreamable> p(gw::LoadResource(key));
  auto* cursor = dynamic_cast<gw::TGwCursor*>(p.get());
  if (!cursor) return;
  for (const std::type_info* t : types) {
    gw::TGwBindRec& r = record();
    r.type = t;
    r.obj = cursor;
    gw::RegisterViewCursor(r);
  }
  objects_.push_back(std::move(p));
}

}  // namespace voradex
