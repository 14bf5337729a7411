// Opening and closing graphics, result codes and texts, and the settings:
// viewport, colours, palette, line, fill and text styles.
#include "graph/graph.h"

#include <cstdlib>
#include <cstring>

#include "graph/state.h"
#include "pc/video.h"

namespace graph {
namespace detail {

// Holds the one settings record behind all graphics calls and switches the machine into and out of
// graphics mode. InitGraph stores the machine as owner and loads the defaults; from then on
// open_machine() compares that owner with the current machine before a call may touch the screen.
// Setters check their arguments before storing them, and a refused call leaves its code in the
// shared result until GraphResult fetches it. Canvas copies viewport and limits from the record
// when it is built, so settings must be in place before that.
State& state() {
  static State s;
  return s;
}

// Being the owner is not enough: if the machine has left graphics mode by another route, the call
// is refused too. Callers need only return on null, since the result code is already set.
pc::Machine* open_machine() {
  State& s = state();
  pc::Machine* m = &pc::machine();
  if (s.owner != m || !m->graphics_mode()) {
    s.result = kNotOpen;
    return nullptr;
  }
  return m;
}

// Needs the framebuffer of the new mode, as viewport and colours derive from it; a 640 pixel wide
// screen gives x2 = 639. Only the record changes here, not pixels or palette registers.
void set_defaults(State& s, const pc::Machine& m) {
  s.view = {0, 0, m.fb.width - 1, m.fb.height - 1, true};
  s.cpx = s.cpy = 0;
  s.colour = max_colour(m);
  s.bk = 0;
  s.line = {kSolid, 0xFFFF, kThin};
  s.write_mode = kCopy;
  s.fill_style = kSolidFill;
  s.fill_colour = max_colour(m);
  s.text = {kBitmapFont, kHorizontal, 1, kLeft, kTop};
}

Canvas::Canvas(pc::Machine& m) : m_(m), mask_(m.fb.colours - 1) {
  const State& s = state();
  ox_ = s.view.x1;
  oy_ = s.view.y1;
  if (s.view.clip) {
    x1_ = s.view.x1, y1_ = s.view.y1, x2_ = s.view.x2, y2_ = s.view.y2;
  } else {
    // Without clipping the limits are the whole screen, while the origin stays at the viewport
    // corner.
    x1_ = 0, y1_ = 0, x2_ = m.fb.width - 1, y2_ = m.fb.height - 1;
  }
  // Keeps the limits inside the framebuffer, because fill() computes row positions from them with
  // no further check.
  x1_ = std::max(x1_, 0);
  y1_ = std::max(y1_, 0);
  x2_ = std::min(x2_, m.fb.width - 1);
  y2_ = std::min(y2_, m.fb.height - 1);
}

// Takes inclusive corners in any order, in screen coordinates, and cuts them to the limits. A span
// of 5 to 2 becomes 2 to 5 and paints four pixels.
void Canvas::fill(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, x1_), y1 = std::max(y1, y1_);
  x2 = std::min(x2, x2_), y2 = std::min(y2, y2_);
  // Nothing is left after clipping when the area lies wholly outside.
  if (x1 > x2 || y1 > y2) return;
  uint8_t c = static_cast<uint8_t>(colour & mask_);
  for (int y = y1; y <= y2; ++y) {
    auto row = m_.fb.pixels.begin() + static_cast<long>(y) * m_.fb.width;
    std::fill(row + x1, row + x2 + 1, c);
  }
  // Cells written as console text under the filled area are gone too.
  pc::forget_cells(m_, x1, y1, x2, y2);
  dirty_ = true;
}

}  // namespace detail

using detail::open_machine;
using detail::state;

namespace {

// The whole variable must equal the name, so the environment can refuse one kind of call at a
// time.
int env_refusal(const char* what, int code) {
  const char* e = std::getenv("GRAPH_REFUSE");
  return e && std::strcmp(e, what) == 0 ? code : 0;
}

// The BIOS mode of a driver and mode, or 0.
int bios_mode(int driver, int mode) {
  // A mode counts only together with its driver, and 0 tells InitGraph that the pair does not fit.
  switch (driver) {
    case CGA:
      return mode >= CGAC0 && mode <= CGAC3 ? pc::kModeCga4 : mode == CGAHi ? pc::kModeCga2 : 0;
    case EGA:
      return mode == EGA200 ? pc::kModeEga640 : mode == EGA350 ? pc::kModeEgaHi : 0;
    case VGA:
      return mode == VGA200   ? pc::kModeEga640
             : mode == VGA350 ? pc::kModeEgaHi
             : mode == VGA480 ? pc::kModeVgaHi
                              : 0;
    default:
      return 0;
  }
}

bool known_driver(int d) { return d == CGA || d == EGA || d == VGA; }

}  // namespace

