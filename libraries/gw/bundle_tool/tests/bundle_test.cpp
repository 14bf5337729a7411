// The resource bundle as built: its keys, types and record sizes, its
// reproducibility, and the glyphs, cursors and fonts it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gw/bgi_driver.h"
#include "gw/bitmap_font.h"
#include "gw/bundle_tool/art.h"
#include "gw/bundle_tool/contents.h"
#include "gw/bundle_tool/sysfont.h"
#include "gw/dialog_stream.h"
#include "gw/icon.h"
#include "gw/image.h"
#include "gw/primitives.h"
#include "gw/raster_font.h"
#include "gw/resource_file.h"
#include "gw/stroke_font.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace {

using namespace gw;
using namespace pc::literals;
using Bytes = std::vector<uint8_t>;

Bytes readFile(const char* path) {
  std::ifstream f(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(f)), {});
}

// Opens the built bundle afresh for each test on a machine of its own. The members depend on their
// order: the bytes are read before the resource file is constructed from them.
class Bundle : public ::testing::Test {
 protected:
  pc::Machine m{"gw"};
  Bytes bytes = readFile(GW_BUNDLE_FILE);
  std::unique_ptr<TGwResourceFile> file = std::make_unique<TGwResourceFile>(TStream(bytes));
  void SetUp() override {
    // The machine is made current before the display and graphics calls, and the types are
    // registered before a test body loads an item.
    pc::set_machine(&m);
    SetDisplayCodeForTests(0x1A, 8);
    InitGraphPrimitives();
    GrSetMode(3);
    RegisterGwFonts();
    RegisterGwBGI();
    RegisterGwViews();
    RegisterGwDialogs();
  }
  // The current machine is cleared before the member it points to is destroyed.
  void TearDown() override { pc::set_machine(nullptr); }
  template <typename T>
  std::unique_ptr<T> load(const char* key) {
    // The loaded object is owned from the start. It is handed on when it has the wanted type;
    // otherwise it is freed here and the caller gets null, which a missing item and a wrong type
    // thus share.
    std::unique_ptr<TStreamable> p(file->load(key));
    auto* t = dynamic_cast<T*>(p.get());
    if (t) p.release();
    return std::unique_ptr<T>(t);
  }
  // A record begins with its type id, low byte first: the bytes EA 03 give 03EAh, which is 1002.
  uint16_t typeOf(const TGwResourceFile::Item& it) const {
    size_t at = file->bundleStart() + it.pos;
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
  }
  // The inked pixels of a 20x20 box moved left to its first inked column.
  std::vector<std::string> box(int x0, int y0) const {
    std::vector<std::string> rows;
    // Starts at the box width. A blank row's find gives npos, which min passes over, so blank rows
    // do not disturb the cut; a wholly blank box keeps 20 and yields empty rows.
    size_t first = 20;
    for (int y = y0; y < y0 + 20; ++y) {
      std::string r;
      for (int x = x0; x < x0 + 20; ++x) r += m.fb.get(x, y) ? '#' : '.';
      first = std::min(first, r.find('#'));
      rows.push_back(r);
    }
    for (auto& r : rows) r = r.substr(first == std::string::npos ? 0 : first);
    return rows;
  }
};

