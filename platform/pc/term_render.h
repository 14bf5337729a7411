// Terminal renderer: turns the text page into the escape bytes that change
// the last frame drawn into it (only cells that changed), with colours for
// truecolor, 256-colour and 16-colour terminals. Pure: bytes out, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pc/text_page.h"

namespace pc::term {

enum class ColorMode { Truecolor, Palette256, Basic16 };

// From COLORTERM and TERM as a terminal sets them.
ColorMode color_mode_from_env(const char* colorterm, const char* term);

struct Rgb {
  uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The CGA/EGA text palette, by attribute colour index.
extern const std::array<Rgb, 16> kPalette;

// Nearest xterm 256-colour index (from the colour cube and the grey ramp,
// whose values do not depend on the user's theme).
int nearest_256(Rgb c);

// SGR parameters selecting colour `index` of kPalette as foreground or background.
std::string sgr_colour(ColorMode mode, int index, bool background);

class Renderer {
 public:
  explicit Renderer(ColorMode mode) : mode_(mode) {}

  // Bytes that bring the terminal from the last frame to `page`.
  std::string render(const TextPage& page);

  // The terminal's content is unknown (start, resize, a notice): next render draws all.
  void invalidate() { valid_ = false; }

  ColorMode mode() const { return mode_; }

 private:
  struct Pen {
    int fg = -1, bg = -1;
    bool blink = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  Pen pen_for(uint8_t attr, bool blink_mode) const;
  void set_pen(std::string& out, Pen p);
  void move_to(std::string& out, int x, int y);

  ColorMode mode_;
  bool valid_ = false;
  std::array<Cell, TextPage::kCols * TextPage::kRows> prev_{};
  bool prev_blink_ = true;
  Pen pen_;
  int tx_ = -1, ty_ = -1;  // terminal cursor (0-based); -1 unknown
  int shown_ = -1;         // cursor visibility sent: -1 unknown
  int shape_ = -1;         // DECSCUSR sent
};

// A full-screen plain message (the terminal is too small, and the like).
std::string plain_notice(const std::string& text);

}  // namespace pc::term
