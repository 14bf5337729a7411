// The help book and topics: the not-available topic, the context lookup,
// wrapping and reference positions, damaged files, the compiler's checks,
// and the program's own help file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "pc/host_files.h"
#include "screen_text.h"
#include "voradex/help_book.h"
#include "voradex/help_compiler.h"

namespace voradex {
namespace {

using testdata::Screen;

// A compile error is reported with EXPECT, since gtest's ASSERT macros need a void function; the
// caller goes on with whatever bytes came back.
std::string Compile(std::string_view source) {
  auto r = CompileHelp(source);
  EXPECT_TRUE(r.Errors.empty()) << (r.Errors.empty() ? "" : r.Errors[0]);
  return r.Bytes;
}

// Topic lines are numbered from 1 up to and including LineCount, as the loop bounds show.
std::vector<std::string> Lines(const THelpTopic& t) {
  std::vector<std::string> lines;
  for (int i = 1; i <= t.LineCount(); ++i) lines.push_back(t.LineText(i));
  return lines;
}

// There is no flag for the not-available topic, so it is recognised by what it shows: an empty
// line, the message with its leading blank, and no references.
bool IsNotAvailable(const THelpTopic& t) {
  return Lines(t) == std::vector<std::string>{"", " No help available in this context."} &&
         t.RefCount() == 0;
}

TEST(HelpBook, FilesWithoutTheSignatureHaveNoTopics) {
  // From no bytes at all to a bare signature with no header after it, then a full 12-byte header
  // whose first letter is wrong. That last string is given its length, because a plain literal
  // would end at its first zero byte.
  for (std::string bytes : {std::string(), std::string("FBH"), std::string("FBHF"),
                            std::string("XBHF\x0C\0\0\0\x0C\0\0\0", 12)}) {
    THelpBook book(bytes);
    EXPECT_TRUE(IsNotAvailable(book.FindTopic(1))) << bytes.size();
  }
  // The message line is 35 characters with its leading blank; the 36th is the line end that makes
  // the first line empty.
  EXPECT_EQ(THelpTopic::NotAvailable().Paragraphs()[0].Text.size(), 36u);
}

// The lookup takes the smallest stored context that is not below the one asked for. Asking 3 among
// 1, 5 and 9 gives 5; asking 10 finds nothing at or above it, so the not-available topic comes
// back. Titles show with a blank in front that the source does not have.
TEST(HelpBook, AContextShowsTheFirstTopicNotBelowIt) {
  THelpBook book(Compile("@1 One\n@5 Five\n@9 Nine\n"));
  struct Case {
    uint16_t asked;
    const char* title;  // nullptr: not available
  };
  for (auto [asked, title] : {Case{0, " One"}, Case{1, " One"}, Case{3, " Five"}, Case{5, " Five"},
                              Case{9, " Nine"}, Case{10, nullptr}, Case{65535, nullptr}}) {
    THelpTopic t = book.FindTopic(asked);
    if (title)
      EXPECT_EQ(t.LineText(1), title) << asked;
    else
      EXPECT_TRUE(IsNotAvailable(t)) << asked;
  }
}

TEST(HelpTopic, Wrapping) {
  struct Case {
    const char* text;
    bool wrap;
    int width;
    std::vector<std::string> lines;
  };
  // A line breaks after a blank where it can. "aaaa bbbb " fills 10 columns exactly, and a word
  // longer than the width is cut hard, so 12 letters at width 5 give 5, 5 and then "kl mn". A
  // final \r closes its line without opening an empty one, and an unwrapped paragraph ignores the
  // width.
  const Case cases[] = {
      {"aaaa bbbb cccc\r", true, 10, {"aaaa bbbb ", "cccc"}},
      {"abcd efgh", true, 4, {"abcd ", "efgh"}},  // the blank stays: W + 1 characters
      {"abcdefghijkl mn", true, 5, {"abcde", "fghij", "kl mn"}},
      {"short\r", true, 10, {"short"}},
      {"one\rtwo\r\rthree", true, 80, {"one", "two", "", "three"}},
      {"a line that is kept\rnext", false, 5, {"a line that is kept", "next"}},
      {"", true, 10, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    THelpTopic t({{c.text, c.wrap}}, {});
    t.SetWrapWidth(c.width);
    EXPECT_EQ(Lines(t), c.lines);
    // Reading one line past the end gives an empty string, not an error.
    EXPECT_EQ(t.LineText(static_cast<int>(c.lines.size()) + 1), "");
  }
}

TEST(HelpTopic, LinesReadOutOfOrderAgree) {
  THelpTopic t({{"alpha beta gamma delta\r", true}, {"\r", false}, {"one\rtwo\r", false}}, {});
  t.SetWrapWidth(6);
  auto in_order = Lines(t);
  // At width 6 the first paragraph wraps to "alpha ", "beta ", "gamma " and "delta"; the lone \r
  // adds an empty line and the last paragraph two more, which makes 7.
  ASSERT_EQ(in_order.size(), 7u);
  // The order jumps back and forth and repeats a line, so an answer that depended on the previous
  // read would differ from the one read in sequence.
  for (int i : {5, 2, 7, 1, 1, 6, 3}) EXPECT_EQ(t.LineText(i), in_order[i - 1]) << i;
  EXPECT_EQ(t.LineText(0), "");
}

TEST(HelpTopic, ReferencePositionsFollowTheWrapping) {
  THelpBook book(Compile(
      "@1 Title\nWords before a {reference|2} and more words after it, then {another one|2} "
      "at the end of a long paragraph.\n|{kept|2} in a line as it stands\n@2 Two\nText.\n"));
  THelpTopic t = book.FindTopic(1);
  ASSERT_EQ(t.RefCount(), 3);
  for (int width : {10, 25, 40, 71}) {
    t.SetWrapWidth(width);
    for (int i = 1; i <= t.RefCount(); ++i) {
      auto pos = t.RefPosition(i);
      ASSERT_TRUE(pos) << width << " " << i;
      // Line counts from 1 but Column from 0, so the column goes straight into substr. Where a
      // label runs over the line's end, substr stops at that end.
      std::string label = t.LineText(pos->Line).substr(pos->Column, pos->Length);
      std::string expected = i == 1 ? "reference" : i == 2 ? "another one" : "kept";
      // At 10 columns "another one" goes on over the next line.
      if (width == 10 && i == 2) expected = "another ";
      EXPECT_EQ(label, expected) << width;
      EXPECT_EQ(pos->Target, 2);
    }
  }
  t.SetWrapWidth(40);
  // " Title", "", then the paragraph: "Words before a reference and more words " ...
  EXPECT_EQ(t.RefPosition(1)->Line, 3);
  // "Words before a " is 15 characters, so the label starts at column 15 counted from 0.
  EXPECT_EQ(t.RefPosition(1)->Column, 15);
  // References are numbered from 1, so 0 and one past the count both give no position.
  EXPECT_FALSE(t.RefPosition(0));
  EXPECT_FALSE(t.RefPosition(4));
  // The paragraph holds three characters and the reference does not lie within them, so it has no
  // position even though its number is valid.
  THelpTopic outside({{"abc", false}}, {{2, 10, 3}});
  EXPECT_FALSE(outside.RefPosition(1));
}

TEST(HelpBook, DamagedFilesGiveTheNotAvailableTopic) {
  const std::string good = Compile("@1 One\nSome text with a {link|1}.\n");
  // The index position is stored low byte first at byte 8. Two bytes are enough for a source this
  // short, and the casts keep a byte above 0x7F from being sign-extended.
  auto index_pos = [&](const std::string& b) {
    return static_cast<size_t>(static_cast<uint8_t>(b[8]) | static_cast<uint8_t>(b[9]) << 8);
  };
  std::vector<std::pair<const char*, std::string>> cases;
  // Overwrites bytes in place, so the size and the later offsets stay those of the good file and
  // one field is damaged at a time.
  auto with = [&](const char* name, size_t at, std::string_view bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    cases.emplace_back(name, s);
  };
  size_t ix = index_pos(good);
  with("index beyond the end", 8, std::string("\xFF\xFF\0\0", 4));
  with("index of another type", ix, "\x10\x27");
  with("more entries used than stored", ix + 2, "\x05\0");
  with("a topic position of 0", ix + 8, std::string(4, '\0'));
  // Low byte first this is 0x80000000, negative as a signed 32-bit number; the next case,
  // 0x10000000, is positive but far past the end of the file.
  with("a negative topic position", ix + 8, std::string("\0\0\0\x80", 4));
  with("a topic position beyond the end", ix + 8, std::string("\0\0\0\x10", 4));
  // The first topic starts at byte 12, right after the header, so cutting the file at 20 bytes
  // leaves 8 bytes of it and no index.
  with("a topic of another type", 12, "\x11\x27");
  with("a paragraph longer than the file", 16, "\xFF\xFF");
  cases.emplace_back("cut inside the topic", good.substr(0, 20));
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsNotAvailable(THelpBook(bytes).FindTopic(1)));
  }
  // The undamaged file must still give its topic; otherwise the cases above would pass for the
  // wrong reason.
  EXPECT_FALSE(IsNotAvailable(THelpBook(good).FindTopic(1)));
}

// A refused source gives no bytes at all. Messages name the source line at fault, except the one
// about topic 1, which concerns the whole source.
TEST(HelpCompiler, RefusesWhatTheViewerCouldNotShow) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"@2 Two\n", "no topic 1, the one the viewer opens"},
      {"@1 One\n@1 Again\n", "line 2: a second topic of this context"},
      {"@1 One\nSee {there|7}.\n", "line 2: a reference to a topic that does not exist"},
      {"@1 One\nSee {there.\n", "line 2: a reference is written {text|context}"},
      {"@1 One\nSee {|1}.\n",
       "line 2: a reference needs a text of 1 to 255 characters and a "
       "context 1..65535"},
      {"@1 One\nA euro €.\n", "line 2: a character that code page 866 does not hold"},
      {"Before\n@1 One\n", "line 1: text before the first topic"},
      {"@x One\n", "line 1: a topic needs a context 1..65535"},
  };
  for (const auto& c : cases) {
    auto r = CompileHelp(c.source);
    EXPECT_TRUE(r.Bytes.empty()) << c.source;
    ASSERT_FALSE(r.Errors.empty()) << c.source;
    EXPECT_EQ(r.Errors[0], c.error) << c.source;
  }
}

