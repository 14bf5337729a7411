// The program on its resource bundle as a user sees it: windows dragged by
// the title bar, boxes over dialogs, icons, menus, keys typed as a dialog
// closes, the title font and mouse cursors bound at start, the desktop's
// shading. Each run's snapshot is read back as pixels and held against the
// geometry of the layer.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/frame.h"
#include "gw/application.h"
#include "gw/bgi_driver.h"
#include "gw/dialog.h"
#include "gw/event_driver.h"
#include "gw/file_dialog.h"
#include "gw/font.h"
#include "gw/image.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "testing/script_run.h"
#include "testing/snapshot_pixels.h"
#include "voradex/app_background.h"
#include "voradex/app_model_app.h"

namespace voradex {
namespace {

using namespace pc::literals;
using testing_support::DecodeSnapshot;
using testing_support::SnapshotPixels;

// What the running program's bindings answered, seen from inside the run.
struct Bound {
  bool frameFont = false, handOnList = false, handOnButton = false, stickOnLine = false;
} gBound;

int BundleMain() {
  gw::RegisterGwTypes();
  auto resources = gw::TGwResourceFile::open(GW_BUNDLE_FILE);
  gw::ResourceFile = resources.get();
  std::unique_ptr<gw::TStreamable> driver(gw::LoadResource("BGIDRIVER70"));
  int graphDriver = 3, graphMode = 1;  // EGA 640 x 350, as the program starts
  gw::InitGraphics(graphDriver, graphMode, "");
  {
    TModelApp app("");
    gw::TStreamable* res = gw::GetResource("FileLoadDialog");
    if (auto* d = dynamic_cast<gw::TGwFileDialog*>(res)) {
      gBound.frameFont = gw::GetViewFont(d->frame) != gw::SysFont;
      gw::TGwCursor* hand = gw::GetViewCursor(d->fileList);
      gBound.handOnList = hand && hand != gw::DefaultCursor;
      gBound.stickOnLine = gw::GetViewCursor(d->fileName) != gw::DefaultCursor &&
                           gw::GetViewCursor(d->fileName) != hand;
      d->forEachInserted([&](fw::TView* v) {
        if (dynamic_cast<gw::TGwButton*>(v)) gBound.handOnButton = gw::GetViewCursor(v) == hand;
      });
      gw::ReleaseResource(res);
    }
    app.run();
    app.shutDown();
  }
  driver.reset();
  gw::DoneGraphics();
  gw::ResourceFile = nullptr;
  return 0;
}

testing_support::RunResult RunProgram(std::string_view script) {
  const char* snaps = std::getenv("VORADEX_SNAPS");
  return testing_support::run_script("voradex", &BundleMain, script,
                                     {pc::kDefaultVirtualStart, snaps ? snaps : ""});
}

SnapshotPixels Pixels(const testing_support::RunResult& r, const char* name) {
  SnapshotPixels p = DecodeSnapshot(r.snap(name).png);
  EXPECT_EQ(p.width, 640) << name << r.err << r.script_error;
  return p;
}

// Pixels of `a` in `r` that differ from those of `b` moved by (dx, dy),
// leaving out the boxes where the mouse cursor may be drawn.
int Differing(const SnapshotPixels& a, fw::TRect r, const SnapshotPixels& b, int dx, int dy,
              std::vector<fw::TRect> skip) {
  int n = 0;
  for (int y = r.a.y; y < r.b.y; ++y)
    for (int x = r.a.x; x < r.b.x; ++x) {
      bool skipped = false;
      for (const auto& s : skip) skipped = skipped || s.contains({x, y});
      if (!skipped && a.at(x, y) != b.at(x - dx, y - dy)) ++n;
    }
  return n;
}

fw::TRect Around(int x, int y) { return fw::TRect(x - 24, y - 24, x + 24, y + 32); }

// The load dialog lies at (180, 65)-(460, 285).
const fw::TRect kLoadDialog(180, 65, 460, 285);

TEST(Views, ATitleBarDragMovesTheWindowWholeOntoAByte) {
  auto r = RunProgram(
      "snap:desk F3 wait:50 snap:before mousedown:320,76 mousemove:336,86 mouseup:336,86 "
      "wait:50 snap:after");
  auto desk = Pixels(r, "desk"), before = Pixels(r, "before"), after = Pixels(r, "after");
  // 16 pixels right and 10 down: the left edge goes onto a multiple of 8
  // (196 rounds to 200).
  fw::TRect moved = kLoadDialog;
  moved.move(20, 10);
  const std::vector<fw::TRect> mouse = {Around(320, 76), Around(336, 86), Around(319, 174),
                                        Around(335, 184)};
  // The caret of the file name line blinks: its row is left out.
  std::vector<fw::TRect> skip = mouse;
  skip.emplace_back(moved.a.x, 120, moved.b.x, 140);
  EXPECT_EQ(Differing(after, moved, before, 20, 10, skip), 0);
  // What it uncovered is the desktop again.
  EXPECT_EQ(Differing(after, fw::TRect(180, 65, 200, 285), desk, 0, 0, mouse), 0);
  EXPECT_EQ(Differing(after, fw::TRect(180, 65, 460, 75), desk, 0, 0, mouse), 0);
}

TEST(Views, ABoxInFrontIsNeverPaintedOverFromBehind) {
  // The file list below redraws while the box is up: not one of its pixels
  // may land in the box's white interior left of the icon.
  auto r = RunProgram(R"(F3 wait:50 Ctrl-Y "a b" Enter wait:50 snap:box)");
  auto box = Pixels(r, "box");
  fw::TRect clear(209, 127, 222, 200);
  EXPECT_EQ(box.count(15, clear.a.x, clear.a.y, clear.b.x, clear.b.y),
            (clear.b.x - clear.a.x) * (clear.b.y - clear.a.y));
}

TEST(Views, AnIconsTransparentCornersShowTheBoxBehindIt) {
  auto r = RunProgram("wait:50 Alt-X wait:50 snap:query");
  auto q = Pixels(r, "query");
  // The query icon's 32 x 32 cell starts at (172, 146); its corners are clear.
  for (auto [x, y] : {std::pair{172, 146}, {201, 146}, {172, 175}, {201, 175}})
    EXPECT_EQ(q.count(15, x, y, x + 3, y + 3), 9) << x << "," << y;
  EXPECT_GT(q.count(11, 172, 146, 204, 178), 400);  // the cyan disc itself
}

TEST(Views, APressOutsideEveryMenuItemEndsTheMenu) {
  struct Case {
    const char* script;
    int status;
  } cases[] = {
      {"wait:100 click:450,5 Esc Alt-X Enter", 0},
      {"wait:100 click:450,5 Alt-X Enter", 0},
      {"F10 wait:50 click:450,5 Alt-X Enter", 0},
      {"click:40,5 wait:50 click:600,5 Alt-X Enter", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RunProgram(c.script).status, c.status) << c.script;
}

TEST(Views, AKeyTypedAsADialogOrMenuClosesIsKept) {
  auto reference = RunProgram("F10 wait:50 snap:menu");
  for (const char* script :
       {"F3 wait:100 Esc F10 wait:50 snap:menu", "F10 wait:100 Esc F10 wait:50 snap:menu",
        "Alt-X wait:100 Esc F10 wait:50 snap:menu"}) {
    auto r = RunProgram(script);
    EXPECT_EQ(Differing(Pixels(r, "menu"), fw::TRect(0, 0, 640, 350), Pixels(reference, "menu"), 0,
                        0, {}),
              0)
        << script;
  }
}

TEST(Views, PressingTheFocusedFileNamesItInTheLine) {
  char dir[] = "/tmp/gvXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  for (const char* name : {"/A.MDL", "/B.MDL"})
    std::fclose(std::fopen((dir + std::string(name)).c_str(), "w"));
  std::string dos = "C:\\TMP\\" + std::string(dir + 5) + "\\*.MDL";
  // Listed, the line holds the first name; typed over, then the same
  // (focused) entry pressed: the line takes the name again.
  auto r = RunProgram("F3 wait:50 Ctrl-Y \"" + dos +
                      "\" Enter wait:20 snap:listed click:300,118 Ctrl-Y \"zz\" "
                      "click:215,156 wait:20 snap:pressed");
  std::filesystem::remove_all(dir);
  EXPECT_EQ(
      Differing(Pixels(r, "pressed"), fw::TRect(200, 110, 431, 128), Pixels(r, "listed"), 0, 0, {}),
      0);
}

// The white pixels of (x1, y1)-(x2, y2), cut to the columns and rows they use.
std::vector<std::string> Ink(const SnapshotPixels& p, int x1, int y1, int x2, int y2) {
  int l = x2, r = x1 - 1;
  std::vector<std::string> rows;
  for (int y = y1; y < y2; ++y) {
    std::string s;
    for (int x = x1; x < x2; ++x) {
      bool on = p.at(x, y) == 15;
      s += on ? '#' : '.';
      if (on) l = std::min(l, x), r = std::max(r, x);
    }
    if (s.find('#') != std::string::npos) rows.push_back(s);
  }
  for (auto& s : rows) s = r < l ? "" : s.substr(static_cast<size_t>(l - x1), r - l + 1);
  return rows;
}

// The title drawn alone in `font`, its white pixels as Ink gives them.
std::vector<std::string> Drawn(const gw::TGwFont& font, std::string_view title) {
  pc::Machine m{"ink"};
  pc::set_machine(&m);
  gw::SetDisplayCodeForTests(0x1A, 8);
  gw::InitGraphPrimitives();
  gw::GrSetMode(3);
  font.outText(8, 8, title, 0, 15);
  pc::Framebuffer fb = m.fb;
  pc::set_machine(nullptr);
  SnapshotPixels p;
  p.width = fb.width;
  p.height = fb.height;
  for (uint8_t c : fb.pixels) p.index.push_back(c);
  return Ink(p, 0, 0, 320, 40);
}

TEST(Views, TitlesTakeTheWindowFontAndTheCursorsFollowTheViews) {
  gBound = {};
  gw::SetMousePresentForTests(1);
  auto r = RunProgram(
      "F3 wait:50 snap:load mousemove:260,160 wait:20 snap:list mousemove:300,118 wait:20 "
      "snap:line");
  gw::SetMousePresentForTests(-1);
  EXPECT_TRUE(gBound.frameFont);
  EXPECT_TRUE(gBound.handOnList);
  EXPECT_TRUE(gBound.handOnButton);
  EXPECT_TRUE(gBound.stickOnLine);
  auto resources = gw::TGwResourceFile::open(GW_BUNDLE_FILE);
  std::unique_ptr<gw::TStreamable> winsys(resources->load("WINSYS"));
  std::unique_ptr<gw::TStreamable> sys(resources->load("SYSFONT"));
  ASSERT_TRUE(winsys && sys);
  // The title bar's text area, right of the close box.
  auto title = Ink(Pixels(r, "load"), 200, 67, 458, 83);
  EXPECT_EQ(title, Drawn(dynamic_cast<gw::TGwFont&>(*winsys), "Загрузка модели"_cp));
  EXPECT_NE(title, Drawn(dynamic_cast<gw::TGwFont&>(*sys), "Загрузка модели"_cp));
  // With a mouse, the hand is drawn over the file list and the stick over
  // the name line, each with its hot spot at the mouse.
  auto check = [&](const char* snap, const char* key, int mx, int my) {
    std::unique_ptr<gw::TStreamable> p(resources->load(key));
    auto* c = dynamic_cast<gw::TGwCursor*>(p.get());
    ASSERT_NE(c, nullptr) << key;
    auto shot = Pixels(r, snap), load = Pixels(r, "load");
    const uint8_t* shape = c->mask ? c->mask : c->glyph;
    int w = shape[0] | shape[1] << 8, h = shape[2] | shape[3] << 8, bytes = (w + 7) / 8;
    auto bit = [&](const uint8_t* b, int x, int y) {
      return b && (b[4 + y * bytes + x / 8] & (0x80 >> (x % 8))) != 0;
    };
    int checked = 0, right = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool body = c->mask ? !bit(c->mask, x, y) : bit(c->glyph, x, y);
        if (!body) continue;
        // A mask's body is painted black; the glyph is XORed in white, over
        // the body or, without a mask, over what the view shows there.
        int sx = mx - c->origin.x + x, sy = my - c->origin.y + y;
        int under = c->mask ? 0 : load.at(sx, sy);
        int want = bit(c->glyph, x, y) ? under ^ 15 : under;
        ++checked;
        right += shot.at(sx, sy) == want;
      }
    EXPECT_GT(checked, 20) << key;
    EXPECT_EQ(right, checked) << key;
  };
  check("list", "CR_HAND", 260, 160);
  check("line", "CR_STICK", 300, 118);
}

TEST(Views, EachBandOfTheDesktopShowsItsOwnDensity) {
  auto r = RunProgram("snap:desk");
  auto desk = Pixels(r, "desk");
  const int top = 16, height = 350 - 32, h = BackgroundBandHeight(height);
  int previous = -1;
  for (int k = 0; (k + 1) * h <= height; ++k) {
    auto pattern = DitherPattern(k);
    int expected = 0;
    for (int row = 0; row < h; ++row) expected += std::popcount(pattern[row % 8]);
    // 32 pattern widths at the left, well away from the mouse.
    int blue = desk.count(1, 0, top + k * h, 256, top + (k + 1) * h);
    EXPECT_EQ(blue, expected * 32) << "band " << k;
    EXPECT_GE(blue, previous) << "band " << k;
    previous = blue;
  }
}

}  // namespace
}  // namespace voradex
