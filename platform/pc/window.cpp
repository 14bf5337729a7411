// The window front end: the text page (8x16 glyphs) or the framebuffer in an
// SDL window kept at 4:3 with nearest-pixel scaling; keys, mouse and the
// speaker's square wave. Waiting blocks in SDL's event wait.
#include "pc/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "pc/window_keys.h"

namespace pc {
namespace {

// A changed picture stays up at least this long before a delay shows the
// next one, so animations paced by 1 ms delays stay watchable.
constexpr uint64_t kFrameMs = 33;
// Polls for keys show the picture at most this often.
constexpr uint64_t kPollPresentMs = 16;
constexpr int kSampleRate = 44100;

class SquareWave {
 public:
  ~SquareWave() {
    if (dev_) SDL_CloseAudioDevice(dev_);
  }
  void set(int hz) {
    if (hz > 0 && !dev_) open();
    hz_.store(hz);
  }

 private:
  void open() {
    if (tried_) return;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, got{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SquareWave::fill;
    want.userdata = this;
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (dev_) SDL_PauseAudioDevice(dev_, 0);
  }
  static void fill(void* self, Uint8* stream, int len) {
    auto* w = static_cast<SquareWave*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    int hz = w->hz_.load();
    for (int i = 0; i < len / 2; ++i) {
      if (hz <= 0) {
        out[i] = 0;
        continue;
      }
      w->phase_ += static_cast<double>(hz) / kSampleRate;
      if (w->phase_ >= 1.0) w->phase_ -= 1.0;
      out[i] = w->phase_ < 0.5 ? 4000 : -4000;
    }
  }
  SDL_AudioDeviceID dev_ = 0;
  bool tried_ = false;
  std::atomic<int> hz_{0};
  double phase_ = 0;
};

class WindowFrontEnd : public FrontEnd {
 public:
  WindowFrontEnd(SDL_Window* w, SDL_Renderer* r) : win_(w), ren_(r) {}
  ~WindowFrontEnd() override {
    close();
    SDL_Quit();
  }

  void wait_input(Machine& m, int timeout_ms) override {
    present(m);
    if (m.awaited_input_queued()) return;
    pump(m, timeout_ms, true);
  }

  void poll_input(Machine& m) override {
    if (m.clock.now_ms() - last_present_ms_ >= kPollPresentMs) present(m);
    pump(m, 0, true);
  }

  void delay(Machine& m, int ms) override {
    uint64_t start = m.clock.now_ms();
    if (changed(m)) {
      // Keep the previous frame up for its share of time first.
      uint64_t due = last_present_ms_ + kFrameMs;
      if (due > start) pump(m, static_cast<int>(due - start), false);
      present(m);
    }
    uint64_t now = m.clock.now_ms();
    uint64_t end = start + static_cast<uint64_t>(ms);
    if (end > now) pump(m, static_cast<int>(end - now), false);
  }

  void sound(Machine&, int hz) override { wave_.set(hz); }

  void finish(Machine& m, int) override {
    present(m);
    close();
    // What the program left on the text screen stays readable in the terminal.
    if (!m.graphics_mode()) print_text_page(m);
  }

 private:
  void close() {
    if (tex_) SDL_DestroyTexture(tex_);
    if (ren_) SDL_DestroyRenderer(ren_);
    if (win_) SDL_DestroyWindow(win_);
    tex_ = nullptr, ren_ = nullptr, win_ = nullptr;
  }