// Sizes include the two bytes of the type id. SYSFONT, for example, is 2 for the id, 2 for the
// length word, 256 * 14 = 3584 glyph bytes and 1 height code, 3589 in all.
TEST_F(Bundle, KeysTypesAndSizes) {
  struct Want {
    const char* key;
    uint16_t type;
    uint32_t size;  // 0: not fixed by the record's format
  } want[] = {
      {"AboutIcon", 1002, 3544},
      {"BGIDRIVER70", 1080, 0},
      {"CR_HAND", 1003, 140},
      {"CR_STICK", 1003, 56},
      {"FN_SCRIPT", 1052, 0},
      {"IR_CRITICAL", 1021, 686},
      {"IR_ERROR", 1021, 686},
      {"IR_INFO", 1021, 686},
      {"IR_QUERY", 1021, 686},
      {"IR_WARNING", 1021, 686},
      {"SERIF", 1053, 0},
      {"SYSFONT", 1051, 3589},
      {"WINSYS", 1053, 0},
      {"HelpAboutDialog", 1010, 0},
      {"ModelCreateDialog", 1010, 0},
      {"ModelResultDialog", 1010, 0},
      {"MsgConfirmDialog", 1010, 0},
      {"MsgCriticalDialog", 1010, 0},
      {"MsgErrorDialog", 1010, 0},
      {"MsgInfoDialog", 1010, 0},
      {"MsgWarningDialog", 1010, 0},
      {"ReportSaveDialog", 1010, 0},
      {"FileLoadDialog", 1063, 0},
      {"FileStoreAsDialog", 1063, 0},
      {"FileChangeDirDialog", 1066, 0},
  };
  for (const auto& w : want) {
    const TGwResourceFile::Item* it = file->find(w.key);
    // An assertion, not an expectation, because the item is dereferenced right after it.
    ASSERT_NE(it, nullptr) << w.key;
    EXPECT_EQ(typeOf(*it), w.type) << w.key;
    if (w.size) {
      EXPECT_EQ(it->size, w.size) << w.key;
    }
  }
  for (const char* absent : {"FONT8X14", "IR_STOP"}) EXPECT_EQ(file->find(absent), nullptr);
  // Strictly rising keys prove both that the items are sorted and that no key occurs twice.
  for (int i = 1; i < file->count(); ++i) EXPECT_LT(file->item(i - 1).key, file->item(i).key);
  // The system font's record ends with the height code 1.
  const auto* sys = file->find("SYSFONT");
  EXPECT_EQ(bytes[file->bundleStart() + sys->pos + sys->size - 1], 1);
}

TEST_F(Bundle, SameSourcesSameBytes) {
  // BuildBundle puts its own machine in place of the fixture's and restores it on return, so the
  // rebuild can run inside this test.
  Bytes again = gw_bundle::BuildBundle({SUITE_SOURCE_DIR "/../resources", GW_STROKE_FILE});
  EXPECT_EQ(again, bytes);
}

TEST_F(Bundle, EveryItemLoads) {
  for (int i = 0; i < file->count(); ++i) {
    const auto& it = file->item(i);
    std::unique_ptr<TStreamable> p(file->load(it.key));
    EXPECT_NE(p, nullptr) << it.key;
  }
  auto hand = load<TGwCursor>("CR_HAND");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->origin, fw::TPoint(2, 0));
  EXPECT_EQ(hand->size, fw::TPoint(16, 24));
  EXPECT_NE(hand->mask, nullptr);
  EXPECT_NE(hand->glyph, nullptr);
  auto stick = load<TGwCursor>("CR_STICK");
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->origin, fw::TPoint(2, 8));
  // The stick paints no black or white pixel, so its mask was stored empty and comes back null;
  // its shape is in the glyph alone.
  EXPECT_EQ(stick->mask, nullptr);
  EXPECT_NE(stick->glyph, nullptr);
  auto about = load<TGwImage>("AboutIcon");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->size, fw::TPoint(80, 70));
  EXPECT_NE(about->picture, nullptr);
}

TEST_F(Bundle, EveryRecordReadsAndWritesBackTheSameBytes) {
  // The dialogs that read the current directory when loaded show it, and the
  // system font's record keeps the height code 1 where a store writes 14.
  const std::set<std::string> reread{"FileLoadDialog", "FileStoreAsDialog", "FileChangeDirDialog"};
  // Input lines measure their text area in the system font, as the program's.
  std::unique_ptr<TGwFont> sysFont(dynamic_cast<TGwFont*>(file->load("SYSFONT")));
  ASSERT_NE(sysFont, nullptr);
  // Set before the loop because the dialogs loaded there measure with it.
  SysFont = sysFont.get();
  for (int i = 0; i < file->count(); ++i) {
    const auto& it = file->item(i);
    // What these dialogs hold after loading depends on the directory the test runs in, so their
    // bytes cannot be compared.
    if (reread.count(it.key)) continue;
    std::unique_ptr<TStreamable> p(file->load(it.key));
    ASSERT_NE(p, nullptr) << it.key;
    TStream s;
    if (auto* v = dynamic_cast<fw::TView*>(p.get()))
      PutView(s, v);
    else
      s.put(p.get());
    const auto at = static_cast<long>(file->bundleStart() + it.pos);
    // A copy, so that the height code can be altered below without touching the bundle's bytes.
    Bytes record(bytes.begin() + at, bytes.begin() + at + it.size);
    if (it.key == "SYSFONT") {
      // First confirms that a store really ends in 14, then gives the stored record the same
      // ending, leaving the rest of the record to be compared strictly.
      ASSERT_EQ(s.bytes().back(), 14);
      record.back() = 14;
    }
    const Bytes& again = s.bytes();
    // Counts the leading bytes that agree, so a failure reports the offset of the first difference
    // rather than two long dumps.
    size_t same = 0;
    while (same < again.size() && same < record.size() && again[same] == record[same]) ++same;
    EXPECT_EQ(again.size(), record.size()) << it.key;
    EXPECT_EQ(same, record.size()) << it.key << ": first difference";
  }
  // Cleared while the font still exists, so the global does not outlive it.
  SysFont = nullptr;
}

