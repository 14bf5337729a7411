// Script parser: tokens, text, mouse actions and errors with positions.
#include <gtest/gtest.h>

#include "pc/script.h"

TEST(Script, ParsesEveryKindOfToken) {
  auto r = pc::parse_script(
      "# comment\n\"Ан\\\"\" Enter Alt-X # tail\nwait:250 snap:first click:3,4 dblclick:0,0\n"
      "mousedown:1,2 mousemove:5,6 mouseup:5,6 KPEnter Break");
  ASSERT_TRUE(std::holds_alternative<pc::Script>(r));
  const auto& t = std::get<pc::Script>(r).tokens;
  // Quoted text gives one key per character, so А, н and the escaped quote are t[0] to t[2] and
  // Enter is t[3]; comments give no token.
  ASSERT_EQ(t.size(), 14u);
  // The UTF-8 А arrives as its code page 866 byte.
  EXPECT_EQ(std::get<pc::ScriptKey>(t[0]).key.ch, 0x80);
  EXPECT_EQ(std::get<pc::ScriptKey>(t[2]).key.ch, '"');
  EXPECT_EQ(std::get<pc::ScriptKey>(t[4]).key.code(), 0x2D00);
  EXPECT_EQ(std::get<pc::ScriptWait>(t[5]).ms, 250u);
  EXPECT_EQ(std::get<pc::ScriptSnap>(t[6]).name, "first");
  auto click = std::get<pc::ScriptMouse>(t[7]);
  EXPECT_EQ(click.action, pc::ScriptMouse::Click);
  EXPECT_EQ(click.x, 3);
  EXPECT_EQ(click.y, 4);
  EXPECT_TRUE(std::get<pc::ScriptKey>(t[13]).key.brk);
}

TEST(Script, ErrorsCarryLineAndColumn) {
  // Errors point at the start of the bad token, as in wait:x at column 1, but inside quotes at the
  // character itself: the € after the opening quote is column 2.
  struct Case {
    const char* text;
    int line, column;
  } cases[] = {
      {"Enter\n  Entr", 2, 3}, {"\"open", 1, 1}, {"wait:x", 1, 1},
      {"Enter click:1", 1, 7}, {"snap:../x", 1, 1}, {"\"€\"", 1, 2},
  };
  for (const auto& c : cases) {
    auto r = pc::parse_script(c.text);
    ASSERT_TRUE(std::holds_alternative<pc::ScriptError>(r)) << c.text;
    EXPECT_EQ(std::get<pc::ScriptError>(r).line, c.line) << c.text;
    EXPECT_EQ(std::get<pc::ScriptError>(r).column, c.column) << c.text;
  }
}
