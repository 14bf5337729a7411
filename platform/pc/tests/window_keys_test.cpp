// The window's key events and typed text as BIOS keys.
#include "pc/window_keys.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <vector>

#include "pc/cp866.h"

namespace {

using namespace pc;

TEST(WindowKeys, KeyEvents) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mods;
    uint8_t ch, scan;
    bool brk;
  } cases[] = {
      {SDLK_RETURN, 0, 13, 0x1C, false},     {SDLK_ESCAPE, 0, 27, 0x01, false},
      {SDLK_UP, 0, 0, 0x48, false},          {SDLK_F10, 0, 0, 0x44, false},
      {SDLK_F10, KMOD_LALT, 0, 0x71, false}, {SDLK_KP_5, KMOD_NUM, '5', 0x4C, false},
      {SDLK_KP_8, 0, 0, 0x48, false},  // Num Lock off: the cursor key
      {SDLK_KP_ENTER, 0, 13, 0xE0, false},   {SDLK_x, KMOD_LALT, 0, 0x2D, false},
      {SDLK_n, KMOD_LCTRL, 14, 0x31, false}, {SDLK_c, KMOD_LCTRL, 0, 0, true},
      {SDLK_PAUSE, KMOD_RCTRL, 0, 0, true},
  };
  for (const auto& c : cases) {
    auto k = window_keys::from_key_event(c.sym, c.mods);
    ASSERT_TRUE(k) << c.sym;
    EXPECT_EQ(k->ch, c.ch) << c.sym;
    EXPECT_EQ(k->scan, c.scan) << c.sym;
    EXPECT_EQ(k->brk, c.brk) << c.sym;
  }
  // Plain letters come as text.
  EXPECT_FALSE(window_keys::from_key_event(SDLK_a, 0));
  EXPECT_FALSE(window_keys::from_key_event(SDLK_a, KMOD_LSHIFT));
}

TEST(WindowKeys, TypedTextTakesTheRussianLayout) {
  std::vector<Key> got;
  window_keys::from_text("aН1", [&](Key k) { got.push_back(k); });
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].ch, 'a');
  EXPECT_EQ(got[0].scan, 0x1E);
  EXPECT_EQ(got[1].ch, 0x8D);  // Н
  EXPECT_EQ(got[1].scan, 0x15);
  EXPECT_EQ(got[2].ch, '1');
}

}  // namespace
