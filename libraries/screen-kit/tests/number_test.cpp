// The kit's number formatter and parser, pinned by tables.
#include "screen-kit/number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

// The width is a minimum: short results are padded on the left and long ones are never cut.
struct FormatCase {
  double value;
  int width, decimals;
  const char *text;
};

TEST(FormatFixed, RoundsHalfAwayAfterTwelveDigitsAndAligns) {
  // 0.15 and 2.675 are stored slightly below the tie, so rounding their exact binary value would
  // give 0.1 and 2.67. Rounding to twelve digits first restores the tie, which then goes away from
  // zero. It also makes 0.1 + 0.2 print as 0.3 followed by zeros. A negative value that rounds to
  // zero loses its sign.
  const FormatCase cases[] = {
      {0, 3, 1, "0.0"},         {5, 3, 1, "5.0"},
      {12.25, 3, 1, "12.3"},    {0.15, 3, 1, "0.2"},
      {0.35, 3, 1, "0.4"},      {1.45, 3, 1, "1.5"},
      {-0.25, 3, 1, "-0.3"},    {2.675, 4, 2, "2.68"},
      {0.125, 4, 2, "0.13"},    {999, 4, 2, "999.00"},
      {1000, 5, 0, " 1000"},    {2.5, 2, 0, " 3"},
      {-0.4, 2, 0, " 0"},       {-0.04, 4, 1, " 0.0"},
      {0.5, 4, 2, "0.50"},      {9.96, 3, 1, "10.0"},
      {99.995, 0, 2, "100.00"}, {0.1 + 0.2, 0, 17, "0.30000000000000000"},
      {1e-20, 5, 2, " 0.00"},   {1.7e38, 0, 0, "170000000000000000000000000000000000000"},
      {7, 2, 0, " 7"},          {0.476190476, 4, 2, "0.48"},
      {-12.5, 6, 0, "   -13"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(kit::FormatFixed(c.value, c.width, c.decimals), c.text)
        << c.value << " " << c.width << ":" << c.decimals;
}

TEST(FormatFixed, NeverShowsNonFiniteDigits) {
  // The question mark is padded to the width like a number, so columns stay aligned.
  EXPECT_EQ(kit::FormatFixed(INFINITY, 4, 1), "   ?");
  EXPECT_EQ(kit::FormatFixed(NAN, 0, 1), "?");
}

TEST(FormatInt, RightAlignsAndWidens) {
  EXPECT_EQ(kit::FormatInt(7, 2), " 7");
  EXPECT_EQ(kit::FormatInt(123, 2), "123");
  EXPECT_EQ(kit::FormatInt(-5, 1), "-5");
}

// For a text that is no number the value is 0, which is what TextToReal must return for it.
struct ParseCase {
  const char *text;
  bool number;
  double value;
};

TEST(ParseReal, TakesTheWholeTextByTheGrammarOnly) {
  // Too large and too small are treated differently: 2e39 is no number, while 1e-50 is a number
  // and reads as 0. Blanks around the digits are refused too, so a caller has to trim first.
  const ParseCase cases[] = {
      {"5", true, 5},
      {"007", true, 7},
      {"12.5", true, 12.5},
      {"5.", true, 5},
      {".5", true, 0.5},
      {"-2", true, -2},
      {"+3.25", true, 3.25},
      {"1e3", true, 1000},
      {"1.5E-2", true, 0.015},
      {"-.5e+1", true, -5},
      {"1e-50", true, 0},
      {"1e-999999999", true, 0},
      {"", false, 0},
      {".", false, 0},
      {"-", false, 0},
      {"1.2.3", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"e5", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      {"1,5", false, 0},
      {"--1", false, 0},
      {"2e39", false, 0},
      {"1e999999999", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
  };
  for (const auto &c : cases) {
    auto v = kit::ParseReal(c.text);
    EXPECT_EQ(v.has_value(), c.number) << '"' << c.text << '"';
    if (v && c.number) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(kit::TextToReal(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseReal, IgnoresTheUsersLocale) {
  // A comma-decimal locale must neither break "0.5" nor print "0,5".
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
    GTEST_SKIP() << "no comma-decimal locale installed";
  EXPECT_EQ(kit::ParseReal("0.5"), 0.5);
  EXPECT_EQ(kit::FormatFixed(0.5, 3, 1), "0.5");
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Tolerance, DecidesDecimalTies) {
  // 0.3/0.1 * 0.3/0.9 lands a hair below 1 in binary.
  double k = (0.3 / 0.1) / (0.9 / 0.3);
  EXPECT_TRUE(kit::NearlyEqual(k, 1.0));
  // 0.3 / 0.4 comes out just under 0.75 in binary, and a plain >= would refuse it.
  EXPECT_TRUE(kit::AtLeast(0.3 / 0.4, 0.75));
  EXPECT_FALSE(kit::AtLeast(0.49, 0.5));
  EXPECT_FALSE(kit::NearlyEqual(1.0, 1.0 + 1e-6));
  // The tolerance grows with the values: a difference of 1 is one part in 1e12 here, while 1e-6
  // next to 1 is too much.
  EXPECT_TRUE(kit::NearlyEqual(1e12, 1e12 + 1));
}

}  // namespace
