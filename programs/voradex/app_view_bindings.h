// The program's fonts and mouse cursors bound to the layer's view types at
// start: the window-title font of the frames, the hand over buttons and
// lists, the text cursor over file-name lines. Each binding is made only when
// the resource file holds its item; the objects belong to this holder.
#pragma once

#include <memory>
#include <vector>

#include "gw/view_services.h"

namespace gw {
class TStreamable;
}

namespace voradex {

class ViewBindings {
 public:
  ViewBindings();
  ~ViewBindings();
  ViewBindings(const ViewBindings&) = delete;
  ViewBindings& operator=(const ViewBindings&) = delete;

 private:
  void bindFont(const char* key, const std::type_info& type);
  void bindCursor(const char* key, std::initializer_list<const std::type_info*> types);

  gw::TGwBindRec& record();

  std::vector<std::unique_ptr<gw::TStreamable>> objects_;
  int used_ = 0;
};

}  // namespace voradex