// Returns the driver on success, or the error code, which is also stored. A refusal set by
// refuse_for_tests wins over the environment, and success leaves an earlier result in place.
int RegisterBGIdriver(int driver) {
  auto& s = state();
  int refused = s.refuse_driver ? s.refuse_driver : env_refusal("driver", kNoDriver);
  if (refused) return s.result = refused;
  if (!known_driver(driver)) return s.result = kBadDriver;
  return driver;
}

int RegisterBGIfont(int font) {
  auto& s = state();
  int refused = s.refuse_font ? s.refuse_font : env_refusal("font", kNoFont);
  if (refused) return s.result = refused;
  if (font != kBitmapFont && font != kTriplexFont) return s.result = kBadFont;
  return font;
}

void refuse_for_tests(Refusal what, int code) {
  // Code 0 lifts the refusal, after which the environment decides again. A set refusal lasts until
  // it is changed.
  auto& s = state();
  (what == Refusal::Driver ? s.refuse_driver
   : what == Refusal::Font ? s.refuse_font
                           : s.refuse_init) = code;
}

// Driver and mode are also outputs: Detect is replaced by the pair chosen, and on failure driver
// receives the error code. A failed call leaves owner and drawing settings as they were.
void InitGraph(int& driver, int& mode, std::string_view) {
  auto& s = state();
  pc::Machine& m = pc::machine();
  int refused = s.refuse_init ? s.refuse_init : env_refusal("init", kNoDisplay);
  if (driver == Detect) driver = VGA, mode = VGA480;
  int bios = bios_mode(driver, mode);
  if (refused || !bios) {
    // A refusal goes first; then a known driver means the mode was wrong, and otherwise the driver
    // itself was.
    s.result = refused ? refused : known_driver(driver) ? kBadMode : kBadDriver;
    driver = s.result;
    return;
  }
  int before = m.video_mode();
  // Reopening while graphics are on keeps the text mode saved first, so CloseGraph still finds it.
  // If something else had switched graphics on, there is no text mode to save and 3, the standard
  // 80x25 colour text mode, is used.
  if (s.owner != &m || !m.graphics_mode()) s.saved_text_mode = m.graphics_mode() ? 3 : before;
  if (!pc::set_video_mode(m, bios)) {
    driver = s.result = kNoDisplay;
    return;
  }
  if (bios == pc::kModeCga4) {
    // The lowest bit of the mode selects the palette, and modes below CGAC2 use the intense
    // colours. SetBkColor needs both values again later.
    s.cga_palette = mode & 1;
    s.cga_intense = mode < CGAC2;
    pc::set_cga_palette(m, s.cga_palette, s.cga_intense, 0);
  }
  // Set only once the mode switch has worked, since this is what makes open_machine() accept later
  // calls.
  s.owner = &m;
  detail::set_defaults(s, m);
  s.result = kOk;
}

void CloseGraph() {
  auto& s = state();
  pc::Machine& m = pc::machine();
  if (s.owner != &m) {
    s.result = kNotOpen;
    return;
  }
  // From here on open_machine() refuses drawing calls until the next InitGraph.
  s.owner = nullptr;
  pc::set_video_mode(m, s.saved_text_mode);
}

void GraphDefaults() {
  if (pc::Machine* m = open_machine()) detail::set_defaults(state(), *m);
}

// Reading resets the code, so a second call returns kOk. Keep the value if it is needed twice.
int GraphResult() {
  int r = state().result;
  state().result = kOk;
  return r;
}

std::string GraphErrorMsg(int code) {
  switch (code) {
    case kOk:
      return "no error";
    case kNotOpen:
      return "graphics are not open";
    case kNoDisplay:
      return "no graphics display found";
    case kNoDriver:
      return "driver not found";
    case kBadDriver:
      return "driver not valid";
    case kNoMemory:
      return "not enough memory for graphics";
    case kNoFont:
      return "font not found";
    case kBadMode:
      return "mode not valid for this driver";
    case kFailed:
      return "graphics call not valid";
    case kBadFont:
      return "font not valid";
    default:
      return "graphics error " + std::to_string(code);
  }
}

// Gives the last valid column, not the width. The 0 returned when graphics are closed comes with
// kNotOpen in the result.
int GetMaxX() {
  pc::Machine* m = open_machine();
  return m ? m->fb.width - 1 : 0;
}
int GetMaxY() {
  pc::Machine* m = open_machine();
  return m ? m->fb.height - 1 : 0;
}
int GetMaxColor() {
  pc::Machine* m = open_machine();
  return m ? detail::max_colour(*m) : 0;
}
int GetX() { return state().cpx; }
int GetY() { return state().cpy; }

