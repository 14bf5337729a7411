// Number texts: fixed width:decimals, exponent and "%g" forms, and the parser.
#include "rtl/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A value with its least width w and its number of decimals d; a longer text is not cut, as 999 in
// width 4 gives 999.00.
struct Fixed {
  double v;
  int w, d;
  const char* text;
};

// Halves round away from zero by the decimal digits, not by the stored binary value: 2.675 is held
// as slightly less than that and still gives 2.68. A negative value that rounds to zero loses its
// minus, as -0.4 does.
TEST(NumberFormat, FixedRoundsAlignsAndWidens) {
  const Fixed cases[] = {
      {0, 3, 1, "0.0"},
      {5, 3, 1, "5.0"},
      {12.25, 3, 1, "12.3"},
      {0.15, 3, 1, "0.2"},
      {0.35, 3, 1, "0.4"},
      {-0.25, 3, 1, "-0.3"},
      {2.675, 4, 2, "2.68"},
      {999, 4, 2, "999.00"},
      {1000, 5, 0, " 1000"},
      {2.5, 2, 0, " 3"},
      {-0.4, 2, 0, " 0"},
      {7, 6, 2, "  7.00"},
      {3374.0345, 8, 2, " 3374.03"},
      {0.5, 4, 2, "0.50"},
      {9.995, 6, 2, " 10.00"},
      {-1e-9, 5, 2, " 0.00"},
      {123456789012.0, 0, 0, "123456789012"},
      {1e30, 0, 0, "1000000000000000000000000000000"},
      {0.000125, 0, 3, "0.000"},
      {0.0005, 0, 3, "0.001"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::format_fixed(c.v, c.w, c.d), c.text) << c.v << ":" << c.w << ":" << c.d;
}

// The width decides how many decimals are shown: 10 places less the sign, the first digit, the
// point and E-05 leave three. At least one decimal is kept, and a three-digit exponent makes the
// text one longer than asked: 13 places for a width of 12.
TEST(NumberFormat, IntegersAndExponentForm) {
  EXPECT_EQ(rtl::format_int(3, 4), "   3");
  EXPECT_EQ(rtl::format_int(-12345, 2), "-12345");
  EXPECT_EQ(rtl::format_exp(1.0), " 1.0000000000E+00");
  EXPECT_EQ(rtl::format_exp(-123.456), "-1.2345600000E+02");
  EXPECT_EQ(rtl::format_exp(0.0), " 0.0000000000E+00");
  EXPECT_EQ(rtl::format_exp(1e-5, 10), " 1.000E-05");
  EXPECT_EQ(rtl::format_exp(2.5, 3), " 2.5E+00");  // never narrower than one digit
  EXPECT_EQ(rtl::format_exp(1.5e200, 12), " 1.50000E+200");
}

// Six significant digits with trailing zeros dropped. The exponent form starts at 1e6 and below
// 0.0001, so 123456 is printed in full and 1234567 is rounded to 1.23457e+06.
TEST(NumberFormat, GeneralForm) {
  const std::pair<double, const char*> cases[] = {
      {-7, "-7"},         {0.75, "0.75"},           {1.0 / 3, "0.333333"}, {1e6, "1e+06"},
      {123456, "123456"}, {1234567, "1.23457e+06"}, {0.0001, "0.0001"},    {0.00001, "1e-05"},
      {0, "0"},           {2.5e-300, "2.5e-300"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(rtl::format_g(v), text) << v;
  EXPECT_EQ(rtl::format_g(INFINITY), "inf");
}

// The two ends of the range differ: 1e-400 is too small for a double and reads as 0, while 1e400
// is refused.
TEST(NumberFormat, ParsesOnlyWholeNumbers) {
  const std::pair<const char*, double> good[] = {
      {"5", 5},      {" -2.5 ", -2.5}, {"+3", 3},         {".5", 0.5},   {"5.", 5},
      {"1E3", 1000}, {"1e-2", 0.01},   {"-.25e+1", -2.5}, {"1e-400", 0},
  };
  for (auto [t, v] : good) {
    auto r = rtl::parse_real(t);
    // An assertion and not an expectation, because the next line dereferences the result.
    ASSERT_TRUE(r) << t;
    EXPECT_DOUBLE_EQ(*r, v) << t;
  }
  for (const char* t : {"", "  ", "abc", "1.2.3", ".", "-", "1e", "1e+", "5x", "1,5", "+-1", "0x10",
                        "inf", "nan", "1e400", "1 2"})
    EXPECT_FALSE(rtl::parse_real(t)) << t;
  EXPECT_EQ(rtl::parse_int(" 42 "), 42);
  EXPECT_EQ(rtl::parse_int("-7"), -7);
  EXPECT_EQ(rtl::parse_int("+7"), 7);
  // An integer must be written as one: 4.0 and 1e2 are refused although their values are whole,
  // and so is a number too long for the type.
  for (const char* t : {"", "4.0", "1e2", "+-1", "x", "99999999999999999999999"})
    EXPECT_FALSE(rtl::parse_int(t)) << t;
}

// Too large and not a number are separate answers, and both leave the value 0; too small counts as
// a number, 0. Digits and exponent must be weighed together: 1 with 400 zeros and e-390 is 1e10,
// though its digits alone overflow a double.
TEST(NumberFormat, TellsNumbersBeyondARangeFromTexts) {
  using rtl::NumberRead;
  const struct {
    std::string text;
    rtl::RealRange range;
    NumberRead kind;
    double value;
  } cases[] = {
      {"1e39", rtl::kSingleRange, NumberRead::kOutOfRange, 0},
      {"-1e39", rtl::kSingleRange, NumberRead::kOutOfRange, 0},
      {"3e38", rtl::kSingleRange, NumberRead::kNumber, 3e38f},
      {"1e-50", rtl::kSingleRange, NumberRead::kNumber, 0},
      {" 2e38 ", rtl::kReal48Range, NumberRead::kNotNumber, 0},  // no blanks in its fields
      {"2e38", rtl::kReal48Range, NumberRead::kOutOfRange, 0},
      {"1.7e38", rtl::kReal48Range, NumberRead::kNumber, 1.7e38},
      {"2e-39", rtl::kReal48Range, NumberRead::kNumber, 0},
      {std::string(300, '9'), rtl::kReal48Range, NumberRead::kOutOfRange, 0},
      {"0." + std::string(300, '0') + "1", rtl::kReal48Range, NumberRead::kNumber, 0},
      // Out of the doubles: many digits before a negative exponent are still large.
      {"1" + std::string(400, '0') + "e-1", {}, NumberRead::kOutOfRange, 0},
      {"1" + std::string(400, '0') + "e-390", {}, NumberRead::kNumber, 1e10},
      {"1e-9999999", {}, NumberRead::kNumber, 0},
      {"0e9999999", {}, NumberRead::kNumber, 0},
      {"1e9999999", {}, NumberRead::kOutOfRange, 0},
      {"1.2.3", {}, NumberRead::kNotNumber, 0},
      // The nearest single, not the double rounded again: 61666668.
      {"61666666.00000000003", rtl::kSingleRange, NumberRead::kNumber, 61666668},
  };
  for (const auto& c : cases) {
    rtl::RealRead r = rtl::read_real(c.text, c.range);
    // Some texts run past 400 characters, so a failure shows just the first twelve.
    EXPECT_EQ(r.kind, c.kind) << c.text.substr(0, 12);
    EXPECT_DOUBLE_EQ(r.value, c.value) << c.text.substr(0, 12);
  }
}

// The longest number at the front counts and the rest is ignored: 1.2.3 gives 1.2, and 1e gives 1
// because an exponent without digits is left out. Unlike parse_real there is no refusal: a text
// with no number, or one too large such as 1e400, gives 0.
TEST(NumberFormat, LeadingNumbersAsTheRunTimeReadsThem) {
  const std::pair<const char*, double> cases[] = {
      {"1.2.3", 1.2}, {" 0.5", 0.5}, {"-1", -1},   {"5e-1", 0.5}, {"0.5x", 0.5},
      {"1e", 1},      {"5.", 5},     {".", 0},     {"", 0},       {"abc", 0},
      {"+.25", 0.25}, {"12 34", 12}, {"1e400", 0}, {"-", 0},
  };
  for (auto [text, v] : cases) EXPECT_DOUBLE_EQ(rtl::leading_real(text), v) << '"' << text << '"';
}

}  // namespace
