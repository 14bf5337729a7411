// The bundle's file, save and change-directory dialogs as the program loads
// them: each keeps its stored frame (border 2, title 18), shows its scroll
// bar, and draws exactly as the dialog built in code; a directory of 15 or
// more files gives the list a working bar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/scroll_bar.h"
#include "gw/application.h"
#include "gw/bitmap_font.h"
#include "gw/chdir_dialog.h"
#include "gw/dialog.h"
#include "gw/dialog_stream.h"
#include "gw/event_driver.h"
#include "gw/file_dialog.h"
#include "gw/font.h"
#include "gw/frame.h"
#include "gw/icon.h"
#include "gw/menu_stream.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "gw/scroll_bar.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace {

using namespace gw;
using namespace pc::literals;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Loads dialogs from a resource bundle and checks them against the same dialogs made in code, by
// comparing the pixels each leaves in an emulated frame buffer. SetUp prepares the machine, view
// layer, registered types, bundle and system font, then a 640 by 350 root dialog that serves as
// the drawing surface. Each test takes a dialog from load, finds its scroll bar with bar, and may
// pass it to drawn for a picture. TearDown undoes this roughly in reverse.
class StoredStandardDialogs : public ::testing::Test {
 protected:
  pc::Machine m{"gw"};
  std::unique_ptr<TGwResourceFile> file;
  std::unique_ptr<TGwDialog> root;
  fs::path dir, before;

  // The current directory becomes one made for this process, so the file lists shown by the
  // dialogs depend only on what a test puts there.
  void SetUp() override {
    before = fs::current_path();
    dir = fs::temp_directory_path() / ("gw-stored-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    pc::set_machine(&m);
    SetDisplayCodeForTests(0x1A, 8);
    SetMousePresentForTests(0);
    InitViewLayer(13);
    RegisterGwTypes();
    std::ifstream f(GW_BUNDLE_FILE, std::ios::binary);
    file = std::make_unique<TGwResourceFile>(TStream(Bytes(std::istreambuf_iterator<char>(f), {})));
    SysFont = dynamic_cast<TGwFont*>(file->load("SYSFONT"));
    ASSERT_NE(SysFont, nullptr);
    root = std::make_unique<TGwDialog>(fw::TRect(0, 0, 640, 350), "");
    // The root is inserted into no owner that could grant these states, so they are set by hand
    // before dialogs are inserted into it.
    root->state |= fw::sfExposed | fw::sfActive | fw::sfSelected | fw::sfFocused;
  }
  void TearDown() override {
    // The root goes first, while the font and the view layer it was built on still exist.
    root.reset();
    delete SysFont;
    SysFont = nullptr;
    DoneViewLayer();
    SetMousePresentForTests(-1);
    pc::set_machine(nullptr);
    // The process leaves the temporary directory before removing it.
    fs::current_path(before);
    fs::remove_all(dir);
  }
  // Gives the caller ownership of the dialog, or null. Only a successful cast releases the loaded
  // object; when it is of another type, p still owns it and deletes it on return.
  std::unique_ptr<TGwDialog> load(const char* key) {
    std::unique_ptr<TStreamable> p(file->load(key));
    auto* d = dynamic_cast<TGwDialog*>(p.get());
    if (d) p.release();
    return std::unique_ptr<TGwDialog>(d);
  }
  // Clears the frame buffer first, so pixels of an earlier dialog can't count as a difference. The
  // dialog is removed again afterwards because the caller, not the root, owns it.
  std::vector<uint8_t> drawn(TGwDialog& d) {
    std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
    root->insert(&d);
    d.drawView();
    std::vector<uint8_t> px = m.fb.pixels;
    root->remove(&d);
    return px;
  }
  // Returns the last scroll bar visited, or null when the dialog has none.
  static TGwScrollBar* bar(TGwDialog& d) {
    TGwScrollBar* b = nullptr;
    d.forEachInserted([&](fw::TView* v) {
      if (auto* s = dynamic_cast<TGwScrollBar*>(v)) b = s;
    });
    return b;
  }
};

TEST_F(StoredStandardDialogs, KeepTheirFrameShowTheirBarAndDrawAsBuilt) {
  struct Case {
    const char* key;
    std::function<TGwDialog*()> built;
  } cases[] = {
      {"FileLoadDialog",
       [] { return TGwFileDialog::create("Загрузка модели"_cp, "~З~агрузить"_cp, "*.MDL", 1102); }},
      {"FileStoreAsDialog",
       [] {
         auto* d = TGwFileDialog::create("Сохранение модели"_cp, "~С~охранить"_cp, "*.MDL", 1102);
         d->growTo(280, 224);
         return d;
       }},
      {"FileChangeDirDialog", [] { return TGwChDirDialog::create(1105); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TGwDialog> d = load(c.key);
    ASSERT_NE(d, nullptr) << c.key;
    auto* frame = dynamic_cast<TGwFrame*>(d->frame);
    ASSERT_NE(frame, nullptr) << c.key;
    EXPECT_EQ(frame->borderWidth, 2) << c.key;
    EXPECT_EQ(frame->titleHeight, 18) << c.key;
    EXPECT_EQ(frame->size, d->size) << c.key;
    TGwScrollBar* b = bar(*d);
    ASSERT_NE(b, nullptr) << c.key;
    EXPECT_TRUE(b->state & fw::sfVisible) << c.key;

    std::unique_ptr<TGwDialog> code(c.built());
    // Pixels are compared by their place on the screen, so both dialogs must stand at the same
    // origin.
    code->moveTo(d->origin.x, d->origin.y);
    // What the name line shows depends on when the directory was read.
    if (auto* fd = dynamic_cast<TGwFileDialog*>(d.get())) {
      auto* cd = dynamic_cast<TGwFileDialog*>(code.get());
      ASSERT_TRUE(cd && fd->fileName && cd->fileName);
      cd->fileName->data = fd->fileName->data;
      cd->fileName->selectAll(false);
      fd->fileName->selectAll(false);
    }
    const std::vector<uint8_t> got = drawn(*d), want = drawn(*code);
    // The box starts inside out, so the first differing pixel sets all four edges.
    int differ = 0, x0 = 640, y0 = 350, x1 = -1, y1 = -1;
    for (size_t i = 0; i < want.size(); ++i)
      if (want[i] != got[i]) {
        ++differ;
        // Rows are 640 pixels long: index 1290 is x 10, y 2.
        const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    EXPECT_EQ(differ, 0) << c.key << " differs in (" << x0 << "," << y0 << ")-(" << x1 << "," << y1
                         << ")";
  }
}

TEST_F(StoredStandardDialogs, FifteenFilesGiveTheListAWorkingBar) {
  // Sixteen files, m0 to m15, and the parent entry make 17 items. Their indexes run from 0 to 16,
  // hence the bar's maximum of 16.
  for (int i = 0; i < 16; ++i) std::ofstream(dir / ("m" + std::to_string(i) + ".mdl")) << "x";
  std::unique_ptr<TGwDialog> d = load("FileLoadDialog");
  ASSERT_NE(d, nullptr);
  auto* fd = dynamic_cast<TGwFileDialog*>(d.get());
  ASSERT_TRUE(fd && fd->fileList);
  EXPECT_EQ(fd->fileList->range, 17);  // and ".."
  TGwScrollBar* b = bar(*d);
  ASSERT_EQ(fd->fileList->vScrollBar, b);
  EXPECT_TRUE(b->state & fw::sfVisible);
  EXPECT_FALSE(b->state & fw::sfDisabled);
  EXPECT_EQ(b->maxVal, 16);
}

}  // namespace
