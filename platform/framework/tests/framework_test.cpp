// Mechanisms of the view layer: clipping and shadows, routing phases,
// nested modal loops, data records, the routine table, tiling, message
// boxes and streams.
#include "framework/framework.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pc/cp866.h"
#include "testing/script_run.h"

using namespace fw;
using namespace pc::literals;

namespace {

// A view that fills itself with one character.
class Fill : public TView {
 public:
  Fill(const TRect& r, char c) : TView(r), ch(c) {}
  void draw() override {
    TDrawBuffer b;
    b.moveChar(0, static_cast<uint8_t>(ch), 0x07, size.x);
    writeLine(0, 0, size.x, size.y, b);
  }
  char ch;
};

// A machine for tests that draw without an event loop.
struct Screen {
  pc::Machine m{"test"};
  Screen() {
    pc::set_machine(&m);
    m.text.clear(0x07);
  }
  ~Screen() { pc::set_machine(nullptr); }
  std::string row(int y, int x0, int x1) const {
    std::string s;
    for (int x = x0; x < x1; ++x) s.push_back(static_cast<char>(m.text.get(x, y).ch));
    return s;
  }
};

TGroup* exposedRoot(TRect r) {
  auto* g = new TGroup(r);
  g->state |= sfExposed | sfSelected | sfFocused;
  return g;
}

TEST(Drawing, UpperViewClipsLowerAndRepairsWhenMoved) {
  Screen s;
  TGroup* root = exposedRoot(TRect(0, 0, 20, 5));
  root->insert(new Fill(TRect(0, 0, 10, 3), 'L'));
  auto* upper = new Fill(TRect(4, 1, 8, 2), 'U');
  upper->state |= sfShadow;
  root->insert(upper);
  root->drawView();
  EXPECT_EQ(s.row(0, 0, 12), "LLLLLLLLLL  ");
  EXPECT_EQ(s.row(1, 0, 12), "LLLLUUUULL  ");
  // The shadow darkens two columns right and one row down, keeping characters.
  EXPECT_EQ(s.m.text.get(8, 2).attr, TView::shadowAttr);
  EXPECT_EQ(s.m.text.get(6, 2).attr, TView::shadowAttr);
  EXPECT_EQ(s.m.text.get(4, 2).attr, 0x07);
  // Drawing the lower view again does not overwrite the upper one.
  root->at(1)->drawView();
  EXPECT_EQ(s.row(1, 0, 12), "LLLLUUUULL  ");
  upper->moveTo(12, 1);
  EXPECT_EQ(s.row(1, 0, 18), "LLLLLLLLLL  UUUU  ");
  EXPECT_EQ(s.m.text.get(8, 2).attr, 0x07);
  // A narrowed clip keeps drawing inside it.
  root->clip = TRect(0, 0, 3, 5);
  root->redraw();
  root->clip = root->getExtent();
  upper->moveTo(6, 1);
  upper->hide();
  EXPECT_EQ(s.row(1, 0, 12), "LLLLLLLLLL  ");
  delete root;
}

// Records which views saw an event, in order.
std::vector<std::string> seen;

class Recorder : public TView {
 public:
  Recorder(const char* n, uint16_t opts, bool clears)
      : TView(TRect(0, 0, 1, 1)), name(n), clear(clears) {
    options |= opts;
    eventMask |= evBroadcast;
  }
  void handleEvent(TEvent& e) override {
    TView::handleEvent(e);
    if (e.what == evNothing) return;
    seen.push_back(name);
    if (clear) clearEvent(e);
  }
  const char* name;
  bool clear;
};

TEST(Routing, PreProcessThenFocusedThenPostProcess) {
  struct Case {
    bool focusedClears;
    std::vector<std::string> expect;
  };
  for (const Case& c : {Case{false, {"pre", "focused", "post"}}, Case{true, {"pre", "focused"}}}) {
    seen.clear();
    TGroup g(TRect(0, 0, 10, 10));
    g.insert(new Recorder("post", ofPostProcess, false));
    g.insert(new Recorder("focused", ofSelectable, c.focusedClears));
    g.insert(new Recorder("pre", ofPreProcess, false));
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = 'a';
    g.handleEvent(e);
    EXPECT_EQ(seen, c.expect);
    // Broadcasts go to every view, front to back, until one clears them.
    seen.clear();
    message(&g, evBroadcast, 1000, nullptr);
    EXPECT_EQ(seen.size(), c.focusedClears ? 2u : 3u);
  }
}

// ---- runs with an event loop ----

uint16_t innerResult, outerResult;

class EndOnKey : public TDialog {
 public:
  EndOnKey(char k, uint16_t code) : TDialog(TRect(0, 0, 20, 6), "d"), key(k), code(code) {}
  void handleEvent(TEvent& e) override {
    if (e.what == evKeyDown && e.keyDown.charCode == 'n' && key == 'a') {
      // A nested modal view on another group.
      auto* inner = new EndOnKey('b', 128);
      innerResult = TProgram::application->execView(inner);
      destroy(inner);
      clearEvent(e);
      return;
    }
    if (e.what == evKeyDown && e.keyDown.charCode == key) {
      endModal(code);
      clearEvent(e);
      return;
    }
    TDialog::handleEvent(e);
  }
  char key;
  uint16_t code;
};

int nestedEntry() {
  TApplication app(nullptr, nullptr, TProgram::initDeskTop);
  innerResult = outerResult = 0;
  auto* outer = new EndOnKey('a', 77);
  outerResult = TProgram::deskTop->execView(outer);
  destroy(outer);
  return 0;
}

TEST(Modal, NestedExecViewsReturnTheirEndCommands) {
  auto r = testing_support::run_script("t", nestedEntry, "\"n\" \"x\" \"b\" \"a\"");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(innerResult, 128);
  EXPECT_EQ(outerResult, 77);
}

uint16_t boxOptions, boxResult;
int boxEntry() {
  TApplication app(nullptr, nullptr, TProgram::initDeskTop);
  boxResult = messageBox("Текст сообщения"_cp, boxOptions);
  return 0;
}

TEST(MessageBox, ButtonsAndKeysGiveTheirCommands) {
  struct Case {
    uint16_t options;
    const char* keys;
    uint16_t expect;
  } cases[] = {
      {mfError | mfOKButton, "Enter", cmOK},
      {mfInformation | mfYesNoCancel, "Enter", cmYes},
      {mfInformation | mfYesNoCancel, "Esc", cmCancel},
      {mfInformation | mfYesNoCancel, "Tab Enter", cmNo},
      {mfInformation | mfYesNoCancel, "Alt-Y", cmNo},  // Н sits on the Y key
      {mfError | mfOKCancel, "Tab Space", cmCancel},
  };
  for (const auto& c : cases) {
    boxOptions = c.options;
    boxResult = 0;
    auto r = testing_support::run_script("t", boxEntry, c.keys);
    EXPECT_EQ(r.status, 0) << c.keys << r.err;
    EXPECT_EQ(boxResult, c.expect) << c.keys;
  }
}

// Events as a view gets them, with the status line in front of a modal view.
std::vector<std::string> events;

class EventLog : public TDialog {
 public:
  EventLog() : TDialog(TRect(0, 0, 30, 10), "log") {}
  void handleEvent(TEvent& e) override {
    switch (e.what) {
      case evMouseDown:
        events.push_back(e.mouse.doubleClick ? "double" : "down");
        break;
      case evMouseAuto:
        events.push_back("auto");
        break;
      case evMouseUp:
        events.push_back("up");
        break;
      case evCommand:
        events.push_back("cmd" + std::to_string(e.message.command));
        if (e.message.command == 300) endModal(cmOK);
        break;
      default:
        break;
    }
    TDialog::handleEvent(e);
  }
};

TStatusLine* logStatus(TRect r) {
  r.a.y = r.b.y - 1;
  return new TStatusLine(r, {TStatusDef{0,
                                        0xFFFF,
                                        {TStatusItem{std::nullopt, kbF9, 300},
                                         TStatusItem{std::string("~F8~ x"), kbF8, 200}}}});
}

int eventEntry() {
  TApplication app(logStatus, nullptr, TProgram::initDeskTop);
  events.clear();
  TView::disableCommand(200);
  auto* d = new EventLog;
  TProgram::deskTop->execView(d);
  destroy(d);
  return 0;
}

TEST(Events, DoubleClicksAutoRepeatAndStatusKeysInsideAModalView) {
  auto r = testing_support::run_script("t", eventEntry,
                                       "dblclick:5,5 mousedown:5,5 wait:550 mouseup:5,5 F8 F9");
  ASSERT_EQ(r.status, 0) << r.err;
  // Held 550 ms: the first repeat after 400 ms, the next 100 ms later. F8's
  // command is disabled, so the key does nothing; F9 has no text but works.
  std::vector<std::string> want = {"down", "up",   "double", "up",    "down",
                                   "auto", "auto", "up",     "cmd300"};
  EXPECT_EQ(events, want);
}

// ---- data records ----

#pragma pack(push, 1)
struct Rec {
  char name[5];
  uint16_t choice;
  char code[3];
  uint16_t flags;
};
#pragma pack(pop)

TEST(Data, SetAndGetDataFollowInsertionOrderByteForByte) {
  TDialog d(TRect(0, 0, 40, 12), "d");
  auto* a = new TInputLine(TRect(2, 2, 10, 3), 5);
  d.insert(new TLabel(TRect(2, 1, 10, 2), "~N~ame", a));
  d.insert(a);
  d.insert(new TRadioButtons(TRect(2, 4, 30, 5), {"~a~", "~b~", "~c~"}));
  d.insert(new TStaticText(TRect(2, 6, 20, 7), "text"));
  d.insert(new TInputLine(TRect(2, 7, 10, 8), 3));
  d.insert(new TCheckBoxes(TRect(2, 8, 30, 9), new TSItem("x", new TSItem("y", nullptr))));
  d.insert(new TButton(TRect(2, 10, 12, 12), "OK", cmOK, bfDefault));
  ASSERT_EQ(d.dataSize(), sizeof(Rec));
  Rec in{};
  std::memcpy(in.name, "abcd", 5);
  in.choice = 2;
  std::memcpy(in.code, "xy", 3);
  in.flags = 0x0003;
  d.setData(&in);
  Rec out;
  std::memset(&out, 0xAA, sizeof out);
  d.getData(&out);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
  // A field without its terminator keeps the first size - 1 characters.
  Rec bad = in;
  std::memcpy(bad.name, "ZZZZZ", 5);
  d.setData(&bad);
  d.getData(&out);
  EXPECT_STREQ(out.name, "ZZZZ");
}

// ---- the routine table ----

int drawsSeen = 0;
void countingDraw(TView&) { ++drawsSeen; }

TEST(Routines, ARedirectedSlotTakesEffectAndIsRestored) {
  Screen s;
  TGroup* root = exposedRoot(TRect(0, 0, 10, 2));
  auto* v = new TView(TRect(0, 0, 4, 1));
  s.m.text.put(0, 0, {'Q', 0x07});
  routines().viewDraw = countingDraw;
  root->insert(v);  // shown: drawn through the slot
  v->drawView();
  EXPECT_EQ(drawsSeen, 2);
  EXPECT_EQ(s.m.text.get(0, 0).ch, 'Q');
  restoreDefaultRoutines();
  EXPECT_EQ(routines().viewDraw, defaultRoutines().viewDraw);
  v->drawView();
  EXPECT_EQ(drawsSeen, 2);
  EXPECT_EQ(s.m.text.get(0, 0).ch, ' ');
  // Cell output is a slot too: a graphics layer can swallow text writes.
  routines().writeCells = [](TView&, int, int, int, const TCell*) {};
  s.m.text.put(0, 0, {'Q', 0x07});
  v->drawView();
  EXPECT_EQ(s.m.text.get(0, 0).ch, 'Q');
  restoreDefaultRoutines();
  delete root;
}

// ---- desktop layout ----

TEST(Desktop, TileAndCascadeLayOutVisibleTileableWindowsOnly) {
  Screen s;
  auto* d = new TDeskTop(TRect(0, 0, 80, 23));
  d->state |= sfExposed | sfSelected | sfFocused;
  std::vector<TWindow*> w;
  for (int i = 0; i < 3; ++i) {
    auto* p = new TWindow(TRect(0, 0, 20, 8), "w", static_cast<int16_t>(i + 1));
    p->options |= ofTileable;
    d->insert(p);
    w.push_back(p);
  }
  auto* hidden = new TWindow(TRect(5, 5, 25, 13), "h", 0);
  hidden->options |= ofTileable;
  hidden->hide();
  d->insert(hidden);
  d->tile(d->getExtent());
  // Two columns; the front window (the last inserted) first, the second
  // column holding two.
  EXPECT_EQ(w[2]->getBounds(), TRect(0, 0, 40, 23));
  EXPECT_EQ(w[1]->getBounds(), TRect(40, 0, 80, 11));
  EXPECT_EQ(w[0]->getBounds(), TRect(40, 11, 80, 23));
  EXPECT_EQ(hidden->getBounds(), TRect(5, 5, 25, 13));
  d->cascade(d->getExtent());
  EXPECT_EQ(w[0]->getBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(w[2]->getBounds(), TRect(2, 2, 80, 23));
  // Too many windows for the room: left as they are.
  TRect before = w[0]->getBounds();
  d->cascade(TRect(0, 0, 17, 7));
  EXPECT_EQ(w[0]->getBounds(), before);
  delete d;
}

// ---- streams ----

TEST(Streams, StringsAndWordsRoundTripAndReadsStayBounded) {
  std::string path = testing::TempDir() + "/fw_stream.bin";
  {
    ofpstream out(path);
    out.writeString("ab");
    out.writeWord(0x1234);
    out.writeString("toolong");
    out.writeWord(7);
    EXPECT_TRUE(out.close());
  }
  {
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(bytes, std::string("\x02"
                                 "ab"
                                 "\x34\x12"
                                 "\x07"
                                 "toolong"
                                 "\x07\x00",
                                 15));
  }
  ifpstream in(path);
  char a[8], b[4];
  in.readString(a, sizeof a);
  EXPECT_STREQ(a, "ab");
  EXPECT_EQ(in.readWord(), 0x1234);
  in.readString(b, sizeof b);  // kept: 3 of 7, the rest skipped
  EXPECT_STREQ(b, "too");
  EXPECT_EQ(in.readWord(), 7);
  EXPECT_TRUE(in.good());
  in.readWord();  // past the end
  EXPECT_FALSE(in.good());
  std::remove(path.c_str());
}

TEST(Text, HotLettersFoldCaseOverCodePage866) {
  EXPECT_EQ(hotKey("~ф~айл"_cp), static_cast<uint8_t>("Ф"_cp[0]));
  EXPECT_TRUE(hotKeyPressed("П~р~авка"_cp, 0, static_cast<uint8_t>("р"_cp[0]), true));
  EXPECT_TRUE(hotKeyPressed("E~x~it", kbAltX, 0, false));
  EXPECT_FALSE(hotKeyPressed("E~x~it", 0, 'x', false));
  EXPECT_EQ(cstrLen("~О~кно"_cp), 4);
}

}  // namespace
