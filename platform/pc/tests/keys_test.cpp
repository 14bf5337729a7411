// Key tables: names and characters to BIOS pairs.
#include <gtest/gtest.h>

#include "pc/keys.h"

using pc::Key;

TEST(Keys, NamedKeysGiveBiosCodes) {
  struct Case {
    const char* name;
    // The high byte is the scan code, the low byte the character: Enter is 1Ch with 0Dh, while F1,
    // which has no character, has 0 there.
    uint16_t code;
  } cases[] = {
      {"Enter", 0x1C0D},  {"Esc", 0x011B},      {"Tab", 0x0F09},      {"Shift-Tab", 0x0F00},
      {"Backspace", 0x0E08}, {"Up", 0x4800},    {"PgDn", 0x5100},     {"F1", 0x3B00},
      {"F10", 0x4400},    {"F12", 0x8600},      {"Shift-F6", 0x5900}, {"Ctrl-F5", 0x6200},
      {"Alt-F3", 0x6A00}, {"Alt-X", 0x2D00},    {"Alt-x", 0x2D00},    {"Alt-1", 0x7800},
      {"Alt-9", 0x8000},  {"Alt-0", 0x8100},    {"Ctrl-N", 0x310E},   {"Ctrl-Ins", 0x9200},
      {"Shift-Ins", 0x5200}, {"Ctrl-Del", 0x9300}, {"Shift-Del", 0x5300}, {"KP+", 0x4E2B},
      {"KPEnter", 0xE00D}, {"KP7", 0x4737},     {"KP.", 0x532E},      {"Alt-Q", 0x1000},
      {"Space", 0x3920},  {"Ctrl-Left", 0x7300},
  };
  for (const auto& c : cases) {
    auto k = pc::parse_key_name(c.name);
    // Stops the test on a refused name, since the next line dereferences k.
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->code(), c.code) << c.name;
  }
  // Shift-Del has the same code as plain Del, 0x5300, so only the shift flag tells them apart.
  EXPECT_TRUE(pc::parse_key_name("Shift-Del")->shift & pc::kLeftShift);
  EXPECT_TRUE(pc::parse_key_name("Break")->brk);
}

TEST(Keys, UnknownNamesAreRefused) {
  // In turn: a misspelling, a number past F12, a bare character, a modifier without a key,
  // trailing text and an unsupported Ctrl combination.
  for (const char* bad : {"Entr", "F13", "x", "Alt-", "KP9x", "Ctrl-1"})
    EXPECT_FALSE(pc::parse_key_name(bad)) << bad;
}

TEST(Keys, CharactersUseTheirLayouts) {
  // Case changes only the low byte: a and A share scan code 1Eh.
  EXPECT_EQ(pc::key_for_char('a')->code(), 0x1E61);
  EXPECT_EQ(pc::key_for_char('A')->code(), 0x1E41);
  EXPECT_EQ(pc::key_for_char('1')->code(), 0x0231);
  EXPECT_EQ(pc::key_for_char('.')->code(), 0x342E);
  // Russian layout: Н/н on the Y key (15h), Й on Q, Я on Z, Ё on the ` key.
  EXPECT_EQ(pc::key_for_char(0x8D)->code(), 0x158D);  // Н
  EXPECT_EQ(pc::key_for_char(0xAD)->code(), 0x15AD);  // н
  EXPECT_EQ(pc::key_for_char(0x89)->scan, 0x10);      // Й
  EXPECT_EQ(pc::key_for_char(0xEF)->scan, 0x2C);      // я
  EXPECT_EQ(pc::key_for_char(0xF1)->scan, 0x29);      // ё
  EXPECT_EQ(pc::key_for_char(0x8E)->scan, 0x24);      // О on J
}
