// A stored dialog read back draws exactly as the dialog built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gw/bitmap_font.h"
#include "gw/chdir_dialog.h"
#include "gw/dialog.h"
#include "gw/dialog_stream.h"
#include "gw/event_driver.h"
#include "gw/file_dialog.h"
#include "gw/icon.h"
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

class StoredDialogDraw : public gw_test::ViewLayerTest {
 protected:
  // Common owner view for both drawings, so that the built and the loaded dialog are drawn under
  // the same conditions.
  std::unique_ptr<TGwDialog> root;
  void SetUp() override {
    ViewLayerTest::SetUp();
    RegisterGwDialogs();
    RegisterGwViews();
    root = std::make_unique<TGwDialog>(TRect(0, 0, 640, 350), "");
    // The root is not inserted into any other view here, so the states it would gain there are set
    // by hand.
    root->state |= fw::sfExposed | fw::sfActive | fw::sfSelected | fw::sfFocused;
  }
  void TearDown() override {
    // The root goes before the base fixture is torn down, so that it does not outlive the setup it
    // was made in.
    root.reset();
    ViewLayerTest::TearDown();
  }
  std::vector<uint8_t> drawn(TGwDialog* d) {
    // Cleared first, so that nothing of the previous dialog is left in the copied pixels.
    std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
    root->insert(d);
    d->drawView();
    std::vector<uint8_t> px = m.fb.pixels;
    // The dialogs belong to the unique_ptrs in check; the root must not keep a view that is
    // deleted there.
    root->remove(d);
    return px;
  }
  // Takes ownership of the built dialog. Both dialogs stay alive until the pixels and data sizes
  // are compared.
  void check(const char* what, TGwDialog* built) {
    std::unique_ptr<TGwDialog> a(built);
    TStream s;
    PutView(s, a.get());
    s.seek(0);
    std::unique_ptr<TStreamable> p(s.get());
    auto* b = dynamic_cast<TGwDialog*>(p.get());
    ASSERT_NE(b, nullptr) << what;
    std::vector<uint8_t> want = drawn(a.get()), got = drawn(b);
    int differ = 0;
    for (size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
    EXPECT_EQ(differ, 0) << what;
    // Two blank screens would also be equal, so a minimum of painted pixels is required. The first
    // dialog alone covers 380 × 180 = 68400 pixels.
    EXPECT_GT(std::count_if(want.begin(), want.end(), [](uint8_t c) { return c != 0; }), 20000)
        << what;
    EXPECT_EQ(b->dataSize(), a->dataSize()) << what;
  }
};

TEST_F(StoredDialogDraw, AsBuilt) {
  auto* d = new TGwDialog(TRect(20, 20, 400, 200), "Параметры"_cp);
  auto* line = new TGwInputLine(TRect(200, 30, 250, 52), 2);
  line->data = "12";
  d->insert(line);
  d->insert(TGwLabel::create(TRect(20, 34, 21, 35), "~Ч~исло"_cp, line));
  d->insert(new TGwStaticText(TRect(20, 60, 300, 90), "\x03" + std::string("Текст"_cp)));
  d->insert(new TGwButton(TRect(20, 100, 140, 122), "~С~оздать"_cp, fw::cmOK, fw::bfDefault));
  // Called after the inserts, because it chooses among the controls already in the dialog.
  d->selectNext(false);
  check("dialog", d);
  check("file dialog", TGwFileDialog::create("Загрузка"_cp, "~З~агрузить"_cp, "*.MDL", 1102));
  check("change-directory dialog", TGwChDirDialog::create(1105));
}

}  // namespace
