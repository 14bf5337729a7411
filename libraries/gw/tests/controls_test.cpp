// The graphic controls as objects: what they keep, what they redraw and how
// they take keys, in a group on the graphics screen (no event loop).
#include <gtest/gtest.h>

#include <memory>

#include "framework/group.h"
#include "gw/bitmap_font.h"
#include "gw/cluster.h"
#include "gw/dialog.h"
#include "gw/event_driver.h"
#include "gw/gauge.h"
#include "gw/icon.h"
#include "gw/input_line.h"
#include "gw/primitives.h"
#include "gw/scroll_bar.h"
#include "gw/scroller.h"
#include "gw/tests/gw_fixture.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace {

using namespace gw;
using fw::TPoint;
using fw::TRect;

class Controls : public gw_test::ViewLayerTest {
 protected:
  std::unique_ptr<TGwDialog> root;
  void SetUp() override {
    ViewLayerTest::SetUp();
    root = std::make_unique<TGwDialog>(TRect(0, 0, 640, 350), "");
    root->state |= fw::sfExposed | fw::sfActive | fw::sfSelected | fw::sfFocused;
  }
  void TearDown() override {
    root.reset();
    ViewLayerTest::TearDown();
  }
  static fw::TEvent Key(uint16_t code) {
    fw::TEvent e;
    e.what = fw::evKeyDown;
    e.keyDown.keyCode = code;
    e.keyDown.charCode = static_cast<uint8_t>(code & 0xFF);
    return e;
  }
};

class CountingGauge : public TGwGauge {
 public:
  using TGwGauge::TGwGauge;
  void draw() override {
    ++draws;
    TGwGauge::draw();
  }
  int draws = 0;
};

TEST_F(Controls, GaugeRedrawsOnlyOnChange) {
  auto* g = new CountingGauge(TRect(10, 10, 110, 30), gfGwBroadcast);
  root->insert(g);
  g->setParams(1, 0, 3);
  int n = g->draws;
  g->setValue(1);
  EXPECT_EQ(g->draws, n);
  g->setRange(10, 5);  // Max raised to Min, Value into the range
  EXPECT_EQ(g->value, 10);
  EXPECT_EQ(g->max, 10);
  fw::message(root.get(), fw::evBroadcast, cmGaugeValue, nullptr);  // InfoWord 0
  EXPECT_EQ(g->value, 10);                                          // held inside 10..10
  auto* p = new TGwPercentGauge(TRect(10, 40, 110, 60));
  root->insert(p);
  p->setParams(1, 0, 3);
  EXPECT_EQ(p->percent, 33);
  p->setParams(5, 5, 5);
  EXPECT_EQ(p->percent, 0);
}

TEST_F(Controls, ScrollBarDisabledWhenTheRangeIsEmpty) {
  auto* b = new TGwScrollBar(TRect(100, 10, 115, 110));
  root->insert(b);
  EXPECT_TRUE(b->isVertical());
  b->setParams(5, 0, 10, 3, 1);
  EXPECT_FALSE(b->state & fw::sfDisabled);
  EXPECT_EQ(b->geometry().pos, 29);
  b->setParams(4, 7, 7, 3, 1);
  EXPECT_TRUE(b->state & fw::sfDisabled);
  EXPECT_EQ(b->value, 7);
  // Keys move it by the framework's steps (the bar is 15 pixels wide).
  b->setParams(5, 0, 10, 3, 1);
  b->state |= fw::sfSelected | fw::sfFocused;
  fw::TEvent down = Key(fw::kbDown);
  b->handleEvent(down);
  EXPECT_EQ(b->value, 6);
  EXPECT_EQ(b->size.x, 15);
}

class CountingButton : public TGwButton {
 public:
  using TGwButton::TGwButton;
  void drawTitle(const TRect& r) override {
    ++titles;
    TGwButton::drawTitle(r);
  }
  int titles = 0;
};

TEST_F(Controls, ButtonFocusRepaintsOnlyTheOutline) {
  auto* a = new CountingButton(TRect(10, 10, 130, 32), "~Д~а", fw::cmOK, fw::bfDefault);
  root->insert(a);
  a->titles = 0;
  a->setState(fw::sfFocused, true);
  a->setState(fw::sfActive, false);
  EXPECT_EQ(a->titles, 0);
  a->setState(fw::sfDisabled, true);
  a->drawView();
  EXPECT_GT(a->titles, 0);
}

TEST_F(Controls, HotLetterTogglesAnUnfocusedCheckBox) {
  auto* c = new TGwCheckBoxes(TRect(10, 10, 160, 62), {"~a~lpha", "~b~eta"});
  auto* other = new TGwButton(TRect(200, 10, 320, 32), "x", fw::cmOK, 0);
  root->insert(c);
  root->insert(other);
  other->select();
  ASSERT_FALSE(c->state & fw::sfFocused);
  fw::TEvent e = Key(fw::getAltCode('b'));
  e.keyDown.charCode = 0;
  c->handleEvent(e);
  EXPECT_EQ(c->value, 2);
  EXPECT_EQ(e.what, fw::evNothing);
  EXPECT_TRUE(c->state & fw::sfFocused);  // the hot letter selected it
  // A plain letter is not a hot key while another control has the focus.
  other->select();
  fw::TEvent plain = Key('a');
  c->handleEvent(plain);
  EXPECT_EQ(c->value, 2);
  // Radio buttons: Up from the first item wraps to the last.
  auto* r = new TGwRadioButtons(TRect(10, 80, 160, 132), {"one", "two", "three"});
  root->insert(r);
  r->select();
  fw::TEvent up = Key(fw::kbUp);
  r->handleEvent(up);
  EXPECT_EQ(r->sel, 2);
  EXPECT_EQ(r->value, 2);
}

