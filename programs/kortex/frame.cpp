// Start-up, main menu, the sequence with its error recovery, and the exit.
#include "frame.h"

#include <exception>
#include <string>

#include "glyphs.h"
#include "graph/graph.h"
#include "initial_data.h"
#include "keyboard.h"
#include "lab.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "rtl/number_format.h"
#include "rtl/pascal_console.h"
#include "rtl/speaker.h"
#include "screen.h"
#include "sequence.h"
#include "title.h"

namespace kortex {

using namespace pc::literals;

namespace {

// Starts the graphics screen, shows the title, then alternates between the main menu and the
// calculation sequence until the user leaves. Faults arrive as exceptions in RunLab: invalid
// coefficients lead to a message box and a restart at data entry, while a break, an unknown fault
// or exhausted lab memory ends the process. The heap mark set after the title divides what
// survives a restart from what is thrown away.
size_t g_budget = LabHeap::kDefaultBudget;

// Internal faults that are none of the arithmetic ones show this code.
constexpr int kUnknownFaultCode = 1;
constexpr int kBreakBeforeHookStatus = 255;

enum class Fault { Invalid, Unknown, Break };

// Each line must be exactly 35 characters, as nothing is padded here: with its blanks, frame and
// shading it makes 2 + 1 + 1 + 35 + 1 + 1 + 2 = 43 columns, the width of the shade rows.
void box(std::string_view l1, std::string_view l2, std::string_view l3) {
  const std::string shade(43, '\xB0');
  CellWrite(19, 9, shade);
  CellWrite(19, 10, "░░╔═══════════════ Error ═══════════════╗░░"_cp);
  CellWrite(19, 11, std::string("░░║ "_cp) + std::string(l1) + std::string(" ║░░"_cp));
  CellWrite(19, 12, std::string("░░║ "_cp) + std::string(l2) + std::string(" ║░░"_cp));
  CellWrite(19, 13, std::string("░░║ "_cp) + std::string(l3) + std::string(" ║░░"_cp));
  CellWrite(19, 14, "░░╚═════════════════════════════════════╝░░"_cp);
  CellWrite(19, 15, shade);
  rtl::tone(200, 200);
}

void text_line(std::string_view s) {
  rtl::PascalConsole con;
  con.Write(s);
  con.WriteLn();
}

// The box of a run cut short; true when the run restarts at data entry.
bool error_box(Fault fault, int code) {
  for (;;) {
    std::string l1, l2;
    if (fault == Fault::Invalid) {
      l1 = "Недопустимые значения коэффициентов"_cp;
      l2 = "      Повторите инициализацию      "_cp;
    } else if (fault == Fault::Unknown) {
      // 24 characters of text, 3 for the code and 8 blanks make up the 35 the box needs.
      l1 = std::string("     Неизвестная ошибка "_cp) + rtl::format_int(code, 3) + Blanks(8);
      l2 = "     Работа пакета прерывается     "_cp;
    } else {
      l1 = "   Работа прервана по CTRL-BREAK   "_cp;
      l2 = "   Eсли надо, повторите загрузку   "_cp;
    }
    box(l1, l2, "            Нажмите ESC            "_cp);
    try {
      while (ReadKeyCode() != 27) {
      }
      break;
    } catch (const BreakInterrupt&) {
      // A break while the box waits replaces the fault and redraws the box, so even an
      // invalid-coefficients box then ends the program instead of restarting.
      fault = Fault::Break;
    }
  }
  // This is the only return; the other faults close the graphics and leave the process.
  if (fault == Fault::Invalid) return true;
  graph::CloseGraph();
  text_line(" Type command KORTEX.EXE to run again");
  pc::exit_program(0);
}

[[noreturn]] void memory_box() {
  box("Не хватает памяти для работы пакета"_cp, "   Освободите память и повторите   "_cp,
      "            Нажмите ESC            "_cp);
  for (;;) {
    try {
      if (ReadKeyCode() == 27) break;
    } catch (const BreakInterrupt&) {
    }
  }
  graph::CloseGraph();
  pc::exit_program(8);
}

// A restart leaves nothing of the abandoned run: its heap, its tables and
// the drawing state it changed.
void reset_after_fault() {
  Lab& l = lab();
  // The heap goes back to the mark set after the title, so blocks allocated before it stay valid.
  l.heap.release_to_mark();
  l.DropAll();
  l.comp = l.stud = Plan{};
  work() = StepWork{};
  graph::SetLineStyle(graph::kSolid, 0, graph::kThin);
  graph::SetViewPort(0, 0, 639, 199, true);
  graph::SetWriteMode(graph::kCopy);
  graph::SetTextStyle(graph::kBitmapFont, graph::kHorizontal, 1);
}

}  // namespace

// Takes effect at the next RunLab, which hands the budget to the heap; 0 brings back the default.
void set_heap_budget_for_tests(size_t bytes) { g_budget = bytes ? bytes : LabHeap::kDefaultBudget; }

int MainMenu() {
  using namespace graph;
  ClearScreen();
  Bar(0, 0, 103, 7);
  LabImage highlight(0, 0, 103, 7);
  // Drawing the captured bar over itself with XOR erases it from the corner, leaving only the
  // stored image.
  highlight.put(0, 0, kXor);
  DrawTitledFrame("   Main menu    ", 251, 387, 9, 262);
  Line(0, 178, 639, 178);
  SetLineStyle(kSolid, 0, kThick);
  Rectangle(267, 47, 380, 70);
  SetLineStyle(kSolid, 0, kThin);
  OutTextXY(272, 50, " Расчет"_cp);
  OutTextXY(272, 60, " Выход в ДОС"_cp);
  Line(0, 189, 639, 189);
  int item = 0, prev = 0;
  // The bar has to be on screen before the loop, because each pass first XORs the old position. On
  // the first pass both positions are item 0, so the bar goes off and on again.
  highlight.put(272, 50, kXor);
  SetTextJustify(kCentre, kTop);
  OutTextXY(320, 180, "Движение по меню : ∙,° , выбор пункта меню : ENTER"_cp);
  const std::string_view hints[] = {"Решение задачи о вкладе средств в производство"_cp,
                                    "Закончить работу и выйти в операционную систему"_cp};
  for (;;) {
    highlight.put(272, 50 + 10 * prev, kXor);
    highlight.put(272, 50 + 10 * item, kXor);
    SetColor(7);
    Bar(1, 190, 638, 198);
    SetColor(0);
    OutTextXY(320, 190, hints[item]);
    for (;;) {
      int k = ReadKeyCode();
      if (k == kKeyUp || k == kKeyDown) {
        prev = item;
        // With two items, up and down both mean the other one: 0 becomes 1 and 1 becomes 0.
        item = 1 - item;
        break;
      }
      // Returns 0 for the calculation and 1 for leaving, which the caller tests.
      if (k == 13) return item;
    }
  }
}

void ExitToDos() {
  graph::CloseGraph();
  rtl::PascalConsole con;
  con.ClrScr();
  con.SetTextAttr(31);
  con.Write(" ППП TOLMEK: лабораторная работа \"Динамическое программирование\" окончена "_cp);
  con.WriteLn();
  con.SetTextAttr(7);
  pc::exit_program(0);
}

int RunLab() {
  Lab& l = lab();
  // The state is shared by the whole process, so a second run must not see the tables of the
  // first.
  l = Lab{};
  work() = StepWork{};
  l.heap.reset(g_budget);
  InstallLabGlyphs();
  if (graph::RegisterBGIdriver(graph::CGA) < 0) {
    text_line("Driver Register ERROR : " + graph::GraphErrorMsg(graph::GraphResult()));
    return 1;
  }
  if (graph::RegisterBGIfont(graph::kTriplexFont) < 0) {
    text_line("Font Register ERROR");
    return 1;
  }
  // Variables are needed because InitGraph reports failure by making driver negative.
  int driver = graph::CGA, mode = graph::CGAHi;
  graph::InitGraph(driver, mode, "");
  if (driver < 0) {
    text_line("Graphics error : " + graph::GraphErrorMsg(graph::GraphResult()));
    return 1;
  }
  // The memory box stands from the start; the other boxes after the title.
  try {
    TitleScreen();
  } catch (const BreakInterrupt&) {
    graph::CloseGraph();
    return kBreakBeforeHookStatus;
  } catch (const OutOfLabMemory&) {
    memory_box();
  } catch (const std::exception&) {
    // An unknown fault never comes back from the box, so the mark below is reached only after a
    // completed title.
    error_box(Fault::Unknown, kUnknownFaultCode);
  }
  l.heap.mark();
  // After a restart the menu is skipped: the user is back at data entry.
  bool restarted = false;
  for (;;) {
    Fault fault = Fault::Invalid;
    int code = 0;
    try {
      // ExitToDos ends the process, so RunSequence is reached only for item 0 or after a restart.
      if (!restarted && MainMenu() == 1) ExitToDos();
      restarted = false;
      RunSequence();
      // A sequence that finishes normally leads back to the menu and skips the fault handling
      // below.
      continue;
    } catch (const InvalidCoefficients& e) {
      code = e.code;
    } catch (const BreakInterrupt&) {
      fault = Fault::Break;
    } catch (const LabQuit&) {
      ExitToDos();
    } catch (const OutOfLabMemory&) {
      memory_box();
    } catch (const std::exception&) {
      fault = Fault::Unknown;
      code = kUnknownFaultCode;
    }
    // Only codes recognised as coefficient faults may restart; any other code is shown as an
    // unknown error and ends the run.
    if (fault == Fault::Invalid && !is_invalid_coefficients_code(code)) fault = Fault::Unknown;
    restarted = error_box(fault, code);
    // Runs after the box is dismissed and before data entry begins again, since the abandoned run
    // may have left tables allocated and a changed viewport or write mode.
    reset_after_fault();
  }
}

}  // namespace kortex
