// The calculator's register driven by key sequences, as a user types them.
#include "calculator_state.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/cp866.h"

namespace kvordesk {
namespace {

// Feeds key strings to a fresh calculator state and compares the resulting display as UTF-8 text.
// The sign is held apart from the digits, so shown joins the two before comparing.
std::string shown(const CalcState& c) {
  std::string s = pc::cp866::to_utf8(c.number);
  return c.sign == '-' ? "-" + s : s;
}

CalcState typed(const std::string& keys) {
  CalcState c;
  // The unsigned type keeps the sign-change key 0xF1 at 241 where plain char is signed.
  for (unsigned char k : keys) c.calcKey(k);
  return c;
}

TEST(CalcState, KeySequences) {
  struct Case {
    const char* keys;
    const char* display;
  } cases[] = {
      {"", "0"},
      {"2+3=", "5"},
      {"2+3==", "5"},
      {"50+10%", "55"},
      {"100*5%", "5"},
      {"2/3=", "0.666667"},
      {"1/3*3=", "0.999999"},  // the operand is read back from the display
      {"9999999*9999999=", "1e+14"},
      {"0.1+0.2=", "0.3"},
      {"5_*2=", "-10"},
      {"5\xF1", "-5"},
      {"5__", "5"},
      {"1.5.2", "1.52"},
      {"12\b\b\b", "0"},
      {"12\x1b", "1"},
      {"1e", "1"},
      {"007", "7"},
      {"1234567890123456", "123456789012345"},
      {"1234567890123456.7", "123456789012345."},  // the point counts as a character
      {"8-10=", "-2"},
      {"3*4\r", "12"},
      {"3*4\r5", "5"},
      {"2+3=7", "7"},
      {"2+3=*2=", "10"},
      {"1/0=", "Ошибка"},
      {"1/0=5+", "Ошибка"},
      {"1/0=5C", "0"},
      {"1/0=c4", "4"},
      {"123C", "0"},
  };
  // A percentage after + is taken of the first operand: 50+10% adds 5 and gives 55. Backspace and
  // Escape both remove one character, and erasing past the last digit leaves 0.
  for (const Case& c : cases) EXPECT_EQ(shown(typed(c.keys)), c.display) << c.keys;
}

TEST(CalcState, ErrorStateIgnoresEverythingButClear) {
  CalcState c = typed("1/0=");
  EXPECT_EQ(c.status, csError);
  for (unsigned char k : std::string("123+.\b_=%\r\xF1")) c.calcKey(k);
  EXPECT_EQ(shown(c), "Ошибка");
  c.calcKey('C');
  EXPECT_EQ(c.status, csFirst);
  // The sum shows that clearing leaves nothing of the failed division behind.
  EXPECT_EQ(shown(typed("1/0=C2+3=")), "5");
}

TEST(CalcState, ResultBeyondRangeIsAnError) {
  std::string keys;
  // Each factor is about 1e15, so the product passes the largest double, about 1.8e308, at the
  // 21st.
  for (int i = 0; i < 25; ++i) keys += "999999999999999*";
  EXPECT_EQ(shown(typed(keys)), "Ошибка");
  // A sign change after the error must not put a minus before the message.
  EXPECT_EQ(shown(typed(keys + "_")), "Ошибка");
}

TEST(CalcState, DisplayLineKeepsTheLastColumnFree) {
  EXPECT_EQ(typed("5_*2=").displayLine(18), "              -10 ");
  EXPECT_EQ(typed("").displayLine(18), "                0 ");
  EXPECT_EQ(pc::cp866::to_utf8(typed("1/0=").displayLine(18)), "           Ошибка ");
  // The longest number fits: one blank, the sign, 15 digits and the free last column make 18.
  EXPECT_EQ(typed("123456789012345_").displayLine(18), " -123456789012345 ");
}

}  // namespace
}  // namespace kvordesk
