// Every registered view type of the layer on a stream: a write, a read and a
// second write give the same bytes; damaged records give nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gw/application.h"
#include "gw/bitmap_font.h"
#include "gw/chdir_dialog.h"
#include "gw/cluster.h"
#include "gw/dialog.h"
#include "gw/dialog_stream.h"
#include "gw/event_driver.h"
#include "gw/file_dialog.h"
#include "gw/frame.h"
#include "gw/gauge.h"
#include "gw/icon.h"
#include "gw/image.h"
#include "gw/input_line.h"
#include "gw/list_box.h"
#include "gw/list_viewer.h"
#include "gw/menus.h"
#include "gw/primitives.h"
#include "gw/scroll_bar.h"
#include "gw/scroller.h"
#include "gw/status_line.h"
#include "gw/tests/gw_fixture.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "gw/window.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace {

using namespace gw;
using namespace pc::literals;
using fw::TRect;
using Bytes = std::vector<uint8_t>;

// Makes an owning string of a code page literal, for the lists and menu items that hold
// std::string.
std::string S(std::string_view v) { return std::string(v); }

// Used by both the image button and the icon; the state test looks for byte 4, 0x0F, after
// reading.
const uint8_t kMask[] = {8, 0, 2, 0, 0x0F, 0xF0};

// Supplies an empty drawContents so that a scroller can be made without any content. It keeps the
// inherited stream type, so the state test looks for a TGwScroller in the dialog read back, not
// for this class.
class PlainScroller : public TGwScroller {
 public:
  using TGwScroller::TGwScroller;
  void drawContents(fw::TPoint, const TRect&) override {}
};

// Stands in for a cluster with no marking or pressing behaviour of its own. Like PlainScroller it
// adds no stored data and no stream type.
class TwoWayCluster : public TGwCluster {
 public:
  using TGwCluster::TGwCluster;
  bool mark(int) override { return false; }
  void press(int) override {}
};

class StreamTypes : public gw_test::ViewLayerTest {
 protected:
  void SetUp() override {
    ViewLayerTest::SetUp();
    // Reading needs the loaders of the types, so they are registered before any test body runs.
    RegisterGwTypes();
  }
  static Bytes put(const fw::TView& v) {
    TStream s;
    PutView(s, &v);
    return s.bytes();
  }
  // The type word leads the record, low byte first: 1010 is stored as F2 03.
  static uint16_t idOf(const Bytes& b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }

  // A dialog holding one of each control, with references between them.
  static TGwDialog* everyControl() {
    // The order of insertion matters: TheControlsComeBackWithTheirState finds the controls by
    // index, with the frame at 0, the input line at 1 and the scroller at 20. A control added in
    // between shifts those indexes and the expected count of 22.
    auto* d = new TGwDialog(TRect(10, 10, 630, 340), "Все"_cp);
    auto* line = new TGwInputLine(TRect(10, 30, 200, 48), 20);
    line->data = "abc";
    d->insert(line);
    d->insert(TGwLabel::create(TRect(10, 22, 11, 23), "~И~мя"_cp, line));
    d->insert(new TGwHistory(TRect(200, 30, 215, 50), line, 3));
    d->insert(new TGwListHistory(TRect(220, 30, 235, 50), line, 4,
                                 std::vector<std::string>{S("один"_cp), S("два"_cp)}));
    // One bar serves the list box, the list viewer and the scroller, so the record holds several
    // references to the same subview.
    auto* bar = new TGwScrollBar(TRect(200, 60, 217, 140), sbGwVertical, 17);
    d->insert(bar);
    auto* list = new TGwListBox(TRect(10, 60, 200, 144), 1, bar);
    list->newList({"a", "b", "c"});
    d->insert(list);
    // The null scroll bar covers a reference to nothing.
    auto* sorted = new TGwSortedListBox(TRect(230, 60, 400, 144), 2, nullptr);
    sorted->newList({"x", "y"});
    d->insert(sorted);
    auto* viewer = new TGwListViewer(TRect(410, 60, 600, 144), 1, nullptr, bar);
    viewer->setRange(5);
    d->insert(viewer);
    auto* radio = new TGwRadioButtons(TRect(10, 150, 150, 200),
                                      std::vector<std::string>{S("~О~дин"_cp), S("~Д~ва"_cp)});
    radio->value = 1;
    radio->sel = 1;
    d->insert(radio);
    auto* check = new TGwCheckBoxes(TRect(160, 150, 300, 200),
                                    std::vector<std::string>{S("~А~"_cp), S("~Б~"_cp)});
    check->value = 3;
    d->insert(check);
    d->insert(new TwoWayCluster(TRect(310, 150, 450, 200), std::vector<std::string>{"p"}));
    d->insert(new TGwFileTypeButtons(TRect(460, 150, 600, 200),
                                     std::vector<std::string>{S("Модели;MDL"_cp), S("Все;*"_cp)}));
    d->insert(new TGwParamText(TRect(10, 210, 200, 230), "%d из %s"_cp, 2));
    d->insert(new TGwStaticText(TRect(210, 210, 400, 230), "\x03" + S("Текст"_cp)));
    // The picture is not inserted into the dialog itself; it reaches the stream as part of the
    // image button.
    auto* picture = new TGwImage(TRect(0, 0, 8, 2), nullptr, nullptr, nullptr);
    picture->mask = kMask;
    d->insert(new TGwImageButton(TRect(410, 210, 440, 240), picture, fw::cmOK, fw::bfNormal));
    d->insert(new TGwButton(TRect(450, 210, 570, 232), "~Д~а"_cp, fw::cmYes, fw::bfDefault));
    auto* icon = new TGwIcon(TRect(580, 210, 588, 212), kMask, nullptr, nullptr);
    icon->value = 7;
    d->insert(icon);
    auto* gauge = new TGwPercentGauge(TRect(10, 240, 200, 256));
    gauge->setParams(3, 0, 10);
    d->insert(gauge);
    // A bare view covers the base type, with nothing added to the common view record.
    d->insert(new fw::TView(TRect(210, 240, 220, 250)));
    auto* scroller = new PlainScroller(TRect(230, 240, 400, 300), nullptr, bar);
    scroller->setLimit(40, 30);
    d->insert(scroller);
    d->insert(new TGwFileInfoPane(TRect(410, 240, 600, 280)));
    d->selectNext(false);
    return d;
  }
};

