// The window's key events and typed text as BIOS keys.
#include "pc/window_keys.h"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <vector>

#include "pc/cp866.h"

namespace {

using namespace pc;

TEST(WindowKeys, KeyEventsByThePlaceOfTheKey) {
  struct Case {
    SDL_Scancode code;
    uint16_t mods;
    uint8_t ch, scan;
    bool brk;
  } cases[] = {
      {SDL_SCANCODE_RETURN, 0, 13, 0x1C, false},
      {SDL_SCANCODE_ESCAPE, 0, 27, 0x01, false},
      {SDL_SCANCODE_UP, 0, 0, 0x48, false},
      {SDL_SCANCODE_F10, 0, 0, 0x44, false},
      {SDL_SCANCODE_F10, KMOD_LALT, 0, 0x71, false},
      {SDL_SCANCODE_KP_ENTER, 0, 13, 0xE0, false},
      // Alt and Ctrl with letters whatever the layout types there (Alt-F, Alt-X, Ctrl-N).
      {SDL_SCANCODE_F, KMOD_LALT, 0, 0x21, false},
      {SDL_SCANCODE_X, KMOD_RALT, 0, 0x2D, false},
      {SDL_SCANCODE_N, KMOD_LCTRL, 14, 0x31, false},
      {SDL_SCANCODE_1, KMOD_LALT, 0, 0x78, false},
      {SDL_SCANCODE_C, KMOD_LCTRL, 0, 0, true},
      {SDL_SCANCODE_PAUSE, KMOD_RCTRL, 0, 0, true},
      // The keypad: Num Lock chooses digits or cursor keys, Shift turns it over.
      {SDL_SCANCODE_KP_5, KMOD_NUM, '5', 0x4C, false},
      {SDL_SCANCODE_KP_8, 0, 0, 0x48, false},
      {SDL_SCANCODE_KP_4, KMOD_LSHIFT, '4', 0x4B, false},
      {SDL_SCANCODE_KP_4, KMOD_NUM | KMOD_LSHIFT, 0, 0x4B, false},
      {SDL_SCANCODE_KP_0, KMOD_RSHIFT, '0', 0x52, false},
      {SDL_SCANCODE_KP_PERIOD, KMOD_LSHIFT, '.', 0x53, false},
      {SDL_SCANCODE_KP_PERIOD, 0, 0, 0x53, false},
  };
  for (const auto& c : cases) {
    auto k = window_keys::from_key_event(c.code, c.mods);
    ASSERT_TRUE(k) << c.code << " " << c.mods;
    EXPECT_EQ(k->ch, c.ch) << c.code << " " << c.mods;
    EXPECT_EQ(k->scan, c.scan) << c.code << " " << c.mods;
    EXPECT_EQ(k->brk, c.brk) << c.code << " " << c.mods;
  }
  // Plain and shifted letters come as text, in the layout's characters.
  EXPECT_FALSE(window_keys::from_key_event(SDL_SCANCODE_A, 0));
  EXPECT_FALSE(window_keys::from_key_event(SDL_SCANCODE_A, KMOD_LSHIFT));
  EXPECT_FALSE(window_keys::from_key_event(SDL_SCANCODE_KP_5, 0));
}

// Linux key codes are the PC's own scan codes in the main block.
TEST(WindowKeys, LinuxKeyCodes) {
  struct Case {
    int code;
    SDL_Scancode want;
  } cases[] = {
      {1, SDL_SCANCODE_ESCAPE},   {2, SDL_SCANCODE_1},         {11, SDL_SCANCODE_0},
      {30, SDL_SCANCODE_A},       {33, SDL_SCANCODE_F},        {45, SDL_SCANCODE_X},
      {68, SDL_SCANCODE_F10},     {75, SDL_SCANCODE_KP_4},     {83, SDL_SCANCODE_KP_PERIOD},
      {88, SDL_SCANCODE_F12},     {96, SDL_SCANCODE_KP_ENTER}, {105, SDL_SCANCODE_LEFT},
      {111, SDL_SCANCODE_DELETE}, {119, SDL_SCANCODE_PAUSE},   {500, SDL_SCANCODE_UNKNOWN}};
  for (const auto& c : cases) EXPECT_EQ(window_keys::from_linux_key(c.code), c.want) << c.code;
  // The scan code a PC gives for the key is the code itself.
  for (int code : {16, 30, 44, 50}) {
    auto k = window_keys::from_key_event(window_keys::from_linux_key(code), KMOD_LALT);
    ASSERT_TRUE(k) << code;
    EXPECT_EQ(k->scan, code);
  }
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
