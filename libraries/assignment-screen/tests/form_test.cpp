// Entry fields: the tidying of values, the date rule, and form runs driven by
// keys (moving in the ring, refused keys, insert mode, validators).
#include <gtest/gtest.h>

#include "entry_field.h"
#include "keyboard.h"
#include "screen_run.h"

namespace {

using namespace wlib;
using wlib_test::run;
using wlib_test::screen;

// Checks entry fields on two levels. The tidying functions and the date rule are called directly
// on tables of cases, while the form tests go through run_form, which builds a window with two
// fields, plays a script of keys and hands back both buffers and the key that ended the form. The
// key test at the end calls get_key on its own, with the quit and about actions replaced by flags.
TEST(Field, TidyingWhenLeft) {
  struct Case {
    const char* in;
    bool zero;
    const char* out;
  };
  // Without zero fill the value is pushed to the right at the same width, leading zeros go, and an
  // empty field becomes 0. With zero fill "7 " becomes "07", but an all-blank field stays blank.
  for (Case c : {Case{"  3  ", false, "    3"}, Case{"00000", false, "    0"},
                 Case{"  ", false, " 0"}, Case{"12   ", false, "   12"}, Case{"007", false, "  7"},
                 Case{"-5   ", false, "   -5"}, Case{"7 ", true, "07"}, Case{"5 ", true, "05"},
                 Case{"  ", true, "  "}, Case{"12", true, "12"}}) {
    std::string b = c.in;
    c.zero ? zero_fill(b) : blank_justify(b);
    EXPECT_EQ(b, c.out) << '[' << c.in << ']';
  }
}

TEST(Field, DateRule) {
  struct Case {
    const char* d;
    bool ok;
  };
  // The digits are day, month and year: 290200 passes because year 00 counts as a leap year,
  // 290201 does not. Six blanks pass as a date not given.
  for (Case c :
       {Case{"290200", true}, Case{"290201", false}, Case{"310400", false}, Case{"      ", true},
        Case{"311299", true}, Case{"001299", false}, Case{"011300", false}, Case{"280201", true}}) {
    EXPECT_EQ(date_valid(c.d), c.ok) << c.d;
  }
}

struct Form {
  std::string a, b;
  int result = 0;
  bool error_seen = false;
};

// Two fields on one row: "__" at column 2 and "_____" at column 10.
Form run_form(std::string_view script, int type_a = 'C', int type_b = 'C',
              FieldValidator v = nullptr) {
  // The body captures nothing, so what it needs is static; f therefore has to be cleared on each
  // call, and the caller gets a copy.
  static Form f;
  static int ta, tb;
  static FieldValidator va;
  f = Form{};
  ta = type_a;
  tb = type_b;
  va = v;
  // The added F2 ends the form when the script itself does not.
  std::string s = std::string(script) + " F2";
  run(
      [] {
        ScreenWindow* w = window_open(0, 0, 3, 30);
        window_show(w);
        field_add(w, 2, 0, "__", &f.a, ta)->validate = va;
        field_add(w, 10, 0, "_____", &f.b, tb);
        form_blank_fields(w);
        f.result = form_run(w);
      },
      s);
  return f;
}

TEST(Form, KeysInFields) {
  struct Case {
    const char* script;
    const char* a;
    const char* b;
  };
  // Leaving a field tidies it, so a field passed through empty reads " 0", while one never entered
  // keeps its blanks. In the insert cases 9 goes in at the cursor: 123 becomes 1923, and the full
  // 12345 becomes 91234, its last digit pushed out.
  for (Case c : {
           Case{"\"3\" Tab \"12\"", " 3", "   12"},
           Case{"\"12\" \"45\"", "12", "   45"},  // the last place moves on
           Case{"Left \"7\"", " 0", "    7"},     // Left at the first place: last field
           Case{"\"1.2\"", "12", "    0"},        // "." is ignored
           Case{"\"x1\"", " 1", "     "},         // refused, then accepted; F2 in the first field
           Case{"Tab \"-5\"", " 0", "   -5"},
           Case{"Tab \"1234\" Left Left Left Backspace", " 0", "  234"},
           Case{"Tab \"1234\" Home Left Left Left Left Del", " 0", "  234"},
           Case{"Tab \"123\" Left Left Ins \"9\" Ins", " 0", " 1923"},
           Case{"Tab \"12345\" Up Left Left Left Left Ins \"9\" Ins", " 0", "91234"},
           Case{"\"5\" Esc", "5 ", "     "},  // Esc keeps it as typed
       }) {
    Form f = run_form(c.script);
    EXPECT_EQ(f.a, c.a) << c.script;
    EXPECT_EQ(f.b, c.b) << c.script;
  }
}

TEST(Form, EndKeysAndZeroFill) {
  // The result is the key that ended the form: Esc gives 27, the F2 added by run_form gives 188.
  EXPECT_EQ(run_form("\"7\" Esc").result, 27);
  EXPECT_EQ(run_form("\"7\"").result, 188);
  EXPECT_EQ(run_form("\"7\" Enter", 'Z').a, "07");
}

TEST(Form, RefusedKeyShowsTheErrorUntilTheNextKey) {
  auto r = run(
      [] {
        static std::string a;
        ScreenWindow* w = window_open(0, 0, 3, 30);
        window_show(w);
        field_add(w, 0, 0, "___", &a, 'C');
        form_blank_fields(w);
        form_run(w);
      },
      "\"x\" snap:refused \"1\" snap:gone F2");
  // The form covers only rows 0 to 2, so row 22 belongs to the error window alone. The 50 columns
  // before it are blanks of one byte each, which lets substr count columns.
  EXPECT_EQ(r.row("refused", 22).substr(50), "│Numbers only│");
  EXPECT_EQ(r.row("gone", 22), "");
}

TEST(Form, ValidatorRefusalStaysInTheField) {
  // A result other than 0 refuses the value. std::stoi throws on a text without digits, so scripts
  // using this validator type a number first.
  auto small = [](const std::string& b) { return std::stoi(b) > 20 ? 1 : 0; };
  Form f = run_form("\"42\" \"12\" \"3\"", 'Z', 'C', small);
  EXPECT_EQ(f.a, "12");  // 42 refused: typing again replaced it
  EXPECT_EQ(f.b, "    3");
}

TEST(Form, AnyTypeUpperCasesAndTakesPrintablesOnly) {
  // "ab" fills the first field and moves on; F3 leaves no trace in the second, and the text there
  // stays on the left.
  Form f = run_form("\"ab\" \"q\" F3 \"z\"", 'A', 'A');
  EXPECT_EQ(f.a, "AB");
  EXPECT_EQ(f.b, "QZ   ");
}

}  // namespace