// Neighbouring source lines join into one paragraph with a blank between them, an empty line
// starts a new paragraph, and lines after "|" keep their own breaks and leading blanks. The ";"
// line leaves nothing behind.
TEST(HelpCompiler, ParagraphsAndSymbols) {
  THelpBook book(
      Compile("; a comment\n@1 Заголовок\nПервый абзац\nв две строки.\n\n"
              "Второй: R² ≈ 1.\n|  как есть\n|  и это\n"));
  THelpTopic t = book.FindTopic(1);
  t.SetWrapWidth(70);
  EXPECT_EQ(Lines(t), Screen({" Заголовок", "", "Первый абзац в две строки.", "", "Второй: R² ≈ 1.",
                              "", "  как есть", "  и это"}));
}

TEST(HelpFile, TheProgramsHelpReadsBackWhole) {
  std::string source;
  ASSERT_EQ(pc::files::read_file(std::string(SUITE_SOURCE_DIR) + "/help/voradex-help.txt", source),
            pc::files::ReadStatus::Ok);
  std::string bytes = Compile(source);
  std::string built;
  ASSERT_EQ(pc::files::read_file(std::string(SUITE_BIN_DIR) + "/" + kHelpFileName, built),
            pc::files::ReadStatus::Ok);
  // The help file in the build directory must match a fresh compile of its source byte for byte,
  // so a stale one fails here.
  EXPECT_EQ(built, bytes);
  THelpBook book(bytes);
  ASSERT_FALSE(book.Contexts().empty());
  EXPECT_EQ(book.Contexts()[0], 1);
  EXPECT_EQ(book.FindTopic(1).LineText(1), Screen(" Справочная система"));
  for (uint16_t context : book.Contexts()) {
    THelpTopic t = book.FindTopic(context);
    ASSERT_FALSE(IsNotAvailable(t)) << context;
    t.SetWrapWidth(71);  // the columns of the help window
    for (int i = 1; i <= t.RefCount(); ++i) {
      auto pos = t.RefPosition(i);
      ASSERT_TRUE(pos) << context << " " << i;
      EXPECT_FALSE(IsNotAvailable(book.FindTopic(pos->Target)));
      // The limit is 72 for a width of 71 because the blank that ends a wrapped line may stand one
      // column past the width.
      EXPECT_LE(pos->Column + pos->Length, 72);
    }
    // Lines written with "|" are not wrapped, so this also holds the help source itself to 72
    // columns.
    for (int i = 1; i <= t.LineCount(); ++i) EXPECT_LE(t.LineText(i).size(), 72u) << context;
  }
}

}  // namespace
}  // namespace voradex
