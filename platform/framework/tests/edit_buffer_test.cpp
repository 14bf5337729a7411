// The editor's text engine: lines and line ends as read, cursor motions,
// editing with undo runs, find and replace with their option bits.
#include "framework/edit_buffer.h"

#include <gtest/gtest.h>

#include "pc/cp866.h"

using namespace pc::literals;
using fw::EditBuffer;
using fw::Motion;
using fw::ReplaceAnswer;
using fw::TextRange;

namespace {

EditBuffer with(std::string_view text) {
  EditBuffer b;
  b.setText(std::string(text));
  return b;
}

TEST(EditBuffer, LinesEndAsRead) {
  struct Case {
    std::string_view text, eol;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", "\r\n", {""}},
      {"ab\r\ncd", "\r\n", {"ab", "cd"}},
      {"ab\ncd\n", "\n", {"ab", "cd", ""}},
      {"ab\rcd", "\r", {"ab", "cd"}},
      {"a\r\n\nb\r", "\r\n", {"a", "", "b", ""}},
  };
  for (const auto& c : cases) {
    EditBuffer b = with(c.text);
    EXPECT_EQ(b.lineEnding(), c.eol) << c.text;
    ASSERT_EQ(b.lineCount(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(b.lineText(i), c.lines[i]);
  }
  // Enter adds the text's own line end; a new text gets CR LF.
  EditBuffer lf = with("x\ny");
  lf.setCursor(1);
  lf.newLine();
  EXPECT_EQ(lf.text(), "x\n\ny");
  EditBuffer fresh;
  fresh.insert("a");
  fresh.newLine();
  EXPECT_EQ(fresh.text(), "a\r\n");
}

TEST(EditBuffer, CursorNeverSplitsCrLf) {
  EditBuffer b = with("ab\r\ncd");
  b.setCursor(3);
  EXPECT_EQ(b.cursor(), 2u);
  b.move(Motion::Right);
  EXPECT_EQ(b.cursor(), 4u);
  b.move(Motion::Left);
  EXPECT_EQ(b.cursor(), 2u);
  b.deleteChar();  // the whole line break goes
  EXPECT_EQ(b.text(), "abcd");
  b.undo();
  b.setCursor(4);
  b.backspace();
  EXPECT_EQ(b.text(), "abcd");
}

TEST(EditBuffer, Motions) {
  // Lines: "one two" / "\tx" / "" / "last line"
  EditBuffer b = with("one two\r\n\tx\r\n\r\nlast line");
  struct Case {
    std::size_t from;
    Motion m;
    std::size_t to;
  } cases[] = {
      {0, Motion::WordRight, 4}, {6, Motion::WordLeft, 4}, {5, Motion::LineEnd, 7},
      {5, Motion::LineStart, 0}, {5, Motion::TextEnd, 24}, {20, Motion::TextStart, 0},
      {5, Motion::Down, 9},       // column 5 falls inside the tab: before it
      {17, Motion::Up, 13},       // the empty line
      {2, Motion::PageDown, 17},  // three lines down, column 2
      {20, Motion::PageUp, 5},
  };
  for (const auto& c : cases) {
    b.setCursor(c.from);
    b.move(c.m, false, 3);
    EXPECT_EQ(b.cursor(), c.to) << c.from << " motion " << static_cast<int>(c.m);
  }
  // Up and Down keep the column they started from across a short line.
  b.setCursor(19);  // "last line" column 4
  b.move(Motion::Up);
  b.move(Motion::Up);
  b.move(Motion::Up);
  EXPECT_EQ(b.cursor(), 4u);
  EXPECT_EQ(b.columnOf(10), 8u);  // after the tab
  EXPECT_EQ(b.widestLine(), 9u);
}

TEST(EditBuffer, ShiftMotionSelects) {
  EditBuffer b = with("hello world");
  b.setCursor(6);
  b.move(Motion::LineEnd, true);
  EXPECT_EQ(b.selection(), (TextRange{6, 11}));
  EXPECT_EQ(b.selectedText(), "world");
  b.typeChar('W', false);  // typing replaces the selection
  EXPECT_EQ(b.text(), "hello W");
  b.select(0, 5);
  b.insertText("bye", true);
  EXPECT_EQ(b.text(), "bye W");
  EXPECT_EQ(b.selectedText(), "bye");
}

TEST(EditBuffer, OverwriteStopsAtLineEnd) {
  EditBuffer b = with("ab\r\nc");
  b.typeChar('X', true);
  b.typeChar('Y', true);
  b.typeChar('Z', true);
  EXPECT_EQ(b.text(), "XYZ\r\nc");
}

TEST(EditBuffer, UndoRestoresRunsAndModifiedState) {
  EditBuffer b = with("text");
  EXPECT_FALSE(b.modified());
  EXPECT_FALSE(b.canUndo());
  b.setCursor(4);
  for (char c : std::string_view(" more")) b.typeChar(static_cast<unsigned char>(c), false);
  b.backspace();
  b.backspace();
  b.setCursor(0);
  b.deleteChar();
  EXPECT_EQ(b.text(), "ext mo");
  EXPECT_TRUE(b.modified());
  ASSERT_TRUE(b.undo());  // the deletion at the start
  EXPECT_EQ(b.text(), "text mo");
  EXPECT_EQ(b.cursor(), 0u);
  ASSERT_TRUE(b.undo());  // both backspaces, one run
  EXPECT_EQ(b.text(), "text more");
  ASSERT_TRUE(b.undo());  // the whole typed run
  EXPECT_EQ(b.text(), "text");
  EXPECT_EQ(b.cursor(), 4u);
  EXPECT_FALSE(b.modified());
  EXPECT_FALSE(b.undo());

  // A save in the middle of a run: undo then goes past the saved state.
  b.typeChar('!', false);
  b.markSaved();
  b.typeChar('?', false);
  EXPECT_TRUE(b.modified());
  b.undo();
  EXPECT_EQ(b.text(), "text");
  EXPECT_TRUE(b.modified());
}

TEST(EditBuffer, UndoDepthAndSwitch) {
  EditBuffer b;
  for (std::size_t i = 0; i < EditBuffer::kUndoDepth + 5; ++i) {
    b.insert("x");
    b.setCursor(b.size());  // a move ends the step
  }
  EXPECT_EQ(b.undoSteps(), EditBuffer::kUndoDepth);
  while (b.undo()) {
  }
  EXPECT_EQ(b.text(), "xxxxx");
  b.setUndoEnabled(false);  // the clipboard keeps no undo
  b.insert("y");
  EXPECT_FALSE(b.canUndo());
  EXPECT_TRUE(b.modified());
}

TEST(EditBuffer, FindOptions) {
  std::string text = "Цена цена ценами, ЦЕНА_1 price Price"_cp.data();
  EditBuffer b = with(text);
  auto at = [&](std::string_view pat, uint16_t opt, std::size_t from) -> long {
    TextRange r;
    return b.find(pat, opt, from, r) ? static_cast<long>(r.begin) : -1;
  };
  using fw::efCaseSensitive;
  using fw::efWholeWordsOnly;
  std::string cena = std::string("цена"_cp);
  EXPECT_EQ(at(cena, 0, 0), 0);  // Cyrillic folds
  EXPECT_EQ(at(cena, efCaseSensitive, 0), 5);
  EXPECT_EQ(at(cena, 0, 11), 18);                // without whole words, inside "ЦЕНА_1"
  EXPECT_EQ(at(cena, efWholeWordsOnly, 6), -1);  // "ценами", "ЦЕНА_1" are other words
  EXPECT_EQ(at("Price", efCaseSensitive, 0), 31);
  EXPECT_EQ(at("PRICE", efWholeWordsOnly, 26), 31);
  EXPECT_EQ(at("", 0, 0), -1);
  EXPECT_EQ(at("absent", 0, 0), -1);
  // search selects and goes on past its match
  b.setCursor(0);
  ASSERT_TRUE(b.search("price", 0));
  EXPECT_EQ(b.selection(), (TextRange{25, 30}));
  ASSERT_TRUE(b.search("price", 0));
  EXPECT_EQ(b.selection(), (TextRange{31, 36}));
  EXPECT_FALSE(b.search("price", 0));
}

TEST(EditBuffer, ReplaceWithPromptAndAll) {
  using fw::efPromptOnReplace;
  using fw::efReplaceAll;
  struct Case {
    uint16_t options;
    std::vector<ReplaceAnswer> answers;
    std::string_view result;
    std::size_t replaced;
  } cases[] = {
      {0, {}, "b a a", 1},
      {efReplaceAll, {}, "b b b", 3},
      {efReplaceAll | efPromptOnReplace,
       {ReplaceAnswer::Yes, ReplaceAnswer::No, ReplaceAnswer::Yes},
       "b a b",
       2},
      {efReplaceAll | efPromptOnReplace, {ReplaceAnswer::No, ReplaceAnswer::Cancel}, "a a a", 0},
      {efPromptOnReplace, {ReplaceAnswer::No}, "a a a", 0},
  };
  for (const auto& c : cases) {
    EditBuffer b = with("a a a");
    std::size_t asked = 0, replaced = 99;
    auto prompt = [&] {
      EXPECT_EQ(b.selectedText(), "a");  // the match is shown selected
      return c.answers.at(asked++);
    };
    EXPECT_TRUE(b.replaceFrom("a", "b", c.options, prompt, &replaced));
    EXPECT_EQ(b.text(), c.result) << c.options;
    EXPECT_EQ(replaced, c.replaced) << c.options;
    EXPECT_EQ(asked, c.answers.size()) << c.options;
    if (c.replaced) {
      b.undo();  // one step undoes the whole replacement
      EXPECT_EQ(b.text(), "a a a");
    }
  }
  EditBuffer b = with("aaa");
  EXPECT_FALSE(b.replaceFrom("x", "y", efReplaceAll, nullptr));
  // Replacing with text containing the pattern does not loop.
  EXPECT_TRUE(b.replaceFrom("a", "aa", efReplaceAll, nullptr));
  EXPECT_EQ(b.text(), "aaaaaa");
  // A match found and selected by a search is the first one replaced.
  EditBuffer s = with("x a a");
  s.search("a", 0);
  s.replaceFrom("a", "b", 0, nullptr);
  EXPECT_EQ(s.text(), "x b a");
}

}  // namespace