  static void print_text_page(const Machine& m) {
    std::vector<std::string> rows;
    for (int y = 0; y < TextPage::kRows; ++y) {
      std::string row;
      for (int x = 0; x < TextPage::kCols; ++x) row += cp866::glyph_utf8(m.text.get(x, y).ch);
      while (!row.empty() && row.back() == ' ') row.pop_back();
      rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    for (const auto& r : rows) std::printf("%s\n", r.c_str());
    std::fflush(stdout);
  }

  bool changed(const Machine& m) const {
    return m.graphics_mode() != shown_graphics_ || m.fb.version != shown_fb_ ||
           m.text.version() != shown_text_;
  }

  void render_text(const Machine& m, std::vector<uint32_t>& px) {
    const uint8_t* font = rom_font(16);
    px.assign(640 * 400, 0);
    for (int cy = 0; cy < TextPage::kRows; ++cy)
      for (int cx = 0; cx < TextPage::kCols; ++cx) {
        Cell c = m.text.get(cx, cy);
        int bg_index = m.text.blink() ? (c.attr >> 4) & 7 : c.attr >> 4;
        uint32_t fg = argb(attribute_colour(c.attr & 15)), bg = argb(attribute_colour(bg_index));
        for (int y = 0; y < 16; ++y) {
          uint8_t bits = font[c.ch * 16 + y];
          uint32_t* row = &px[static_cast<size_t>(cy * 16 + y) * 640 + cx * 8];
          for (int x = 0; x < 8; ++x) row[x] = (bits & (0x80 >> x)) ? fg : bg;
        }
      }
    if (m.text.cursor_visible()) {
      // The shape is given in scan lines of an 8-line cell.
      int from = std::min<int>(m.text.cursor_start() & 0x1F, 7) * 2;
      int to = std::min<int>(m.text.cursor_end() & 0x1F, 7) * 2 + 1;
      Cell c = m.text.get(m.text.cursor_x(), m.text.cursor_y());
      uint32_t fg = argb(attribute_colour(c.attr & 15));
      for (int y = from; y <= to; ++y)
        for (int x = 0; x < 8; ++x)
          px[static_cast<size_t>(m.text.cursor_y() * 16 + y) * 640 + m.text.cursor_x() * 8 + x] =
              fg;
    }
  }

  static uint32_t argb(Rgb c) {
    return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
  }

  void present(Machine& m) {
    last_present_ms_ = m.clock.now_ms();
    if (!ren_) return;
    int w = 640, h = 400;
    std::vector<uint32_t>& px = pixels_;
    if (m.graphics_mode() && m.fb.width > 0) {
      w = m.fb.width, h = m.fb.height;
      px.resize(static_cast<size_t>(w) * h);
      uint32_t pal[16];
      for (int i = 0; i < 16; ++i) pal[i] = argb(m.fb.palette[i]);
      for (size_t i = 0; i < px.size(); ++i) px[i] = pal[m.fb.pixels[i] & 15];
    } else {
      render_text(m, px);
    }
    if (!tex_ || w != tex_w_ || h != tex_h_) {
      if (tex_) SDL_DestroyTexture(tex_);
      tex_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      tex_w_ = w, tex_h_ = h;
    }
    if (!tex_) return;
    SDL_UpdateTexture(tex_, nullptr, px.data(), w * 4);
    int ww, wh;
    SDL_GetRendererOutputSize(ren_, &ww, &wh);
    // The largest 4:3 picture that fits, centred.
    int dw = std::min(ww, wh * 4 / 3), dh = dw * 3 / 4;
    SDL_Rect dst{(ww - dw) / 2, (wh - dh) / 2, dw, dh};
    dest_ = dst;
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
    SDL_RenderClear(ren_);
    SDL_RenderCopy(ren_, tex_, nullptr, &dst);
    SDL_RenderPresent(ren_);
    shown_graphics_ = m.graphics_mode();
    shown_fb_ = m.fb.version;
    shown_text_ = m.text.version();
  }

  // Window pixels to the screen's: cells in text modes, pixels in graphics.
  void to_screen(const Machine& m, int wx, int wy, int& x, int& y) const {
    int sw = m.graphics_mode() ? m.fb.width : TextPage::kCols;
    int sh = m.graphics_mode() ? m.fb.height : TextPage::kRows;
    if (dest_.w <= 0 || dest_.h <= 0) {
      x = y = 0;
      return;
    }
    x = std::clamp((wx - dest_.x) * sw / dest_.w, 0, sw - 1);
    y = std::clamp((wy - dest_.y) * sh / dest_.h, 0, sh - 1);
  }

  void key(Machine& m, Key k) {
    if (k.brk) m.break_pending = true;
    m.push_key(k);
  }

  void handle(Machine& m, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        close();
        m.exit(0);
      case SDL_KEYDOWN: {
        uint16_t mods = e.key.keysym.mod;
        m.set_shift_flags(
            static_cast<uint8_t>((m.shift_flags() & kInsertOn) | window_keys::shift_flags(mods)));
        auto k = window_keys::from_key_event(e.key.keysym.sym, mods);
        skip_text_ = k.has_value();
        if (!k) break;
        if (k->scan == scan::kIns && k->extended())
          m.set_shift_flags(static_cast<uint8_t>(m.shift_flags() ^ kInsertOn));
        key(m, *k);
        break;
      }
      case SDL_KEYUP:
        m.set_shift_flags(static_cast<uint8_t>((m.shift_flags() & kInsertOn) |
                                               window_keys::shift_flags(e.key.keysym.mod)));
        break;
      case SDL_TEXTINPUT:
        if (skip_text_) break;
        window_keys::from_text(e.text.text, [&](Key k) { key(m, k); });
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        MouseEvent ev;
        int wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        int wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
        to_screen(m, wx, wy, ev.x, ev.y);
        if (e.type != SDL_MOUSEMOTION) {
          uint8_t bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                        : e.button.button == SDL_BUTTON_RIGHT  ? 2
                        : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                               : 0;
          if (!bit) break;
          buttons_ = e.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
          ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? MouseEvent::Down : MouseEvent::Up;
        } else {
          if (ev.x == last_mx_ && ev.y == last_my_) break;  // within the same cell
          ev.kind = MouseEvent::Move;
        }
        last_mx_ = ev.x, last_my_ = ev.y;
        ev.buttons = static_cast<uint8_t>(buttons_);
        ev.shift = m.shift_flags();
        m.push_mouse(ev);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          present(m);
        break;
      default:
        break;
    }
  }