namespace {

TEST(Keys, HotKeysAreExtendedKeysOnly) {
  static bool quit_seen;
  static bool about_seen;
  quit_seen = about_seen = false;
  run(
      [] {
        wlib::quit_action = [] { quit_seen = true; };
        wlib::about_action = [] { about_seen = true; };
        // In code page 866 these letters have the codes 173 and 241, the same numbers as 128 plus
        // the scan codes of Alt-X (45) and Alt-F10 (113). Only the real extended keys may run the
        // actions.
        EXPECT_EQ(wlib::get_key(), 173);  // the letter н
        EXPECT_EQ(wlib::get_key(), 241);  // the letter ё
        EXPECT_FALSE(quit_seen);
        EXPECT_FALSE(about_seen);
        EXPECT_EQ(wlib::get_key(), wlib::key::kAltF10);
        EXPECT_TRUE(about_seen);
        EXPECT_EQ(wlib::get_key(), wlib::key::kCtrlEnter);
        EXPECT_EQ(wlib::get_key(), wlib::key::kEnter);
        wlib::get_key();
        EXPECT_TRUE(quit_seen);
        // The actions are globals that run() does not reset, so they would stay set for later
        // tests.
        wlib::quit_action = nullptr;
        wlib::about_action = nullptr;
      },
      "\"нё\" Alt-F10 Ctrl-Enter Enter Alt-X");
}

}  // namespace
