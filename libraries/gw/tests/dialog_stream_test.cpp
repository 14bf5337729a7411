// Stored dialogs: a dialog with its controls put on a stream and read back,
// and damaged records refused.
#include "gw/dialog_stream.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/frame.h"
#include "gw/bitmap_font.h"
#include "gw/dialog.h"
#include "gw/icon.h"
#include "gw/input_line.h"
#include "gw/tests/gw_fixture.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/video.h"

namespace {

using namespace gw;
using namespace pc::literals;
using gw_test::GwTest;
using Bytes = std::vector<uint8_t>;

// Byte 4, the last one, is what the read-back test looks for in the restored icon.
const uint8_t kMask[] = {8, 0, 1, 0, 0x0F};

class DialogStream : public GwTest {
 protected:
  // Built with the fixture object and owned by it, so the font exists before SetUp runs and lends
  // SysFont only a plain pointer.
  std::unique_ptr<TGwBitmapFont> font{TGwBitmapFont::create(pc::rom_font(14), 14)};
  void SetUp() override {
    GwTest::SetUp();
    SysFont = font.get();
    RegisterGwDialogs();
    RegisterGwViews();
  }
  void TearDown() override {
    // The font dies with the fixture, so the global must not keep pointing at it.
    SysFont = nullptr;
    GwTest::TearDown();
  }

  // A dialog as the bundle holds one: an input line with its label, a
  // static text, an icon and two buttons.
  TGwDialog* makeDialog() {
    auto* d = new TGwDialog(fw::TRect(10, 20, 330, 160), "Параметры"_cp);
    d->options |= fw::ofCentered;
    d->helpCtx = 1101;
    auto* line = new TGwInputLine(fw::TRect(200, 30, 250, 52), 2);
    d->insert(line);
    // The one-pixel rectangle only places the label: the label takes its size from the caption and
    // the system font, as the read-back test checks.
    d->insert(TGwLabel::create(fw::TRect(20, 34, 21, 35), "~Ч~исло"_cp, line));
    d->insert(new TGwStaticText(fw::TRect(20, 60, 300, 90), "\x03" + std::string("Текст"_cp)));
    auto* icon = new TGwIcon(fw::TRect(280, 30, 288, 31), kMask, nullptr, nullptr);
    icon->value = 3;
    d->insert(icon);
    auto* ok = new TGwButton(fw::TRect(20, 100, 140, 122), "~С~оздать"_cp, fw::cmOK, fw::bfDefault);
    d->insert(ok);
    d->insert(
        new TGwButton(fw::TRect(160, 100, 280, 122), "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
    return d;
  }
  static Bytes stored(const fw::TView& v) {
    TStream s;
    // The wrapper is a temporary that lives until the end of this statement, long enough for put
    // to write it.
    s.put(std::make_unique<TStoredView>(v).get());
    return s.bytes();
  }
  static std::vector<fw::TView*> subviews(fw::TGroup& g) {
    std::vector<fw::TView*> out;
    g.forEachInserted([&](fw::TView* v) {
      // The frame is left out so that the indexes in the tests follow the order in which
      // makeDialog inserts the controls.
      if (!dynamic_cast<fw::TFrame*>(v)) out.push_back(v);
    });
    return out;
  }
};

TEST_F(DialogStream, ReadsBackWhatWasStored) {
  std::unique_ptr<TGwDialog> d(makeDialog());
  const Bytes b = stored(*d);
  // A record starts with its type number, low byte first.
  ASSERT_EQ(b[0] | b[1] << 8, 1010);
  TStream s(b);
  std::unique_ptr<TStreamable> p(s.get());
  auto* back = dynamic_cast<TGwDialog*>(p.get());
  ASSERT_NE(back, nullptr);
  // The reader must stop exactly at the end, with no bytes left over.
  EXPECT_EQ(s.getPos(), b.size());
  EXPECT_EQ(back->title, "Параметры"_cp);
  EXPECT_EQ(back->getBounds(), fw::TRect(10, 20, 330, 160));
  EXPECT_EQ(back->helpCtx, 1101);
  EXPECT_TRUE(back->options & fw::ofCentered);
  auto subs = subviews(*back);
  ASSERT_EQ(subs.size(), 6u);
  auto* line = dynamic_cast<TGwInputLine*>(subs[0]);
  auto* label = dynamic_cast<TGwLabel*>(subs[1]);
  auto* text = dynamic_cast<TGwStaticText*>(subs[2]);
  auto* icon = dynamic_cast<TGwIcon*>(subs[3]);
  auto* ok = dynamic_cast<TGwButton*>(subs[4]);
  ASSERT_TRUE(line && label && text && icon && ok);
  EXPECT_EQ(line->maxLen, 2);
  EXPECT_EQ(line->dataSize(), 3u);
  EXPECT_EQ(line->font, SysFont);
  // The link has to lead to the newly read line, not to the one in the original dialog.
  EXPECT_EQ(label->link, line);
  // The tildes take no room: five letters of 8 pixels make the label 40 by 14.
  EXPECT_EQ(label->size, fw::TPoint(CStrWidth("~Ч~исло"_cp, SysFont), 14));
  EXPECT_EQ(text->text, "\x03" + std::string("Текст"_cp));
  EXPECT_EQ(icon->value, 3);
  ASSERT_NE(icon->mask, nullptr);
  EXPECT_EQ(icon->mask[4], 0x0F);
  EXPECT_EQ(ok->title, "~С~оздать"_cp);
  EXPECT_EQ(ok->command, fw::cmOK);
  EXPECT_EQ(ok->flags, fw::bfDefault);
  EXPECT_EQ(back->dataSize(), d->dataSize());
  // The same record again.
  EXPECT_EQ(stored(*back), b);
}

TEST_F(DialogStream, DamagedRecordsGiveNothing) {
  std::unique_ptr<TGwDialog> d(makeDialog());
  const Bytes b = stored(*d);
  // Tries each proper prefix, from no bytes at all to one byte short of the whole record.
  for (size_t cut = 0; cut < b.size(); ++cut) {
    TStream s(Bytes(b.begin(), b.begin() + static_cast<long>(cut)));
    EXPECT_EQ(s.get(), nullptr) << cut;
  }
  // A subview count beyond the stored views, and an unknown subview type.
  const size_t count = 2 + 22 + 1 + 8 + 4 + 1 + d->title.size();
  Bytes more = b;
  // The title has 9 bytes, so the count is at 38 + 9 = 47; it now claims nine subviews where six
  // controls were inserted.
  more[count] = 9;
  TStream s1(more);
  EXPECT_EQ(s1.get(), nullptr);
  // A view larger than any screen.
  Bytes huge = b;
  // Index 7 is the high byte of the word at 6, which becomes at least 0x7500, or 29952.
  huge[2 + 4 + 1] = 0x75;
  TStream s3(huge);
  EXPECT_EQ(s3.get(), nullptr);
  Bytes unknown = b;
  // Steps over the two bytes of the count to the low byte of the first subview's type.
  unknown[count + 2] = 0x55;
  TStream s2(unknown);
  EXPECT_EQ(s2.get(), nullptr);
}

}  // namespace