  // Handles events until `timeout_ms` passes (-1: no limit) or, when
  // `until_input`, input is queued. Blocks in SDL's event wait.
  void pump(Machine& m, int timeout_ms, bool until_input) {
    uint64_t start = m.clock.now_ms();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(m, e);
    for (;;) {
      if (until_input && m.awaited_input_queued()) return;
      uint64_t now = m.clock.now_ms();
      int wait = -1;
      if (timeout_ms >= 0) {
        uint64_t end = start + static_cast<uint64_t>(timeout_ms);
        if (now >= end) return;
        wait = static_cast<int>(end - now);
      }
      int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
      if (!got) {
        if (wait < 0) return;  // the event queue failed: nothing to wait on
        continue;
      }
      handle(m, e);
      while (SDL_PollEvent(&e)) handle(m, e);
    }
  }

  SDL_Window* win_;
  SDL_Renderer* ren_;
  SDL_Texture* tex_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0;
  SDL_Rect dest_{0, 0, 0, 0};
  std::vector<uint32_t> pixels_;
  SquareWave wave_;
  bool shown_graphics_ = false;
  uint64_t shown_fb_ = UINT64_MAX, shown_text_ = UINT64_MAX;
  uint64_t last_present_ms_ = 0;
  bool skip_text_ = false;
  unsigned buttons_ = 0;
  int last_mx_ = -1, last_my_ = -1;
};

}  // namespace

std::unique_ptr<FrontEnd> make_window_front_end(Machine& m, std::string& why) {
  // Only a desktop session counts; SDL could otherwise take over a console or draw nowhere.
  if (!std::getenv("SDL_VIDEODRIVER")) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") ? "x11" : "wayland");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  auto fail = [&]() -> std::unique_ptr<FrontEnd> {
    why = SDL_GetError();
    SDL_Quit();
    return nullptr;
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail();
  SDL_Window* w = SDL_CreateWindow(m.program_name().c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, 960, 720, SDL_WINDOW_RESIZABLE);
  if (!w) return fail();
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    SDL_DestroyWindow(w);
    return fail();
  }
  SDL_StartTextInput();
  return std::make_unique<WindowFrontEnd>(w, r);
}

}  // namespace pc

#if defined(__SANITIZE_ADDRESS__)
// The desktop bus library SDL loads keeps a buffer until the process ends.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif
