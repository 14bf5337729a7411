// The view layer: redirected routines, clipped drawing, colours, bindings,
// the caret, the graphic mouse cursor, images and cursors.
#include "gw/view_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/group.h"
#include "framework/program.h"
#include "framework/routines.h"
#include "framework/window.h"
#include "gw/application.h"
#include "gw/bitmap_font.h"
#include "gw/event_driver.h"
#include "gw/frame.h"
#include "gw/image.h"
#include "gw/patcher.h"
#include "gw/primitives.h"
#include "gw/view_services.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "testing/script_run.h"

int gw_demo_main();

namespace {

using namespace gw;
using fw::TPoint;
using fw::TRect;

// A view that counts its draws and paints its extent in its colour.
class Paint : public fw::TView {
 public:
  Paint(const TRect& r, uint8_t c) : fw::TView(r), colour(c) { options |= ofGwClipSiblings; }
  void draw() override {
    ++draws;
    FillViewRect(getExtent(), colour, *this);
  }
  uint8_t colour;
  int draws = 0;
};

class Layer : public ::testing::Test {
 protected:
  pc::Machine m{"gw"};
  std::unique_ptr<fw::TGroup> root;
  void SetUp() override {
    pc::set_machine(&m);
    SetDisplayCodeForTests(0x1A, 8);
    SetMousePresentForTests(0);
    InitViewLayer(13);
    ASSERT_EQ(GrGetMode(), 3);
    SysFont = TGwBitmapFont::create(pc::rom_font(14), 14);
    root = std::make_unique<fw::TGroup>(TRect(0, 0, 640, 350));
    root->state |= fw::sfExposed;
  }
  void TearDown() override {
    root.reset();
    delete SysFont;
    SysFont = nullptr;
    DoneViewLayer();
    SetMousePresentForTests(-1);
    ClearBindingsForTests();
    pc::set_machine(nullptr);
  }
  int px(int x, int y) const { return m.fb.get(x, y); }
};

TEST_F(Layer, StartModesAndShutdownRestore) {
  DoneViewLayer();
  EXPECT_EQ(m.video_mode(), 3);
  EXPECT_EQ(fw::routines().viewDraw, fw::defaultRoutines().viewDraw);
  struct Case {
    uint8_t bl, amode;
    int bios;
  } cases[] = {{8, 10, 0x12}, {4, 13, 0x10}, {8, 99, 0x12}, {4, 10, 0x10}, {8, 12, 0x0E}};
  for (const auto& c : cases) {
    pc::set_video_mode(m, 3);
    SetDisplayCodeForTests(0x1A, c.bl);
    InitViewLayer(c.amode);
    EXPECT_EQ(m.video_mode(), c.bios) << int(c.amode);
    DoneViewLayer();
  }
  // A known mode already on stays with start mode 10.
  pc::set_video_mode(m, 0x10);
  SetDisplayCodeForTests(0x1A, 8);
  InitViewLayer(10);
  EXPECT_EQ(m.video_mode(), 0x10);
}

TEST_F(Layer, FatalStartsLeaveNothingRedirected) {
  DoneViewLayer();
  struct Case {
    int version;
    uint8_t bl;
    int status;
    const char* line;
  } cases[] = {{fw::kViewRoutinesVersion + 1, 8, 221, "Fatal: Version of VIEWS module mismatch !"},
               {fw::kViewRoutinesVersion, 2, 222, "Fatal: Unknown graphic adapter mode !"}};
  for (const auto& c : cases) {
    pc::set_video_mode(m, 3);
    SetExpectedRoutinesVersionForTests(c.version);
    SetDisplayCodeForTests(0x1A, c.bl);
    testing::internal::CaptureStdout();
    int status = -1;
    try {
      InitViewLayer(10);
    } catch (const pc::ProgramExit& e) {
      status = e.status;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(c.line) + "\n");
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Patches(), nullptr);
    EXPECT_EQ(fw::routines().viewDraw, fw::defaultRoutines().viewDraw);
  }
  SetExpectedRoutinesVersionForTests(fw::kViewRoutinesVersion);
  SetDisplayCodeForTests(0x1A, 8);
  InitViewLayer(13);
}

TEST_F(Layer, ClippedDrawingNeverTouchesCoveredParts) {
  auto* back = new Paint(TRect(10, 10, 110, 60), 2);
  auto* front = new Paint(TRect(40, 20, 70, 40), 4);
  root->insert(back);
  root->insert(front);
  std::vector<TRect> pieces;
  DrawClipped(
      back->getExtent(), [&](const TRect& p) { pieces.push_back(p); }, *back);
  long area = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    area += long(pieces[i].b.x - pieces[i].a.x) * (pieces[i].b.y - pieces[i].a.y);
    TRect f = front->getBounds();
    f.intersect(pieces[i]);
    EXPECT_TRUE(f.isEmpty());
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      TRect o = pieces[i];
      o.intersect(pieces[j]);
      EXPECT_TRUE(o.isEmpty());
    }
  }
  EXPECT_EQ(area, 100 * 50 - 30 * 20);
  // Redrawing the back view leaves the front one alone.
  back->drawView();
  EXPECT_EQ(px(50, 30), 4);
  EXPECT_EQ(px(20, 30), 2);
  // Moving the front view repairs what it uncovered from the views beneath.
  front->moveTo(200, 100);
  EXPECT_EQ(px(50, 30), 2);
  EXPECT_EQ(px(210, 110), 4);
}

TEST_F(Layer, ShowDrawsOnceAndOverlaysLast) {
  auto* a = new Paint(TRect(0, 0, 50, 50), 1);
  auto* b = new Paint(TRect(20, 20, 70, 70), 5);
  root->insert(a);
  a->hide();
  root->insert(b);
  a->draws = b->draws = 0;
  a->show();
  EXPECT_EQ(a->draws, 1);
  // An overlay view is drawn after its siblings, over them.
  b->state |= sfGwOverlay;
  auto* c = new Paint(TRect(30, 30, 80, 80), 6);
  root->insertBefore(c, root->last);
  root->drawView();
  EXPECT_EQ(px(35, 35), 5);
}

TEST_F(Layer, ColoursBindingsAndLines) {
  // A dialog-like window of palette 2 is a palette root: its entries are final.
  auto* w = new fw::TWindow(TRect(8, 8, 208, 108), "W", 1);
  w->palette = fw::wpGrayWindow;
  root->insert(w);
  EXPECT_EQ(w->frame->getColor(7) & 0xFF, 6);  // frame entry 7 -> window 20 -> brown
  auto* img = BuiltInImage(imSmallDown);
  EXPECT_EQ(img->getColor(0x0102), 0x000F);  // entry 2 is 0Fh, entry 1 is 00h
  EXPECT_EQ(img->getColor(3) & 0xFF, fw::TView::errorAttr);
  // Bindings: the latest wins, by exact type or by the view itself.
  auto* f2 = TGwBitmapFont::create(pc::rom_font(16), 16);
  auto* f3 = TGwBitmapFont::create(pc::rom_font(8), 8);
  static TGwBindRec byType, byView, again;
  byType = {&typeid(fw::TWindow), nullptr, f2, nullptr};
  byView = {nullptr, w, f3, nullptr};
  EXPECT_TRUE(RegisterViewFont(byType));
  EXPECT_FALSE(RegisterViewFont(byType));
  EXPECT_EQ(GetViewFont(w), f2);
  EXPECT_EQ(GetViewFont(w->frame), SysFont);
  EXPECT_TRUE(RegisterViewFont(byView));
  EXPECT_EQ(GetViewFont(w), f3);
  again = {&typeid(fw::TWindow), nullptr, f2, nullptr};
  RegisterViewFont(again);
  EXPECT_EQ(GetViewFont(w), f2);
  ClearBindingsForTests();
  delete f2;
  delete f3;
  // Negative lengths end at the exclusive corner.
  auto* p = new Paint(TRect(300, 200, 340, 240), 0);
  root->insert(p);
  DrawViewHLine(10, 5, -4, 9, *p);
  for (int x = 300; x < 320; ++x) EXPECT_EQ(px(x, 204), (x >= 306 && x <= 309) ? 9 : 0) << x;
  DrawViewVLine(10, 5, -4, 11, *p);
  for (int y = 200; y < 210; ++y)
    EXPECT_EQ(px(309, y), (y >= 201 && y <= 204) ? 11 : y == 204 ? 9 : 0);
}

TEST_F(Layer, HotKeyTextPiecesAreAdjacent) {
  auto* p = new Paint(TRect(0, 0, 200, 20), 0);
  root->insert(p);
  WriteViewCTextAt(0, 0, "~A~B", 0, 0x0E0F, 0x0E0F, *p);
  int a = 0, b = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) a += px(x, y) == 14;
    for (int x = 8; x < 16; ++x) b += px(x, y) == 15;
  }
  EXPECT_GT(a, 10);  // "A" in the hot-key colour
  EXPECT_GT(b, 10);  // "B" right after it in the normal colour
  for (int y = 0; y < 14; ++y)
    for (int x = 16; x < 24; ++x) EXPECT_EQ(px(x, y), 0);
}

