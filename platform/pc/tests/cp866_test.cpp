// Code page 866 table: round trips, the PC glyphs, and the compile-time literal.
#include <gtest/gtest.h>

#include "pc/cp866.h"

using namespace pc::literals;
namespace cp = pc::cp866;

// Checks the code page 866 conversions in both directions, the glyphs drawn for control codes, and
// the literal that converts at compile time. The round trip starts at 1, and the set then shows
// that all 256 codes, zero included, map to distinct characters.
TEST(Cp866, EveryCodeRoundTripsThroughUtf8) {
  for (int c = 1; c < 256; ++c) {
    std::string one(1, static_cast<char>(c));
    EXPECT_EQ(cp::from_utf8(cp::to_utf8(one)), one) << c;
  }
  std::set<char16_t> seen(cp::kToUnicode.begin(), cp::kToUnicode.end());
  EXPECT_EQ(seen.size(), 256u) << "two codes share a character";
}

TEST(Cp866, ControlGlyphsAndLetters) {
  EXPECT_EQ(cp::glyph_utf8(0x01), "☺");
  EXPECT_EQ(cp::glyph_utf8(0x18), "↑");
  EXPECT_EQ(cp::glyph_utf8(0x1B), "←");
  EXPECT_EQ(cp::glyph_utf8(0x7F), "⌂");
  EXPECT_EQ(cp::glyph_utf8(0x00), " ");
  EXPECT_EQ(cp::glyph_utf8(0xC9), "╔");
  EXPECT_EQ(cp::glyph_utf8(0xB0), "░");
  EXPECT_EQ(cp::glyph_utf8(0xFC), "№");
  EXPECT_EQ(cp::to_utf8("\x80\xAF\xE0\xEF\xF0\xF1"), "АпряЁё");
}

TEST(Cp866, LiteralIsConvertedAtCompileTime) {
  constexpr std::string_view s = "Решение"_cp;
  // Seven Cyrillic letters take 14 bytes in UTF-8 but one byte each after conversion.
  static_assert(s.size() == 7);
  EXPECT_EQ(s, std::string_view("\x90\xA5\xE8\xA5\xAD\xA8\xA5"));
  EXPECT_EQ(s.data()[s.size()], '\0');
  // A Latin "p" inside a Russian word stays Latin.
  EXPECT_EQ("уpавнений"_cp[1], 'p');
}

TEST(Cp866, UnknownCharactersBecomeQuestionMarks) {
  // The euro sign's three UTF-8 bytes yield a single question mark.
  EXPECT_EQ(cp::from_utf8("a€b"), "a?b");
}