TEST_F(Bundle, SystemFontSigns) {
  const Bytes sys = gw_bundle::SystemFontGlyphs();
  const uint8_t* rom = pc::rom_font(14);
  for (int c = 0; c < 256; ++c) {
    // The two redrawn signs are skipped; the middle dot at FAh is not, since it must equal the ROM
    // glyph.
    if (c == 0xF7 || c == 0xFD) continue;
    EXPECT_TRUE(std::equal(rom + c * 14, rom + c * 14 + 14, sys.begin() + c * 14)) << c;
  }
  // 0xF7: two waves of "~", one on each bar of "=".
  const uint8_t* approx = sys.data() + 0xF7 * 14;
  // Blank rows are dropped on both sides, so the check compares the order and shape of the waves,
  // not their position. Waves that overlapped would leave fewer rows than `twice`.
  std::vector<uint8_t> waveRows;
  for (int r = 0; r < 14; ++r)
    if (rom['~' * 14 + r]) waveRows.push_back(rom['~' * 14 + r]);
  std::vector<uint8_t> got;
  for (int r = 0; r < 14; ++r)
    if (approx[r]) got.push_back(approx[r]);
  std::vector<uint8_t> twice = waveRows;
  twice.insert(twice.end(), waveRows.begin(), waveRows.end());
  EXPECT_EQ(got, twice);
  // Each wave ends on its bar. With a wave in rows 2 to 3 and bars in rows 6 and 9, the sign fills
  // rows 5 to 6 and 8 to 9, so both bar rows carry ink.
  for (int r = 0; r < 14; ++r)
    if (rom['=' * 14 + r]) {
      EXPECT_NE(approx[r], 0) << r;
    }
  // 0xFD: a small two in the upper half, four columns wide.
  const uint8_t* square = sys.data() + 0xFD * 14;
  int inked = 0;
  for (int r = 0; r < 14; ++r) {
    inked += square[r] != 0;
    if (r >= 8) {
      EXPECT_EQ(square[r], 0) << r;
    }
    // 87h covers bit 7 and bits 2 to 0. The halved digit sets just 40h, 20h, 10h and 08h, one bit
    // for each pair of columns, so these must be clear.
    EXPECT_EQ(square[r] & 0x87, 0) << r;
  }
  EXPECT_GE(inked, 4);
  // The dot's exact row is left open: ink in any of the three middle rows will do.
  EXPECT_NE(sys[0xFA * 14 + 7] | sys[0xFA * 14 + 6] | sys[0xFA * 14 + 8], 0);
}

TEST_F(Bundle, RasterFontsShowTheSystemGlyphs) {
  auto sys = load<TGwBitmapFont>("SYSFONT");
  auto winsys = load<TGwRasterFont>("WINSYS");
  auto serif = load<TGwRasterFont>("SERIF");
  ASSERT_TRUE(sys && winsys && serif);
  EXPECT_EQ(winsys->getHeight(), 14);
  // The baseline went into the font file as its ascent and must come back unchanged.
  EXPECT_EQ(winsys->baseline, sys->baseline);
  EXPECT_EQ(winsys->flags & 1, 1);
  EXPECT_EQ(serif->getHeight(), 16);
  // Each character drawn in WINSYS is the system font's glyph from its first
  // inked column (the program's code page reaches the font's own positions
  // through the table).
  for (char c : std::string("AgЖяЁ"_cp) + "\xF7\xFD\xFA") {
    // Plain char may be signed, so codes above 7Fh are made unsigned before they are used as a
    // character number.
    const auto ch = static_cast<uint8_t>(c);
    // Wipes the previous character, whose pixels would otherwise show in both boxes.
    std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
    int x = 0, y = 0;
    winsys->drawChar(x, y, ch, 0, 15, 15);
    // Drawn at column 40, clear of the 20-pixel box that starts at column 0.
    sys->outText(40, 0, std::string(1, char(ch)), 0, 15);
    auto inWinsys = box(0, 0), inSys = box(40, 0);
    // The left cut shortens the rows: a glyph first inked in column 1 leaves 19 characters against
    // 20. Bringing them to one length makes the comparison depend on ink alone.
    for (auto& r : inSys) r.resize(inWinsys[0].size(), '.');
    EXPECT_EQ(inWinsys, inSys) << int(ch);
    // A glyph's width is its inked columns plus one, so one inked over all eight columns gives 7 -
    // 0 + 2 = 9, the largest step possible.
    EXPECT_LE(x, 9);
  }
}

