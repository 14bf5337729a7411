// The window front end, built as a module of its own (see window_module.h):
// the picture of the screen in an SDL window, drawn on the window's own
// surface where it changed and pushed as those rectangles; keys by their
// place on the keyboard, the mouse, and the speaker's square wave with the
// audio device open only around tones. Waiting sleeps in SDL's event wait
// until input, the program's timeout or the audio device's closing time.
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/window_keys.h"
#include "pc/window_module.h"
#include "pc/window_picture.h"
#include "pc/window_scaler.h"

// Last: the X headers it brings define names such as None.
#include <SDL2/SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/keysym.h>
#endif

namespace pc {
namespace {

// A changed picture stays up at least this long before a delay shows the
// next one, so animations paced by 1 ms delays stay watchable.
constexpr uint64_t kFrameMs = 33;
constexpr int kSampleRate = 44100;
// The audio device closes after this much silence (a paused device still runs).
constexpr uint64_t kAudioLingerMs = 1000;
// The default window: whole multiples of a 640x480 picture.
constexpr int kPictureW = 640, kPictureH = 480;

class SquareWave {
 public:
  ~SquareWave() { shut(); }

  void set(int hz, uint64_t now) {
    hz_.store(hz);
    if (hz > 0) {
      if (!dev_) open();
      if (dev_) SDL_PauseAudioDevice(dev_, 0);
      silent_since_ = UINT64_MAX;
    } else if (dev_) {
      SDL_PauseAudioDevice(dev_, 1);
      silent_since_ = now;
    }
  }
  // Milliseconds until the device is to close; -1 when none is open.
  int due_in(uint64_t now) const {
    if (!dev_ || silent_since_ == UINT64_MAX) return -1;
    uint64_t due = silent_since_ + kAudioLingerMs;
    return due > now ? static_cast<int>(due - now) : 0;
  }
  void tick(uint64_t now) {
    if (dev_ && silent_since_ != UINT64_MAX && now >= silent_since_ + kAudioLingerMs) shut();
  }
  void shut() {
    if (!dev_) return;
    SDL_CloseAudioDevice(dev_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    dev_ = 0;
    silent_since_ = UINT64_MAX;
  }

 private:
  void open() {
    if (failed_) return;
    SDL_AudioSpec want{}, got{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SquareWave::fill;
    want.userdata = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    // No sound here: stay silent rather than try again at every tone.
    if (!dev_) failed_ = true;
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
  bool failed_ = false;
  std::atomic<int> hz_{0};
  double phase_ = 0;
  uint64_t silent_since_ = UINT64_MAX;
};

#if defined(SDL_VIDEO_DRIVER_X11)
// X errors about our window after someone else destroyed it are expected;
// the others go to the handler that was there before.
using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
XErrorHandlerFn g_previous_x_handler = nullptr;
std::atomic<unsigned long> g_x_window{0};

int on_x_error(Display* d, XErrorEvent* e) {
  if (e->resourceid == g_x_window.load()) return 0;
  return g_previous_x_handler ? g_previous_x_handler(d, e) : 0;
}
#endif

class WindowFrontEnd : public FrontEnd {
 public:
  WindowFrontEnd(SDL_Window* w, int refresh_hz) : win_(w) {
    frame_ms_ = std::max<uint64_t>(kFrameMs, 1000 / std::max(1, refresh_hz));
    poll_present_ms_ = std::max<uint64_t>(16, 1000 / std::max(1, refresh_hz));
    watch_x_window();
  }
  ~WindowFrontEnd() override {
    // A window destroyed from outside takes the display's state with it:
    // touching it again only earns errors, so it is left for the exit.
    if (gone_) return;
    wave_.shut();
    close();
    SDL_Quit();
  }

  bool closed() const override { return closed_; }

  void wait_input(Machine& m, int timeout_ms) override {
    present(m);
    if (closed_ || m.awaited_input_queued()) return;
    pump(m, timeout_ms, true);
  }

  void poll_input(Machine& m) override {
    if (m.clock.now_ms() - last_present_ms_ >= poll_present_ms_) present(m);
    pump(m, 0, true);
  }

  void delay(Machine& m, int ms) override {
    uint64_t start = m.clock.now_ms();
    if (picture_.stale(m)) {
      // Keep the previous frame up for its share of time first.
      uint64_t due = last_present_ms_ + frame_ms_;
      if (due > start) pump(m, static_cast<int>(due - start), false);
      present(m);
    }
    uint64_t now = m.clock.now_ms();
    uint64_t end = start + static_cast<uint64_t>(ms);
    if (end > now && !closed_) pump(m, static_cast<int>(end - now), false);
  }

  void sound(Machine& m, int hz) override { wave_.set(hz, m.clock.now_ms()); }

  void finish(Machine& m, int) override {
    present(m);
    close();
    // What the program left on the text screen stays readable in the terminal.
    if (!m.graphics_mode()) print_text_page(m);
  }

 private:
  void close() {
    if (canvas_) SDL_FreeSurface(canvas_);
    if (win_) SDL_DestroyWindow(win_);
    canvas_ = nullptr, win_ = nullptr, surface_ = nullptr;
  }

  // The X window under ours now (SDL makes a new one when it changes its kind).
  unsigned long current_x_window() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (win_ && SDL_GetWindowWMInfo(win_, &info) && info.subsystem == SDL_SYSWM_X11)
      return info.info.x11.window;
#endif
    return 0;
  }

  // Someone else may destroy the window (not only close it): watch for that.
  void watch_x_window() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(win_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    auto set_handler =
        x11 ? reinterpret_cast<XErrorHandlerFn (*)(XErrorHandlerFn)>(dlsym(x11, "XSetErrorHandler"))
            : nullptr;
    if (!set_handler) return;
    x_window_ = info.info.x11.window;
    g_x_window.store(x_window_);
    XErrorHandlerFn prev = set_handler(&on_x_error);
    if (prev != &on_x_error) g_previous_x_handler = prev;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // Key codes are the Linux ones plus 8 where Home, Up and Left sit there.
    auto to_keycode = reinterpret_cast<unsigned char (*)(Display*, unsigned long)>(
        dlsym(x11, "XKeysymToKeycode"));
    Display* d = info.info.x11.display;
    x_keys_ = to_keycode && to_keycode(d, XK_Home) == 110 && to_keycode(d, XK_Up) == 111 &&
              to_keycode(d, XK_Left) == 113;
#endif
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

  // Draws what changed on the window's surface and pushes those rectangles.
  void present(Machine& m) {
    last_present_ms_ = m.clock.now_ms();
    if (!win_) return;
    bool changed = picture_.update(m);
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    if (!s) return;
    bool direct = s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000 &&
                  s->format->Gmask == 0x00FF00 && s->format->Bmask == 0x0000FF;
    window::Rect area = window::picture_area(s->w, s->h);
    bool all = s != surface_ || s->w != surface_w_ || s->h != surface_h_ ||
               picture_.width() != scaler_.src_width() || picture_.height() != scaler_.src_height();
    if (!all && !changed) return;
    surface_ = s, surface_w_ = s->w, surface_h_ = s->h;
    scaler_.set(picture_.width(), picture_.height(), area);
    SDL_Surface* target = s;
    if (!direct) {
      if (!canvas_ || canvas_->w != s->w || canvas_->h != s->h) {
        if (canvas_) SDL_FreeSurface(canvas_);
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGB888);
        if (!canvas_) return;
      }
      target = canvas_;
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    auto* px = static_cast<uint32_t*>(target->pixels);
    int pitch = target->pitch / 4;
    rects_.clear();
    if (all) {
      std::fill(px, px + static_cast<size_t>(pitch) * target->h, 0u);
      scaler_.draw(picture_.pixels(), window::Rect{0, 0, picture_.width(), picture_.height()}, px,
                   pitch);
      rects_.push_back(SDL_Rect{0, 0, s->w, s->h});
    } else {
      for (const window::Rect& r : picture_.damage()) {
        window::Rect d = scaler_.draw(picture_.pixels(), r, px, pitch);
        if (d.w > 0 && d.h > 0) rects_.push_back(SDL_Rect{d.x, d.y, d.w, d.h});
      }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (!direct)
      for (SDL_Rect r : rects_) SDL_BlitSurface(canvas_, &r, s, &r);
    if (!rects_.empty())
      SDL_UpdateWindowSurfaceRects(win_, rects_.data(), static_cast<int>(rects_.size()));
  }

  // Window pixels to the screen's: cells in text modes, pixels in graphics.
  void to_screen(const Machine& m, int wx, int wy, int& x, int& y) const {
    scaler_.to_picture(wx, wy, x, y);
    if (!m.graphics_mode() || m.fb.width <= 0) {
      x = std::clamp(x / 8, 0, TextPage::kCols - 1);
      y = std::clamp(y / 16, 0, TextPage::kRows - 1);
    }
  }

#if defined(SDL_VIDEO_DRIVER_X11)
  // The modifiers held at an X key event (SDL's state may have moved on by
  // the time the event is handled); the side of Shift as SDL last saw it.
  static uint16_t mods_of_x(unsigned state) {
    uint16_t m = 0;
    if (state & ShiftMask) {
      m |= SDL_GetModState() & KMOD_SHIFT;
      if (!(m & KMOD_SHIFT)) m |= KMOD_LSHIFT;
    }
    if (state & ControlMask) m |= KMOD_LCTRL;
    if (state & Mod1Mask) m |= KMOD_LALT;
    if (state & Mod2Mask) m |= KMOD_NUM;
    if (state & LockMask) m |= KMOD_CAPS;
    return m;
  }
#endif

  void key_down(Machine& m, SDL_Scancode code, uint16_t mods) {
    m.set_shift_flags(
        static_cast<uint8_t>((m.shift_flags() & kInsertOn) | window_keys::shift_flags(mods)));
    auto k = window_keys::from_key_event(code, mods);
    skip_text_ = k.has_value();
    if (!k) return;
    if (k->scan == scan::kIns && k->extended())
      m.set_shift_flags(static_cast<uint8_t>(m.shift_flags() ^ kInsertOn));
    key(m, *k);
  }

  void key(Machine& m, Key k) {
    if (k.brk) m.break_pending = true;
    m.push_key(k);
  }

  // Closed by the user or from outside: the machine ends the program when
  // this returns to it (no exception leaves the module).
  void end(bool destroyed) {
    closed_ = true;
    gone_ = destroyed;
    if (destroyed) {
      win_ = nullptr, surface_ = nullptr;
    } else {
      close();
    }
  }

  void handle(Machine& m, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        end(false);
        break;
#if defined(SDL_VIDEO_DRIVER_X11)
      case SDL_SYSWMEVENT: {
        if (e.syswm.msg->subsystem != SDL_SYSWM_X11) break;
        const XEvent& x = e.syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == x_window_ &&
            x_window_ == current_x_window())
          end(true);
        // The key's place from the server: under some layouts SDL knows no
        // scan code for letter keys and reports only the text they type.
        if (x.type == KeyPress && x_keys_)
          key_down(m, window_keys::from_linux_key(static_cast<int>(x.xkey.keycode) - 8),
                   mods_of_x(x.xkey.state));
        break;
      }
#endif
      case SDL_KEYDOWN:
        if (x_keys_) {
          m.set_shift_flags(static_cast<uint8_t>((m.shift_flags() & kInsertOn) |
                                                 window_keys::shift_flags(e.key.keysym.mod)));
        } else {
          key_down(m, e.key.keysym.scancode, e.key.keysym.mod);
        }
        break;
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
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          surface_ = nullptr;  // the surface is made anew: draw it all
          present(m);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED && win_) {
          SDL_UpdateWindowSurface(win_);
        }
        break;
      default:
        break;
    }
  }

  // Handles events until `timeout_ms` passes (-1: no limit) or, when
  // `until_input`, the input the machine waits for is queued. Sleeps in
  // SDL's event wait, waking for events and for the audio device's closing.
  void pump(Machine& m, int timeout_ms, bool until_input) {
    uint64_t start = m.clock.now_ms();
    SDL_Event e;
    while (!closed_ && SDL_PollEvent(&e)) handle(m, e);
    for (;;) {
      if (closed_ || (until_input && m.awaited_input_queued())) return;
      uint64_t now = m.clock.now_ms();
      wave_.tick(now);
      int wait = -1;
      if (timeout_ms >= 0) {
        uint64_t end = start + static_cast<uint64_t>(timeout_ms);
        if (now >= end) return;
        wait = static_cast<int>(end - now);
      }
      int audio = wave_.due_in(now);
      bool audio_first = audio >= 0 && (wait < 0 || audio < wait);
      if (audio_first) wait = std::max(audio, 1);
      int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
      if (!got) {
        if (wait < 0) return;  // the event queue failed: nothing to wait on
        continue;
      }
      handle(m, e);
      while (!closed_ && SDL_PollEvent(&e)) handle(m, e);
    }
  }

  SDL_Window* win_;
  unsigned long x_window_ = 0;
  SDL_Surface* surface_ = nullptr;
  int surface_w_ = 0, surface_h_ = 0;
  SDL_Surface* canvas_ = nullptr;
  std::vector<SDL_Rect> rects_;
  window::Picture picture_;
  window::Scaler scaler_;
  SquareWave wave_;
  uint64_t frame_ms_ = kFrameMs, poll_present_ms_ = 16;
  uint64_t last_present_ms_ = 0;
  bool skip_text_ = false;
  bool closed_ = false, gone_ = false;
  bool x_keys_ = false;  // keys taken from the X server's key codes
  unsigned buttons_ = 0;
  int last_mx_ = -1, last_my_ = -1;
};

// The window's size: whole multiples of the 640x480 picture, as large as the
// screen allows up to twice; a smaller screen gets the largest 4:3 that fits.
void default_size(int& w, int& h) {
  w = 2 * kPictureW, h = 2 * kPictureH;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  for (int k = 2; k >= 1; --k)
    if (k * kPictureW <= usable.w && k * kPictureH <= usable.h) {
      w = k * kPictureW, h = k * kPictureH;
      return;
    }
  window::Rect a = window::picture_area(usable.w, usable.h);
  w = a.w, h = a.h;
}

}  // namespace
}  // namespace pc

extern "C" {

const uint32_t pc_window_module_abi = pc::kWindowModuleAbi;

pc::FrontEnd* pc_window_module_open(pc::Machine* m, std::string* why) {
  using namespace pc;
  bool x11 = std::getenv("DISPLAY") != nullptr;
  if (const char* d = std::getenv("SDL_VIDEODRIVER"))
    x11 = std::string(d) == "x11";
  else
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  // X11 draws the window's surface itself (shared memory): no OpenGL, no
  // renderer threads. Elsewhere SDL brings the surface up through a texture.
  if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  auto fail = [&]() -> FrontEnd* {
    *why = SDL_GetError();
    SDL_Quit();
    return nullptr;
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail();
  int w, h;
  default_size(w, h);
  SDL_Window* win = SDL_CreateWindow(m->program_name().c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!win) return fail();
  SDL_DisplayMode mode;
  int refresh = 60;
  if (SDL_GetWindowDisplayMode(win, &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;
  SDL_StartTextInput();
  return new WindowFrontEnd(win, refresh);
}

}  // extern "C"
