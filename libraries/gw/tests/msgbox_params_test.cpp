// A message box whose text is filled from a parameter record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gw/bitmap_font.h"
#include "gw/dialog.h"
#include "gw/msgbox.h"
#include "gw/tests/gw_fixture.h"
#include "gw/view_services.h"
#include "pc/video.h"

namespace {

using namespace gw;

class MessageBoxParams : public gw_test::GwTest {
 protected:
  // The fixture owns the font while SysFont holds a bare pointer to it, so TearDown clears SysFont
  // before this member is destroyed.
  std::unique_ptr<TGwBitmapFont> font{TGwBitmapFont::create(pc::rom_font(14), 14)};
  void SetUp() override {
    GwTest::SetUp();
    SysFont = font.get();
  }
  void TearDown() override {
    SysFont = nullptr;
    GwTest::TearDown();
  }
};

TEST_F(MessageBoxParams, TheTextIsFilledBeforeTheBoxIsSized) {
  const fw::FormatArg params[] = {"DATA.MDL", 3};
  std::unique_ptr<TGwDialog> d(
      BuildMessageDialog(fw::TRect(), "%s: %d", params, mfInformation | mfGwContinue));
  ASSERT_NE(d, nullptr);
  const TGwStaticText* text = nullptr;
  d->forEachInserted([&](fw::TView* v) {
    if (auto* t = dynamic_cast<TGwStaticText*>(v)) text = t;
  });
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "DATA.MDL: 3");
  // Sizing from the unfilled template would measure the six characters of "%s: %d" rather than the
  // eleven of "DATA.MDL: 3", so this width shows that the parameters went in first.
  EXPECT_EQ(text->size.x, StrWidth("DATA.MDL: 3", SysFont));
}

}  // namespace