TEST_F(Bundle, ScriptFont) {
  auto f = load<TGwStrokeFont>("FN_SCRIPT");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->firstChar(), 32);
  EXPECT_EQ(f->lastChar(), 126);
  EXPECT_GT(f->getHeight(), 14);
  EXPECT_GT(f->baseline, 0);
  EXPECT_LT(f->baseline, f->getHeight());
  f->outText(10, 10, "Script", 0, 15);
  int inked = 0;
  for (auto p : m.fb.pixels) inked += p != 0;
  // Shows that something was drawn; without it the blank-row checks below would pass on an empty
  // screen.
  EXPECT_GT(inked, 50);
  // Nothing of it above the cell or below it.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 640; ++x) EXPECT_EQ(m.fb.get(x, y), 0);
  for (int y = 10 + f->getHeight() + 1; y < 60; ++y)
    for (int x = 0; x < 640; ++x) EXPECT_EQ(m.fb.get(x, y), 0);
}

TEST(BundleArt, Bitmaps) {
  gw_bundle::Art a = gw_bundle::ParseArt(
      "# a comment\ncursor 10 2 hotspot 1 0\n#o.x......\n..........\n", "t.art");
  EXPECT_EQ(a.hotX, 1);
  // Both bitmaps start with width and height as words, low byte first. In the first row "#" and
  // "o" clear mask bits 7 and 6, giving 3Fh, while "x" leaves its mask bit set; "o" and "x" set
  // glyph bits 6 and 4, giving 50h.
  Bytes mask = gw_bundle::ArtMask(a), glyph = gw_bundle::ArtGlyph(a);
  // Rows of two bytes; the mask's padding stays transparent.
  EXPECT_EQ(mask, (Bytes{10, 0, 2, 0, 0x3F, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(glyph, (Bytes{10, 0, 2, 0, 0x50, 0x00, 0x00, 0x00}));
  gw_bundle::Art icon = gw_bundle::ParseArt("icon 2 1\n.9\n", "i.art");
  // The painted pixel is the second, so bit 6 alone is clear: BFh. The six padding bits stay set.
  EXPECT_EQ(gw_bundle::ArtMask(icon), (Bytes{2, 0, 1, 0, 0xBF}));
  // Colour 9: planes 0 and 3.
  EXPECT_EQ(gw_bundle::ArtPicture(icon), (Bytes{2, 0, 1, 0, 0x40, 0x00, 0x00, 0x40}));
  // Icons have no inverted or white marks, so they never yield a glyph.
  EXPECT_TRUE(gw_bundle::ArtGlyph(icon).empty());
}

TEST(BundleArt, RefusesBadArt) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"", "t.art:0: no header"},
      {"picture 2 2\n", "t.art:1: expected"},
      {"cursor 2 2\n..\n..\n", "t.art:1: expected the hot spot"},
      {"icon 0 2\n", "t.art:1: bad size"},
      {"icon 2 2\n..\n...\n", "t.art:3: row not 2 wide"},
      {"icon 2 2\n.G\n", "t.art:2: unknown mark 'G'"},
      {"cursor 2 1 hotspot 0 0\n.5\n", "t.art:2: unknown mark '5'"},
      {"icon 2 2\n..\n", "t.art:2: not 2 rows"},
  };
  for (const auto& c : cases) {
    try {
      gw_bundle::ParseArt(c.text, "t.art");
      // Reached when the bad text was accepted without an exception.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      // rfind with position 0 matches at the start only, so the message must begin with the source
      // name, the line and the reason; what follows is free.
      EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
    }
  }
}

}  // namespace
