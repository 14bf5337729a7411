// Terminal input decoder: xterm sequences, text and mouse reports to BIOS input.
#include "pc/term_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pc::Key;
using pc::term::InputDecoder;
using pc::term::MouseReport;

namespace {

std::vector<pc::term::Input> decode_all(InputDecoder& d, std::string_view bytes) {
  d.feed(bytes);
  std::vector<pc::term::Input> out;
  while (auto in = d.next()) out.push_back(*in);
  return out;
}

Key only_key(std::string_view bytes) {
  InputDecoder d;
  auto in = decode_all(d, bytes);
  if (d.pending()) {
    d.timeout();
    while (auto more = d.next()) in.push_back(*more);
  }
  EXPECT_EQ(in.size(), 1u) << bytes;
  if (in.size() != 1 || !std::holds_alternative<Key>(in[0])) return Key{0xFF, 0xFF};
  return std::get<Key>(in[0]);
}

}  // namespace

TEST(TermInput, SequencesGiveBiosPairs) {
  struct Case {
    const char* bytes;
    uint16_t code;
    uint8_t shift;
  } cases[] = {
      {"a", 0x1E61, 0},
      {"A", 0x1E41, pc::kLeftShift},
      {"\r", 0x1C0D, 0},
      {"\n", 0x1C0A, pc::kCtrl},
      {"\x7f", 0x0E08, 0},
      {"\t", 0x0F09, 0},
      {"\x1b[Z", 0x0F00, pc::kLeftShift},
      {"\x01", 0x1E01, pc::kCtrl},
      {"\x03", 0x2E03, pc::kCtrl},
      {"\x1b", 0x011B, 0},
      {" ", 0x3920, 0},
      // Cursor keys, normal and application mode, with modifiers.
      {"\x1b[A", 0x4800, 0},
      {"\x1bOB", 0x5000, 0},
      {"\x1b[1;5D", 0x7300, pc::kCtrl},
      {"\x1b[1;5C", 0x7400, pc::kCtrl},
      {"\x1b[1;2A", 0x4800, pc::kLeftShift},
      {"\x1b[1;3A", 0x9800, pc::kAlt},
      {"\x1b\x1b[A", 0x9800, pc::kAlt},
      {"\x1b[1;7D", 0x9B00, pc::kCtrl | pc::kAlt},
      {"\x1b[H", 0x4700, 0},
      {"\x1b[F", 0x4F00, 0},
      {"\x1b[1~", 0x4700, 0},
      {"\x1b[4~", 0x4F00, 0},
      {"\x1b[1;5H", 0x7700, pc::kCtrl},
      // Editing keys.
      {"\x1b[2~", 0x5200, 0},
      {"\x1b[3~", 0x5300, 0},
      {"\x1b[3;2~", 0x5300, pc::kLeftShift},
      {"\x1b[2;5~", 0x9200, pc::kCtrl},
      {"\x1b[2;2~", 0x5200, pc::kLeftShift},
      {"\x1b[3;5~", 0x9300, pc::kCtrl},
      {"\x1b[5~", 0x4900, 0},
      {"\x1b[6;5~", 0x7600, pc::kCtrl},
      // Function keys in their xterm, vt220 and console forms.
      {"\x1bOP", 0x3B00, 0},
      {"\x1b[1;2P", 0x5400, pc::kLeftShift},
      {"\x1b[1;3R", 0x6A00, pc::kAlt},
      {"\x1b[13;3~", 0x6A00, pc::kAlt},
      {"\x1b[15~", 0x3F00, 0},
      {"\x1b[15;5~", 0x6200, pc::kCtrl},
      {"\x1b[17;2~", 0x5900, pc::kLeftShift},
      {"\x1b[21~", 0x4400, 0},
      {"\x1b[21;3~", 0x7100, pc::kAlt},
      {"\x1b[23~", 0x8500, 0},
      {"\x1b[24;5~", 0x8A00, pc::kCtrl},
      {"\x1b[[A", 0x3B00, 0},
      {"\x1bO2Q", 0x5500, pc::kLeftShift},
      // Alt as an Esc prefix.
      {"\x1bx", 0x2D00, pc::kAlt},
      {"\x1bX", 0x2D00, pc::kAlt},
      {"\x1b"
       "1",
       0x7800, pc::kAlt},
      {"\x1b"
       "0",
       0x8100, pc::kAlt},
      {"\x1b\r", 0x1C00, pc::kAlt},
      {"\x1b\x7f", 0x0E00, pc::kAlt},
      {"\x1bq", 0x1000, pc::kAlt},
      // The keypad in application mode.
      {"\x1bOk", 0x4E2B, 0},
      {"\x1bOm", 0x4A2D, 0},
      {"\x1bOj", 0x372A, 0},
      {"\x1bOo", 0xE02F, 0},
      {"\x1bOM", 0xE00D, 0},
      {"\x1bOw", 0x4737, 0},
      {"\x1bOp", 0x5230, 0},
      {"\x1bOn", 0x532E, 0},
      // Keyboard protocols reporting plain keys as CSI u.
      {"\x1b[13;5u", 0x1C0A, pc::kCtrl},
      {"\x1b[27u", 0x011B, 0},
      // Cyrillic on the Russian layout.
      {"н", 0x15AD, 0},
      {"Н", 0x158D, pc::kLeftShift},
      {"й", 0x10A9, 0},
      {"Я", 0x2C9F, pc::kLeftShift},
      {"ё", 0x29F1, 0},
      {"ж", 0x27A6, 0},
      {"\x1bн", 0x1500, pc::kAlt},
      {"\x1bф", 0x1E00, pc::kAlt},
  };
  for (const auto& c : cases) {
    Key k = only_key(c.bytes);
    EXPECT_EQ(k.code(), c.code) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(k.shift, c.shift) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(TermInput, BreakKeys) {
  Key brk = only_key("\x1c");  // Ctrl-\ is Ctrl-Break
  EXPECT_TRUE(brk.brk);
  EXPECT_FALSE(only_key("\x03").brk);  // Ctrl-C is a key; the front end flags the break
}

TEST(TermInput, KeysRunTogetherAndSplitAcrossReads) {
  InputDecoder d;
  auto in = decode_all(d, "ab\x1b[Bн\r");
  ASSERT_EQ(in.size(), 5u);
  EXPECT_EQ(std::get<Key>(in[2]).code(), 0x5000);
  EXPECT_EQ(std::get<Key>(in[3]).code(), 0x15AD);

  // A sequence or a character cut between two reads waits for the rest.
  EXPECT_TRUE(decode_all(d, "\x1b[1;5").empty());
  EXPECT_TRUE(d.pending());
  in = decode_all(d, "D\xd0");
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(std::get<Key>(in[0]).code(), 0x7300);
  in = decode_all(d, "\xbd");
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(std::get<Key>(in[0]).code(), 0x15AD);
  EXPECT_FALSE(d.pending());
}

TEST(TermInput, EscTimeoutDecidesWhatWasTyped) {
  struct Case {
    const char* bytes;
    std::vector<uint16_t> codes;
  } cases[] = {
      {"\x1b", {0x011B}},
      {"\x1b\x1b", {0x011B, 0x011B}},
      {"\x1b[", {0x1A00}},  // Alt-[
      {"\x1bO", {0x1800}},  // Alt-O
      {"\x1b\x1b\x1b", {0x011B, 0x011B, 0x011B}},
  };
  for (const auto& c : cases) {
    InputDecoder d;
    auto in = decode_all(d, c.bytes);
    ASSERT_TRUE(d.pending());
    d.timeout();
    while (auto more = d.next()) in.push_back(*more);
    std::vector<uint16_t> codes;
    for (auto& i : in) codes.push_back(std::get<Key>(i).code());
    EXPECT_EQ(codes, c.codes) << testing::PrintToString(std::string(c.bytes));
    EXPECT_FALSE(d.pending());
  }
}

TEST(TermInput, RepliesAndUnknownSequencesAreDropped) {
  InputDecoder d;
  // Device attributes, focus in, a cursor report, a wheel turn, a character
  // outside the code page, then a key.
  auto in = decode_all(d, "\x1b[?1;2c\x1b[I\x1b[12;40R\x1b[<64;3;3M€\x1b[99~z");
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(std::get<Key>(in[0]).code(), 0x2C7A);
  // A broken sequence is dropped without eating the key after it.
  in = decode_all(d, "\x1b[1;\x01");
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(std::get<Key>(in[0]).code(), 0x1E01);
}

TEST(TermInput, SgrMouseReports) {
  InputDecoder d;
  auto in = decode_all(d,
                       "\x1b[<0;10;5M"    // left down at column 10, row 5 (1-based)
                       "\x1b[<32;12;6M"   // drag
                       "\x1b[<2;12;6M"    // right down too
                       "\x1b[<0;12;6m"    // left up
                       "\x1b[<18;1;1m");  // right up, Ctrl held
  ASSERT_EQ(in.size(), 5u);
  struct Want {
    pc::MouseEvent::Kind kind;
    int col, row;
    uint8_t buttons, shift;
  } want[] = {
      {pc::MouseEvent::Down, 9, 4, 1, 0},       {pc::MouseEvent::Move, 11, 5, 1, 0},
      {pc::MouseEvent::Down, 11, 5, 3, 0},      {pc::MouseEvent::Up, 11, 5, 2, 0},
      {pc::MouseEvent::Up, 0, 0, 0, pc::kCtrl},
  };
  for (size_t i = 0; i < in.size(); ++i) {
    ASSERT_TRUE(std::holds_alternative<MouseReport>(in[i])) << i;
    const auto& r = std::get<MouseReport>(in[i]);
    EXPECT_EQ(r.kind, want[i].kind) << i;
    EXPECT_EQ(r.col, want[i].col) << i;
    EXPECT_EQ(r.row, want[i].row) << i;
    EXPECT_EQ(r.buttons, want[i].buttons) << i;
    EXPECT_EQ(r.shift, want[i].shift) << i;
  }
}

TEST(TermInput, OverlongSequencesDecodeAlikeHoweverTheBytesArrive) {
  // Longer than any key: dropped as garbage (Esc and its introducer), the
  // rest typed, both when the final byte comes in the same read and when it
  // comes later; what waits meanwhile stays bounded.
  const std::string params(InputDecoder::kMaxSequence + 5, '9');
  for (std::string seq : {"\x1b[" + params + "A", "\x1bO" + params + "A"}) {
    InputDecoder whole, split;
    auto a = decode_all(whole, seq);
    std::vector<pc::term::Input> b;
    for (char c : seq) {
      auto more = decode_all(split, std::string_view(&c, 1));
      b.insert(b.end(), more.begin(), more.end());
      EXPECT_LE(split.pending_bytes(), InputDecoder::kMaxPending);
    }
    ASSERT_EQ(a.size(), params.size() + 1) << seq;
    ASSERT_EQ(b.size(), a.size()) << seq;
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(std::get<Key>(a[i]), std::get<Key>(b[i]));
    EXPECT_EQ(std::get<Key>(a.back()).code(), 0x1E41);  // the final byte as "A"
  }
}