TEST_F(Layer, CaretBlinksAndLeavesNoTrace) {
  std::vector<uint8_t> before = m.fb.pixels;
  PlaceCaret({100, 100}, false);
  m.clock.make_virtual(0);
  int toggles = 0;
  bool was = CaretShown();
  for (int t = 0; t < 55 * 20; t += 5) {
    m.clock.advance(5);
    CaretTick();
    if (CaretShown() != was) {
      ++toggles;
      was = CaretShown();
    }
  }
  // 20 ticks at one toggle every 5 ticks.
  EXPECT_GE(toggles, 3);
  EXPECT_LE(toggles, 5);
  HideCaret();
  EXPECT_EQ(m.fb.pixels, before);
}

TEST_F(Layer, TheFrontWindowMovesByACopyAndIsDrawnOnceWhenShown) {
  root->state |= fw::sfFocused | fw::sfSelected | fw::sfActive;
  auto* desk = new Paint(TRect(0, 0, 640, 350), 1);
  root->insert(desk);
  auto* w = new fw::TWindow(TRect(16, 16, 216, 116), "W", 1);
  auto* inside = new Paint(TRect(40, 40, 80, 70), 4);
  w->insert(inside);
  root->insert(w);
  ASSERT_TRUE(w->state & fw::sfFocused);
  std::vector<uint8_t> before(m.fb.pixels);
  inside->draws = desk->draws = 0;
  w->moveTo(32, 24);
  // Only the strips with nothing to copy are drawn: the subview well inside
  // is not drawn again, yet every pixel of the window moved with it.
  EXPECT_EQ(inside->draws, 0);
  int moved = 0;
  for (int y = 16; y < 116; ++y)
    for (int x = 16; x < 216; ++x) moved += px(x + 16, y + 8) == before[y * 640 + x];
  EXPECT_EQ(moved, 200 * 100);
  // What it uncovered is the desktop's again, not a trace of the window.
  EXPECT_EQ(px(20, 20), 1);
  EXPECT_EQ(px(100, 18), 1);
  w->hide();
  EXPECT_EQ(px(100, 60), 1);
  inside->draws = 0;
  w->show();
  EXPECT_EQ(inside->draws, 1);
  EXPECT_EQ(px(32 + 50, 24 + 50), 4);
}

TEST_F(Layer, KeyboardMoveLandsOnBytes) {
  auto* w = new fw::TWindow(TRect(16, 16, 216, 116), "W", 1);
  root->insert(w);
  EXPECT_TRUE(w->dragMode & dmGwByteAlign);
  w->moveTo(21, 16);
  EXPECT_EQ(w->origin.x, 24);
  w->moveTo(27, 16);
  EXPECT_EQ(w->origin.x, 24);
  TPoint mn, mx;
  w->sizeLimits(mn, mx);
  EXPECT_EQ(mn.x, 2 * (4 + 18));
  EXPECT_EQ(mn.y, 2 * (4 + 18) - 18);
  w->flags = 0;
  w->title.clear();
  w->sizeLimits(mn, mx);
  EXPECT_EQ(mn.x, 2 * 4 + 2);
  EXPECT_EQ(mn.y, 2 * 4 + 1);
}