TEST_F(Controls, StaticTextSizesItselfToTheMarkup) {
  std::unique_ptr<TGwStaticText> t(TGwStaticText::initAuto("\x03Title\r\rbody text"));
  EXPECT_EQ(t->size, (TPoint{9 * 8, 3 * 14}));
}

TEST_F(Controls, InputLineScrollsByThirdsAndHomeComesBack) {
  auto* l = new TGwInputLine(TRect(10, 10, 110, 28), 60);
  root->insert(l);
  l->select();
  // 100 wide, margins of one "X" with arrows: text area 8..92, a third is 28.
  EXPECT_EQ(l->textRect, TRect(8, 2, 92, 16));
  for (int i = 0; i < 12; ++i) {
    fw::TEvent k = Key('a' + i);
    l->handleEvent(k);
  }
  EXPECT_EQ(l->data, "abcdefghijkl");
  // Each character past the edge scrolls by at most the hidden width: one character.
  EXPECT_EQ(l->firstPos, 2);
  InputMeasure m = l->measure();
  int x = m.offset(l->curPos - l->firstPos);
  EXPECT_GE(x, l->textRect.a.x);
  EXPECT_LT(x, l->textRect.b.x);
  fw::TEvent home = Key(fw::kbHome);
  l->handleEvent(home);
  EXPECT_EQ(l->firstPos, 0);
  EXPECT_EQ(l->curPos, 0);
}

}  // namespace

namespace {

TEST_F(Controls, IconsChooseOneAndKeepTheirRecord) {
  static const uint8_t kMask[] = {8, 0, 2, 0, 0x0F, 0xF0};
  TGwIcon* icons[3];
  for (int i = 0; i < 3; ++i) {
    icons[i] = new TGwIcon(TRect(10 + 20 * i, 10, 18 + 20 * i, 12), kMask, nullptr, nullptr);
    icons[i]->value = static_cast<uint16_t>(i + 1);
    root->insert(icons[i]);
  }
  fw::TEvent click;
  click.what = fw::evMouseDown;
  click.mouse.where = TPoint{31, 11};
  icons[1]->handleEvent(click);
  EXPECT_FALSE(icons[0]->state & fw::sfSelected);
  EXPECT_TRUE(icons[1]->state & fw::sfSelected);
  EXPECT_FALSE(icons[2]->state & fw::sfSelected);
  RegisterGwDialogs();
  TStream s;
  s.put(icons[2]);
  TStream back(s.bytes());
  std::unique_ptr<TStreamable> copy(back.get());
  auto* icon = dynamic_cast<TGwIcon*>(copy.get());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->value, 3);
  EXPECT_EQ(icon->size, (TPoint{8, 2}));
  TStream again;
  again.put(icon);
  EXPECT_EQ(again.bytes(), s.bytes());
}

}  // namespace

namespace {

// Contents up to the limit: colour 1 left of x 60, colour 2 from there.
class Halves : public TGwScroller {
 public:
  Halves(const TRect& r) : TGwScroller(r, nullptr, nullptr) { options |= ofGwPaletteRoot; }
  const fw::TPalette& getPalette() const override {
    static const fw::TPalette p("\x07", 1);
    return p;
  }
  void drawContents(TPoint, const TRect& area) override {
    TPoint org = ScreenOrigin(*this);
    for (int half = 0; half < 2; ++half) {
      TRect r = area;
      r.intersect(half ? TRect(60, 0, limit.x, limit.y) : TRect(0, 0, 60, limit.y));
      if (r.isEmpty()) continue;
      r.move(org.x - delta.x, org.y - delta.y);
      GrBar(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1, static_cast<uint8_t>(1 + half));
    }
  }
};

TEST_F(Controls, ScrollerDrawsTheShiftedContentsAndFillsBeyond) {
  auto* s = new Halves(TRect(200, 100, 300, 150));
  root->insert(s);
  s->setLimit(200, 100);
  s->delta = TPoint{40, 20};  // as its bars would set it
  s->drawView();
  EXPECT_EQ(m.fb.get(210, 110), 1);  // contents (50, 30)
  EXPECT_EQ(m.fb.get(230, 110), 2);  // contents (70, 30)
  // Contents smaller than the view: the rest right of and below them.
  s->delta = TPoint{0, 0};
  s->setLimit(80, 40);
  s->drawView();
  uint8_t bg = static_cast<uint8_t>(s->getColor(1));
  ASSERT_EQ(bg, 7);
  EXPECT_EQ(m.fb.get(270, 110), 2);
  EXPECT_EQ(m.fb.get(290, 110), bg);
  EXPECT_EQ(m.fb.get(210, 145), bg);
}

}  // namespace