// Clears the whole screen whatever the viewport, which itself stays set. Pixels get 0 even with
// another background colour, because the background is shown through palette entry 0.
void ClearDevice() {
  pc::Machine* m = open_machine();
  if (!m) return;
  std::fill(m->fb.pixels.begin(), m->fb.pixels.end(), 0);
  ++m->fb.version;
  pc::forget_cells(*m, 0, 0, m->fb.width - 1, m->fb.height - 1);
  state().cpx = state().cpy = 0;
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  pc::Machine* m = open_machine();
  if (!m) return;
  auto& s = state();
  // Corners are inclusive, so x2 may be at most 639 on a 640 pixel wide screen, and a viewport of
  // one pixel is allowed. A bad rectangle is refused whole, not trimmed.
  if (x1 < 0 || y1 < 0 || x2 >= m->fb.width || y2 >= m->fb.height || x1 > x2 || y1 > y2) {
    s.result = kFailed;
    return;
  }
  s.view = {x1, y1, x2, y2, clip};
  // The current point is relative to the viewport, so this is the new top left corner.
  s.cpx = s.cpy = 0;
}

void ClearViewPort() {
  pc::Machine* m = open_machine();
  if (!m) return;
  auto& s = state();
  // Clears the whole viewport whether or not it clips.
  auto keep = s.view.clip;
  // Has to precede the Canvas, which reads the clip flag only when built. The old flag is put back
  // afterwards.
  s.view.clip = true;
  detail::Canvas inside(*m);
  inside.fill(s.view.x1, s.view.y1, s.view.x2, s.view.y2, 0);
  s.view.clip = keep;
  s.cpx = s.cpy = 0;
}

void GetViewSettings(Viewport& vp) { vp = state().view; }

// Stored without a range check and accepted even when graphics are closed, though InitGraph then
// replaces it with the default.
void SetColor(int colour) { state().colour = colour; }
int GetColor() { return state().colour; }

void SetBkColor(int colour) {
  pc::Machine* m = open_machine();
  if (!m) return;
  auto& s = state();
  // Only the low four bits count, so 17 selects colour 1.
  s.bk = colour & 15;
  if (m->fb.colours == 4) {
    // With four colours the background is set together with the palette, so the choice made by
    // InitGraph is passed again.
    pc::set_cga_palette(*m, s.cga_palette, s.cga_intense, s.bk);
  } else if (m->fb.colours == 16) {
    static constexpr uint8_t kEga[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                         0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    // Reloading register 0 recolours the pixels of value 0 without redrawing them.
    pc::set_palette_register(*m, 0, kEga[s.bk]);
  }
}
int GetBkColor() { return state().bk; }

void SetPalette(int index, int colour) {
  pc::Machine* m = open_machine();
  if (!m) return;
  if (m->fb.colours != 16 || index < 0 || index > 15) {
    state().result = kFailed;
    return;
  }
  // The value goes to the register as given, cut to eight bits, without the colour table that
  // SetBkColor uses.
  pc::set_palette_register(*m, index, static_cast<uint8_t>(colour));
}

void SetFillStyle(int pattern, int colour) {
  auto& s = state();
  if (pattern != kEmptyFill && pattern != kSolidFill) {
    s.result = kFailed;
    return;
  }
  s.fill_style = pattern;
  s.fill_colour = colour;
}

void SetLineStyle(int style, uint16_t pattern, int thickness) {
  auto& s = state();
  // This check must come before the table lookup below, which uses style as its index.
  if (style < kSolid || style > kUserPattern || (thickness != kThin && thickness != kThick)) {
    s.result = kFailed;
    return;
  }
  static constexpr uint16_t kPatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF0F0};
  // The pattern argument matters only for kUserPattern; the other styles ignore it and take their
  // table entry.
  s.line = {style, style == kUserPattern ? pattern : kPatterns[style], thickness};
}
void GetLineSettings(LineSettings& ls) { ls = state().line; }

void SetWriteMode(int mode) {
  if (mode == kCopy || mode == kXor)
    state().write_mode = mode;
  else
    state().result = kFailed;
}

void SetTextJustify(int horiz, int vert) {
  auto& s = state();
  if (horiz < kLeft || horiz > kRight || vert < kBottom || vert > kTop) {
    s.result = kFailed;
    return;
  }
  s.text.horiz = horiz;
  s.text.vert = vert;
}

void SetTextStyle(int font, int direction, int size) {
  auto& s = state();
  if (font != kBitmapFont && font != kTriplexFont) {
    s.result = kBadFont;
    return;
  }
  // A bad font reports kBadFont, a bad direction or size kFailed. Both checks come before the
  // assignments, so a refused call changes none of the three settings.
  if ((direction != kHorizontal && direction != kVertical) || size < 1 || size > 10) {
    s.result = kFailed;
    return;
  }
  s.text.font = font;
  s.text.direction = direction;
  s.text.size = size;
}
void GetTextSettings(TextSettings& ts) { ts = state().text; }

}  // namespace graph
