// Terminal renderer: what reaches the terminal for a frame and for a change.
#include "pc/term_render.h"

#include <gtest/gtest.h>

#include <string>

using pc::TextPage;
using pc::term::ColorMode;
using pc::term::Renderer;

namespace {
bool has(const std::string& s, const std::string& part) { return s.find(part) != s.npos; }
}  // namespace

TEST(TermRender, FirstFrameDrawsAllThenOnlyChanges) {
  TextPage page;
  const char text[] = "\x8f\xe0\xa8\xa2\xa5\xe2 \xc9\xcd\xbb";  // Привет ╔═╗ in code page 866
  for (int i = 0; text[i]; ++i) page.put_char(i, 0, static_cast<uint8_t>(text[i]));
  page.put_char(20, 0, 0);  // code 0 is shown blank
  Renderer r(ColorMode::Truecolor);
  std::string first = r.render(page);
  EXPECT_TRUE(has(first, "\x1b[2J"));
  EXPECT_TRUE(has(first, "Привет ╔═╗"));
  EXPECT_FALSE(has(first, std::string(1, '\0')));
  EXPECT_EQ(r.render(page), "");

  // One cell: a jump, the glyph, the cursor back home. No colours: they did not change.
  page.put_char(40, 12, 'X');
  EXPECT_EQ(r.render(page), "\x1b[13;41HX\x1b[1H");
  page.put_char(41, 12, 0xAD);  // н
  EXPECT_EQ(r.render(page), "\x1b[13;42Hн\x1b[1H");

  // A new colour costs one SGR with only what changed.
  page.put(5, 3, pc::Cell{'*', 0x0E});
  std::string coloured = r.render(page);
  EXPECT_EQ(coloured, "\x1b[4;6H\x1b[38;2;255;255;85m*\x1b[1H");
  EXPECT_LT(coloured.size(), 64u);

  // The cursor moving alone.
  page.set_cursor(10, 10);
  EXPECT_EQ(r.render(page), "\x1b[11;11H");

  r.invalidate();
  EXPECT_TRUE(has(r.render(page), "\x1b[2J"));
}

TEST(TermRender, ColoursInEachMode) {
  struct Case {
    ColorMode mode;
    uint8_t attr;
    const char* fg;
    const char* bg;
  } cases[] = {
      {ColorMode::Truecolor, 0x1E, "38;2;255;255;85", "48;2;0;0;170"},
      {ColorMode::Truecolor, 0x46, "38;2;170;85;0", "48;2;170;0;0"},  // brown on red
      {ColorMode::Palette256, 0x06, "38;5;130", "48;5;16"},           // brown, black
      {ColorMode::Palette256, 0x78, "38;5;240", "48;5;248"},          // dark grey on grey
      {ColorMode::Basic16, 0x1E, "93", "44"},                         // yellow on blue
      {ColorMode::Basic16, 0x34, "31", "46"},                         // red on cyan
      {ColorMode::Basic16, 0x09, "94", "40"},                         // light blue
  };
  for (const auto& c : cases) {
    TextPage page;
    page.clear(c.attr);
    std::string out = Renderer(c.mode).render(page);
    EXPECT_TRUE(has(out, c.fg)) << int(c.attr) << " " << out.substr(0, 40);
    EXPECT_TRUE(has(out, c.bg)) << int(c.attr) << " " << out.substr(0, 40);
  }
}

TEST(TermRender, BitSevenBlinksOrBrightensTheBackground) {
  TextPage page;
  page.clear(0x9F);
  Renderer r(ColorMode::Truecolor);
  std::string blinking = r.render(page);
  EXPECT_TRUE(has(blinking, "48;2;0;0;170;5m"));
  page.set_blink(false);
  std::string bright = r.render(page);  // the switch alone redraws every cell
  EXPECT_TRUE(has(bright, "48;2;85;85;255;25m"));
  EXPECT_GT(bright.size(), 2000u);
}

TEST(TermRender, CursorShapeAndVisibility) {
  TextPage page;
  Renderer r(ColorMode::Basic16);
  std::string first = r.render(page);
  EXPECT_TRUE(has(first, "\x1b[3 q"));  // the usual underline
  EXPECT_TRUE(has(first, "\x1b[?25h"));
  page.set_cursor_shape(0, 7);
  EXPECT_EQ(r.render(page), "\x1b[1 q");  // full block
  page.set_cursor_shape(0x20, 7);
  EXPECT_EQ(r.render(page), "\x1b[?25l");
  page.set_cursor_shape(6, 7);
  EXPECT_EQ(r.render(page), "\x1b[3 q\x1b[?25h");
}

TEST(TermRender, ColourModeFromEnvironment) {
  struct Case {
    const char* colorterm;
    const char* term;
    ColorMode mode;
  } cases[] = {
      {"truecolor", "xterm-256color", ColorMode::Truecolor},
      {"24bit", "xterm", ColorMode::Truecolor},
      {nullptr, "tmux-256color", ColorMode::Palette256},
      {"", "xterm", ColorMode::Basic16},
      {nullptr, "linux", ColorMode::Basic16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pc::term::color_mode_from_env(c.colorterm, c.term), c.mode) << c.term;
}
