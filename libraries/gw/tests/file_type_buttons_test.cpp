// The file-type buttons of a file dialog: an item shows its description only,
// and moving to it puts its wildcard into the name line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gw/bitmap_font.h"
#include "gw/cluster.h"
#include "gw/event_driver.h"
#include "gw/file_dialog.h"
#include "gw/primitives.h"
#include "gw/tests/gw_fixture.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace {

using namespace gw;
using namespace pc::literals;
using fw::TRect;

std::string S(std::string_view v) { return std::string(v); }

class FileTypeButtons : public gw_test::ViewLayerTest {
 protected:
  std::vector<uint8_t> drawn(fw::TView& v) {
    std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
    v.drawView();
    return m.fb.pixels;
  }
};

TEST_F(FileTypeButtons, ShowTheDescriptionAndPutTheWildcardInTheLine) {
  std::unique_ptr<TGwFileDialog> d(
      TGwFileDialog::create("Файлы"_cp, "~О~ткрыть"_cp, "*.MDL", 1102));
  d->state |= fw::sfExposed | fw::sfActive;
  const TRect r(20, 210, 260, 250);
  // Two sets that differ only in their extensions draw alike.
  auto* other = new TGwFileTypeButtons(r, {S("~М~одели;XYZ"_cp), S("~Т~ексты;QRS"_cp)});
  d->insert(other);
  const std::vector<uint8_t> otherDrawn = drawn(*other);
  d->remove(other);
  fw::destroy(other);
  auto* types = new TGwFileTypeButtons(r, {S("~М~одели;MDL"_cp), S("~Т~ексты;TXT"_cp)});
  d->insert(types);
  EXPECT_EQ(drawn(*types), otherDrawn);
  EXPECT_EQ(types->strings[1], S("~Т~ексты;TXT"_cp));  // kept whole after drawing

  types->movedTo(1);
  EXPECT_EQ(types->value, 1);
  EXPECT_EQ(d->fileName->data, "*.TXT");
}

}  // namespace
