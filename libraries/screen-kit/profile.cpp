// The profiles of the kit programs.
#include "screen-kit/profile.h"

#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/screen.h"

namespace kit {
using namespace pc::literals;

namespace {
// Holds the settings of each kit program and the choice of the one in force. Every profile is a
// static built on its first call, some from the Recognition base and others from the plain
// defaults. Start selects one and resets console and screen state; the rest of the kit reads it
// through profile(). Only a pointer is kept, so a profile passed to Start must outlive its use.
const Profile *g_profile = nullptr;

Profile Recognition() {
  Profile p;
  p.esc_answers = false;
  p.item_width = 22;
  p.bar_span = 78;
  p.bar_right = 79;
  p.error_tone = true;
  p.cell = {3, 1, "0.0"};
  return p;
}
}  // namespace

namespace profiles {

const Profile &clusters() {
  static const Profile p = [] {
    Profile q = Recognition();
    q.title = {{28, 8, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"_cp},
               {33, 11, "В УСЛОВИЯХ"_cp},
               {28, 15, "НЕУПРАВЛЯЕМОГО ОБУЧЕНИЯ "_cp}};
    q.esc_answers = true;
    q.error_tone = false;
    // Replaces the base's cell format, so a zero shows as "0" here and not as "0.0".
    q.cell = {3, 1, "0"};
    q.int_text_cap = 10;
    q.cell_text_cap = 10;
    q.cell_minus = true;
    q.cell_paging = false;
    return q;
  }();
  return p;
}

const Profile &decfunc() {
  static const Profile p = [] {
    Profile q = Recognition();
    q.title = {{28, 8, "РАСПОЗНАВАНИЕ  НА  ОСНОВЕ"_cp}, {33, 11, "РЕШАЮЩИХ  ФУНКЦИЙ"_cp}};
    return q;
  }();
  return p;
}

const Profile &decfunc2() {
  static const Profile p = [] {
    // Works on a copy: the title and other settings carry over, and decfunc's own cell format
    // stays as it was.
    Profile q = decfunc();
    q.cell = {4, 2, "0.00"};
    return q;
  }();
  return p;
}

const Profile &estimates() {
  static const Profile p = [] {
    Profile q = Recognition();
    q.title = {{28, 8, "РАСПОЗНАВАНИЕ  НА  ОСНОВЕ"_cp},
               {25, 11, "АЛГОРИТМА  ВЫЧИСЛЕНИЯ  ОЦЕНОК"_cp}};
    q.esc_answers = true;
    q.item_width = 24;
    q.bar_span = 70;
    q.bar_right = 70;
    return q;
  }();
  return p;
}

const Profile &mcchoice() {
  static const Profile p = [] {
    // Starts from Profile's defaults, not from Recognition, so changes to that base do not reach
    // this profile.
    Profile q;
    q.title = {{28, 8, "МЕТОДЫ  И  ПРОЦЕДУРЫ"_cp},
               {30, 10, "ПРИНЯТИЯ  РЕШЕНИЙ"_cp},
               {27, 12, "ПРИ  МНОГИХ  КРИТЕРИЯХ"_cp}};
    q.menu_clicks = false;
    q.cell = {4, 2, "0.00"};
    return q;
  }();
  return p;
}

const Profile &protodist() {
  static const Profile p = [] {
    Profile q;
    q.cell = {3, 1, "0"};
    q.cell_minus = true;
    q.cell_paging = false;
    q.alt_q_exits = true;
    return q;
  }();
  return p;
}

}  // namespace profiles

// Until Start has run, the mcchoice settings apply, so a caller always gets a valid profile.
const Profile &profile() { return g_profile ? *g_profile : profiles::mcchoice(); }

void Start(const Profile &p) {
  // Set before the resets, so that a lookup through profile() during them already finds the new
  // settings.
  g_profile = &p;
  ResetConsole();
  ResetScreenState();
}

}  // namespace kit