TEST_F(Layer, GraphicCursorBracketAndBuffer) {
  DoneViewLayer();
  SetMousePresentForTests(1);
  InitViewLayer(13);
  auto* hand = new TGwCursor(2, 0, Bitmap{16, 0, 24, 0}, Bitmap{});
  std::vector<uint8_t> mask(4 + 2 * 24, 0xFF);
  mask[0] = 16;
  mask[1] = 0;
  mask[2] = 24;
  mask[3] = 0;
  std::vector<uint8_t> glyph = {8, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::unique_ptr<TGwCursor> h(new TGwCursor(2, 0, mask, glyph));
  delete hand;
  EXPECT_EQ(h->size, (TPoint{16, 24}));
  std::vector<uint8_t> stickGlyph(4 + 16, 0x40);
  stickGlyph[0] = 8;
  stickGlyph[1] = 0;
  stickGlyph[2] = 16;
  stickGlyph[3] = 0;
  std::unique_ptr<TGwCursor> stick(new TGwCursor(2, 8, nullptr, stickGlyph.data()));
  MouseWhere = {100, 100};
  SetMouseCursor(ArrowCursor());
  EXPECT_EQ(CursorBufferSize(), 517);
  EXPECT_EQ(px(101, 101), 15);  // the arrow's glyph is drawn
  SetMouseCursor(h.get());
  EXPECT_EQ(CursorBufferSize(), 1034);
  SetMouseCursor(stick.get());
  EXPECT_EQ(CursorBufferSize(), 517);
  SetMouseCursor(ArrowCursor());
  // A drawing away from the cursor leaves it; one over it hides and restores it.
  auto* p = new Paint(TRect(0, 0, 640, 350), 3);
  p->state |= fw::sfExposed;
  root->insert(p);
  FillViewRect(TRect(300, 300, 310, 310), 3, *p);
  EXPECT_EQ(px(101, 101), 15);
  FillViewRect(TRect(90, 90, 130, 130), 2, *p);
  EXPECT_EQ(px(101, 101), 15);
  EXPECT_EQ(px(120, 120), 2);
  // Moving within a bracket draws the cursor once, at the new place.
  BeginDraw(TRect(0, 0, 10, 10));
  MouseHandler(true, {200, 200});
  EXPECT_NE(px(201, 201), 15);
  EndDraw();
  EXPECT_EQ(px(201, 201), 15);
  EXPECT_EQ(px(101, 101), 2);
  // Null brings the driver's pointer back and draws nothing of ours.
  SetMouseCursor(nullptr);
  EXPECT_NE(px(201, 201), 15);
  // Disposing the current cursor hands the driver the default one.
  SetMouseCursor(stick.get());
  stick.reset();
  EXPECT_EQ(GetMouseCursor(), ArrowCursor());
  DoneViewLayer();
  SetMousePresentForTests(0);
  InitViewLayer(13);
}

TEST_F(Layer, TimerIntervalsAndTones) {
  struct Case {
    uint16_t ms, ticks;
  } cases[] = {{0, 0}, {26, 0}, {27, 1}, {82, 2}, {200, 4}, {1000, 18}};
  for (const auto& c : cases) {
    StartTimerTicks(nullptr, c.ms);
    EXPECT_EQ(TimerInterval(), c.ticks) << c.ms;
  }
  StopTimerTicks();
  struct Quiet : pc::FrontEnd {
    void wait_input(pc::Machine&, int) override {}
    void poll_input(pc::Machine&) override {}
    void delay(pc::Machine&, int) override {}
    void finish(pc::Machine&, int) override {}
  } quiet;
  m.set_front_end(&quiet);
  SpeakerOn(880);
  SpeakerOff();
  ASSERT_GE(m.speaker.log.size(), 2u);
  EXPECT_EQ(m.speaker.log[m.speaker.log.size() - 2].hz, 880);
  EXPECT_EQ(m.speaker.log.back().hz, 0);
  m.set_front_end(nullptr);
}

TEST_F(Layer, BuiltInImagesAndImageRecords) {
  auto* p = new Paint(TRect(0, 0, 100, 100), 7);
  root->insert(p);
  p->drawView();
  DrawViewImage(10, 10, BuiltInImage(imSmallDown), *p);
  // Mask 01 83 C7 EF: rows of 7, 5, 3 and 1 pixels in colour 0.
  const char* rows[] = {"0000000", ".00000.", "..000..", "...0..."};
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(px(10 + x, 10 + r) == 0, rows[r][x] == '0') << r << x;
  // Stored records: view fields, presence words and the parts.
  RegisterGwViews();
  std::vector<uint8_t> mask(4 + 2 * 24, 0xAA), glyph(4 + 2 * 24, 0x55);
  mask[0] = glyph[0] = 16;
  mask[2] = glyph[2] = 24;
  mask[1] = mask[3] = glyph[1] = glyph[3] = 0;
  TGwCursor hand(2, 0, mask, glyph);
  TStream s;
  s.put(&hand);
  EXPECT_EQ(s.bytes().size(), 140u);
  s.seek(0);
  std::unique_ptr<TStreamable> back(s.get());
  auto* c = dynamic_cast<TGwCursor*>(back.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->origin, (TPoint{2, 0}));
  TStream again;
  again.put(c);
  EXPECT_EQ(again.bytes(), s.bytes());
  std::vector<uint8_t> stick(4 + 16, 0x18);
  stick[0] = 8;
  stick[1] = 0;
  stick[2] = 16;
  stick[3] = 0;
  TGwCursor st(2, 8, nullptr, stick.data());
  TStream s2;
  s2.put(&st);
  EXPECT_EQ(s2.bytes().size(), 56u);
}

TEST(GwDemo, DesktopWithWindowAndDialog) {
  auto r = testing_support::run_script("gw_demo", &gw_demo_main, "snap:desktop\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(r.snap("desktop").png.empty());
}

}  // namespace