TEST_F(StreamTypes, EveryTypeWritesReadsAndWritesTheSameBytes) {
  // The views are made by functions, so each is built only when its turn comes and is freed before
  // the next. The expected id also catches a view that is written under another type's number.
  struct Case {
    const char* what;
    uint16_t id;
    std::function<fw::TView*()> make;
  } cases[] = {
      {"dialog of every control", 1010, [] { return everyControl(); }},
      {"window", 1008,
       [] {
         auto* w = new TGwWindow(TRect(0, 0, 300, 200), "Окно"_cp, 3);
         w->insert(new TGwScrollBar(TRect(280, 20, 295, 180)));
         return w;
       }},
      {"file dialog", 1063,
       [] { return TGwFileDialog::create("Загрузка"_cp, "~З~агрузить"_cp, "*.MDL", 1102); }},
      {"file dialog with information", 1067,
       [] {
         auto* d = new TGwFileInfoDialog(TRect(0, 0, 280, 220), "Файлы"_cp);
         d->wildCard = "*.TXT";
         return d;
       }},
      {"change-directory dialog", 1066, [] { return TGwChDirDialog::create(1105); }},
      {"menu bar", 1040,
       [] {
         // The menu nests a submenu in a submenu and has a separator line, so reading must follow
         // the recursion and items without a command.
         return new TGwMenuBar(
             TRect(0, 0, 640, 16),
             fw::TMenu{
                 fw::subMenu(S("~Ф~айл"_cp), 0x2100,
                             {fw::item(S("~О~ткрыть"_cp), 100, 0x3D00, 7, "F3"), fw::newLine(),
                              fw::subMenu(S("~Е~щё"_cp), 0, {fw::item("A", 101)})})});
       }},
      {"menu box", 1041,
       [] {
         return new TGwMenuBox(
             TRect(0, 0, 640, 350),
             fw::TMenu{fw::item(S("~О~дин"_cp), 1), fw::item(S("~Д~ва"_cp), 2, 0, 0, "F2")},
             nullptr);
       }},
      {"status line", 1042,
       [] {
         fw::TStatusDef def;
         def.min = 0;
         def.max = 100;
         def.items.push_back({std::string("~F1~ Помощь"_cp), 0x3B00, 101});
         // An item without text covers the absent string, as opposed to an empty one.
         def.items.push_back({std::nullopt, 0x2D00, 1});
         return new TGwStatusLine(TRect(0, 334, 640, 350), {def});
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<fw::TView> v(c.make());
    const Bytes first = put(*v);
    // The type word and the 22 bytes after it, the same sizes that DamagedRecordsAreRefused uses
    // to find its offsets.
    ASSERT_GE(first.size(), 24u) << c.what;
    EXPECT_EQ(idOf(first), c.id) << c.what;
    TStream in(first);
    std::unique_ptr<TStreamable> back(in.get());
    ASSERT_NE(back, nullptr) << c.what;
    // The reader must consume exactly what was written. A byte too few or too many would make the
    // next object in a longer stream start at the wrong place.
    EXPECT_EQ(in.getPos(), first.size()) << c.what;
    // The stream returns a TStreamable, so the view side has to be found by a dynamic cast before
    // it can be written again.
    auto* view = dynamic_cast<fw::TView*>(back.get());
    ASSERT_NE(view, nullptr) << c.what;
    const Bytes second = put(*view);
    // Finds the first byte that differs. If one record is only the beginning of the other, the
    // search stops at the shorter length and the message prints -1 for the one that ended.
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    EXPECT_EQ(second.size(), first.size()) << c.what;
    EXPECT_EQ(at, first.size()) << c.what << ": first difference "
                                << (at < first.size() ? int(first[at]) : -1) << " "
                                << (at < second.size() ? int(second[at]) : -1);
  }
}

TEST_F(StreamTypes, TheControlsComeBackWithTheirState) {
  std::unique_ptr<TGwDialog> d(everyControl());
  TStream in(put(*d));
  std::unique_ptr<TStreamable> p(in.get());
  auto* back = dynamic_cast<TGwDialog*>(p.get());
  ASSERT_NE(back, nullptr);
  // The frame is a subview as well as a member of the dialog, so the member has to be connected
  // again after reading.
  ASSERT_NE(dynamic_cast<TGwFrame*>(back->frame), nullptr);
  std::vector<fw::TView*> subs;
  // Collects the subviews in the order they were inserted, which the indexes below rely on.
  back->forEachInserted([&](fw::TView* v) { subs.push_back(v); });
  ASSERT_EQ(subs.size(), 22u);  // the frame and 21 controls
  auto* line = dynamic_cast<TGwInputLine*>(subs[1]);
  auto* history = dynamic_cast<TGwListHistory*>(subs[4]);
  auto* bar = dynamic_cast<TGwScrollBar*>(subs[5]);
  auto* list = dynamic_cast<TGwListBox*>(subs[6]);
  auto* radio = dynamic_cast<TGwRadioButtons*>(subs[9]);
  auto* param = dynamic_cast<TGwParamText*>(subs[13]);
  auto* image = dynamic_cast<TGwImageButton*>(subs[15]);
  auto* scroller = dynamic_cast<TGwScroller*>(subs[20]);
  // One check for all the casts, made fatal because the lines below dereference them.
  ASSERT_TRUE(line && history && bar && list && radio && param && image && scroller);
  // Compared with the line found in the dialog read back, not with the original: a restored link
  // must lead to the new copy. The scroll bar checks below work the same way.
  EXPECT_EQ(history->link, line);
  EXPECT_EQ(history->list, (std::vector<std::string>{S("один"_cp), S("два"_cp)}));
  EXPECT_EQ(list->vScrollBar, bar);
  EXPECT_EQ(list->list, (std::vector<std::string>{"a", "b", "c"}));
  // The range is not set in everyControl for this list; it follows from the three strings.
  EXPECT_EQ(list->range, 3);
  EXPECT_EQ(radio->value, 1);
  EXPECT_EQ(param->paramCount, 2);
  ASSERT_NE(image->image, nullptr);
  EXPECT_EQ(image->image->mask[4], 0x0F);
  EXPECT_EQ(scroller->vScrollBar, bar);
  EXPECT_EQ(scroller->limit, fw::TPoint(40, 30));
  // The parameter text fills its specifiers from the dialog's data.
  const std::string five(S("пяти"_cp));
  // The string is a named variable because the argument holds only its character pointer, which
  // must stay valid until getText has run.
  const fw::FormatArg args[] = {3, five.c_str()};
  param->setData(args);
  EXPECT_EQ(param->getText(), "3 из пяти"_cp);
}

TEST_F(StreamTypes, DamagedRecordsAreRefused) {
  std::unique_ptr<TGwDialog> d(everyControl());
  const Bytes good = put(*d);
  // Every cut of the record.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    TStream s(Bytes(good.begin(), good.begin() + static_cast<long>(cut)));
    EXPECT_EQ(s.get(), nullptr) << "cut at " << cut;
  }
  // Patches at the start of the dialog's record: its subview count, then
  // the type of its first subview (the frame), then the frame reference.
  const size_t count = 2 + 22 + 1 + 8 + 4 + 1 + d->title.size();
  // The count takes two bytes. With the title's three bytes it lies at 38 + 3 = 41, so the first
  // type is at 43. A change to the fields stored before it moves both offsets.
  const size_t firstType = count + 2;
  // Each patch changes the low byte of the count or type, or a single byte elsewhere. The count 26
  // exceeds the 22 stored subviews, and 0x75 as a high byte makes the word at offset 6 at least
  // 0x7500 = 29952.
  struct Patch {
    const char* what;
    size_t at;
    uint8_t value;
  } patches[] = {
      {"more subviews than stored", count, 26},
      {"a subview of an unknown type", firstType, 0x55},
      {"a null subview", firstType, 0},
      {"a subview that is no view (a font)", firstType, 51},
      {"a view larger than a screen", 2 + 4 + 1, 0x75},
      {"a frame reference to a button", good.size() - 2, 2},
  };
  for (const Patch& p : patches) {
    // Patched on a fresh copy, so that the damages do not add up.
    Bytes b = good;
    b[p.at] = p.value;
    // A type is two bytes, so its high byte is set as well: 51 + 4 × 256 = 1075 for the font, and
    // zero for the other two, giving 85 and 0.
    if (p.at == firstType) b[p.at + 1] = p.value == 51 ? 4 : 0;
    TStream s(b);
    // Held in a unique_ptr, so that an object returned against expectation is still freed.
    std::unique_ptr<TStreamable> back(s.get());
    EXPECT_EQ(back, nullptr) << p.what;
    // A null result alone is not enough: the stream must also be marked as failed, so that a
    // caller can tell the refusal from the stream's state.
    EXPECT_FALSE(s.ok()) << p.what;
  }
}

}  // namespace
