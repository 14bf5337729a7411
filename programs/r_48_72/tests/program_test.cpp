// r_48_72 driven by key scripts: the menus, the entry checks and their
// messages, the class lists, the results screen and file, the class dialog
// and the viewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pc/cp866.h"
#include "testing/script_run.h"

// The program's entry point under a name of its own, so that the test binary can hand it to
// run_script as a function.
int r_48_72_main();

namespace {

namespace fs = std::filesystem;
using testing_support::RunResult;

// Every run in a fresh directory of its own, for its results file.
class SmoProgram : public ::testing::Test {
 protected:
  // The program opens its results file by a relative name, so the working directory has to change
  // before a run. mkdtemp writes the unique name over the X characters, which is why the template
  // is a writable array.
  void SetUp() override {
    char tmpl[] = "/tmp/r_48_72-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  // Goes back to the old directory first, so the process is not left standing in a directory that
  // has been removed.
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  // The title key, then the script.
  RunResult Play(const std::string& script) {
    // Space answers the title screen, so each script starts at the menu bar with its first item
    // selected.
    return testing_support::run_script("r_48_72", r_48_72_main, "Space " + script);
  }

  // Binary mode keeps the CR LF pairs visible to the comparison. If the file cannot be opened the
  // result is an empty string.
  std::string File() {
    std::ifstream in("results.smo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_, old_;
};

// Code page 866 of a UTF-8 text; control characters kept.
std::string Cp(std::string_view utf8) {
  std::string out;
  size_t at = 0;
  // Runs one step past the end so that the last stretch is converted too. Text between control
  // characters goes through from_utf8 in pieces, and the control characters are copied as they
  // are: "\r\n  1" gives an empty piece, CR, another empty piece, LF, and then "  1".
  for (size_t i = 0; i <= utf8.size(); ++i)
    if (i == utf8.size() || static_cast<unsigned char>(utf8[i]) < 0x20) {
      out += pc::cp866::from_utf8(utf8.substr(at, i - at));
      if (i < utf8.size()) out += utf8[i];
      at = i + 1;
    }
  return out;
}

// Row y of a snapshot: 80 cells of code page 866.
std::string Row(const RunResult& r, const char* snap, int y) {
  std::string s = pc::cp866::from_utf8(r.row(snap, y));
  // Pads a shorter row with blanks, so that comparing at a column near the right edge stays within
  // the string.
  s.resize(80, ' ');
  return s;
}

// `utf8` stands in row y from column x.
::testing::AssertionResult At(const RunResult& r, const char* snap, int x, int y,
                              std::string_view utf8) {
  // Both sides are compared in code page 866, where a cell is one byte and x can serve as an
  // offset. In UTF-8 a Cyrillic letter takes two bytes and a frame character three.
  const std::string want = Cp(utf8), row = Row(r, snap, y);
  if (row.compare(x, want.size(), want) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << snap << " row " << y << ": " << r.row(snap, y);
}

// `utf8` stands somewhere in row y.
::testing::AssertionResult In(const RunResult& r, const char* snap, int y, std::string_view utf8) {
  if (Row(r, snap, y).find(Cp(utf8)) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << snap << " row " << y << ": " << r.row(snap, y);
}

std::string Attr(const RunResult& r, const char* snap, int x, int y) {
  // Each row of the attribute dump takes 161 characters: two hex digits for each of 80 cells and
  // one separator. Cell (30, 0) is at offset 60 and cell (0, 24) at 24 * 161 = 3864.
  return r.snap(snap).attr.substr(y * 161 + 2 * x, 2);
}

// Menu paths to the entry screens.
const std::string kMM1 = "Enter Down Enter ";            // M/M/1 menu
const std::string kMMm = "Enter Enter ";                 // M/M/m menu
const std::string kGG1 = "Enter Down Down Down Enter ";  // G/G/1 menu
const std::string kGGm = "Enter Down Down Enter ";       // G/G/m entry

const char* kDivide = "║ Ошибка: деление на 0. Повторите ввод данных.";
const char* kStationarity = "║ Нарушается условие стационарности ! Повторите ввод данных.║";
const char* kOverflow = "║ Ошибка: переполнение при расчете. Повторите ввод данных.║";
const char* kResults = "Просмотр результатов моделирования. ESC Выход.";

// Tries the results item three times: before any run, after a rejected entry and after an accepted
// one. Each script section returns to the bar with Esc and moves with Left and Right, so the
// number of Esc keys has to match the depth of the menus.
TEST_F(SmoProgram, ResultsOnlyAfterAnAcceptedRun) {
  RunResult r =
      Play("Right Enter snap:bar Left " + kMM1 +
           "Enter \"3\" Enter \"2\" F2 Space Esc Esc Right snap:still Left " + kMM1 +
           "Enter \"1\" Enter \"2\" F2 Esc Esc Esc Right snap:enabled Enter snap:view Esc "
           "Left Enter");
  EXPECT_TRUE(At(r, "bar", 0, 0,
                 "       Выбор Модели СМО                Результаты           "
                 "      Выход         "));
  EXPECT_TRUE(At(r, "bar", 0, 24, " Выберите опцию : Left  Right  Enter    "));
  // Attributes are the usual text mode bytes, background digit first: 08 is dark grey on black,
  // for the disabled item, and 1f below is bright white on blue.
  EXPECT_EQ(Attr(r, "bar", 30, 0), "08");
  EXPECT_EQ(Attr(r, "still", 30, 0), "08");  // a rejected entry enables nothing
  EXPECT_EQ(Attr(r, "enabled", 30, 0), "1f");
  EXPECT_TRUE(At(r, "view", 0, 0, "Просмотр результатов: results.smo    "));
  // The file starts with an empty line, which takes row 2, so the title is on row 3.
  EXPECT_TRUE(At(r, "view", 0, 3, "║         Модель M/M/1 с неограниченной очередью  "));
  EXPECT_EQ(Attr(r, "view", 10, 3), "17");
  EXPECT_EQ(Attr(r, "view", 0, 24), "74");
  EXPECT_EQ(r.status, 0);
}

// Each case types an entry, ends it with F2 and expects either a message box or the results
// screen. The fields come in the order lambda, mu, then the queue places where the model has them,
// then the channels; the G/G models ask for the two variation coefficients after mu.
TEST_F(SmoProgram, EntryChecks) {
  struct Case {
    std::string keys;
    const char* text;
  };
  // For M/M/m the load is lambda / (mu * m): 3, 1 and 2 channels give 1.5 and are refused, 4
  // channels give 0.75 and pass. A load of exactly 1 brings the division message in M/M/1 but the
  // stationarity message in G/G/1. The loss model has no such limit, so a load of 5 is accepted.
  const Case cases[] = {
      {kMM1 + "Enter \"2\" Enter \"2\" F2", kDivide},  // rho = 1
      {kMM1 + "Enter \"3\" Enter \"2\" F2", kStationarity},
      {kMM1 + "Enter \"0\" Enter \"2\" F2", kDivide},
      {kMMm + "Enter \"3\" Enter \"1\" Enter \"2\" F2", kStationarity},
      {kMMm + "Enter \"3\" Enter \"1\" Enter \"0\" F2", kDivide},  // no channel
      {kMMm + "Enter \"3\" Enter \"1\" Enter \"4\" F2", kResults},
      {kMMm + "Down Enter \"1\" Enter \"2\" Enter \"0\" Enter \"1\" F2", kDivide},  // N = 0
      {kMMm + "Down Enter \"3\" Enter \"1\" Enter \"3\" Enter \"2\" F2", kResults},
      {kMMm + "Down Enter \"1000\" Enter \".001\" Enter \"1000\" Enter \"1\" F2", kOverflow},
      {kMMm + "Down Down Enter \"0\" Enter \"1\" Enter \"1\" F2", kResults},  // losses: lambda 0
      {kMMm + "Down Down Enter \"5\" Enter \"1\" Enter \"1\" F2", kResults},  // and any load
      {kMM1 + "Down Down Enter \"0\" Enter \"1\" F2", kDivide},
      {kMM1 + "Down Down Enter \"1\" Enter \"1\" F2", kDivide},
      {kGG1 + "Enter \"2\" Enter \"2\" Enter \"1\" Enter \"1\" F2", kStationarity},
      {kGG1 + "Enter \"1\" Enter \"2\" Enter \"1\" Enter \"1\" F2", kResults},
      {kGGm + "\"3\" Enter \"1\" Enter \"1\" Enter \"1\" Enter \"0\" F2", kDivide},
      {kGGm + "\"3\" Enter \"1\" Enter \"1\" Enter \"1\" Enter \"3\" F2", kStationarity},
      {kGGm + "\"3\" Enter \"1\" Enter \"1\" Enter \"1\" Enter \"4\" F2", kResults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunResult r = Play(c.keys + " snap:shown Space snap:after");
    // Compares pointers, which works because the table stores kResults itself and not a copy of
    // its text. The results screen is recognised by its help line on row 24, the message boxes by
    // their text on row 11.
    EXPECT_TRUE(In(r, "shown", c.text == kResults ? 24 : 11, c.text));
    // The message or results go; the menu that offered the entry is back.
    EXPECT_TRUE(In(r, "after", 24, "Модел"));
  }
}

// Checks the G/G/m entry screen before a key is typed, so the figures are the defaults: 0 for
// lambda and 1 for the number of channels.
TEST_F(SmoProgram, EntryScreenLayout) {
  RunResult r = Play(kGGm + "snap:entry");
  EXPECT_TRUE(
      At(r, "entry", 10, 12, "║   Интенсивность поступления  требований         0         ║░"));
  EXPECT_TRUE(
      At(r, "entry", 10, 18, "║   Коэффициент вариации интервала времени        0         ║░"));
  EXPECT_TRUE(
      At(r, "entry", 10, 19, "║   между поступлениями задач                               ║░"));
  EXPECT_TRUE(
      At(r, "entry", 10, 21, "║   Количество каналов обслуживания               1         ║░"));
  EXPECT_TRUE(At(r, "entry", 0, 24, " Ввод данных для модели G/G/m : F2 - завершить     "));
  EXPECT_EQ(Attr(r, "entry", 60, 12), "30");  // the field being edited
  EXPECT_EQ(Attr(r, "entry", 60, 14), "1f");
  EXPECT_EQ(Attr(r, "entry", 13, 12), "7f");
}

// Plays the same run twice in one session and checks that the screen, the file and the viewer
// agree. The first Esc leaves the results screen, the next two close the menus.
TEST_F(SmoProgram, ResultsScreenAndFileOfTwoRuns) {
  const std::string run = kMM1 + "Enter \"1\" Enter \"2\" F2 snap:www Esc Esc Esc ";
  RunResult r = Play(run + run + "Right Enter snap:view Esc Right Right Enter");
  EXPECT_TRUE(At(r, "www", 3, 5, "║          Интенсивность входного потока задач          1.000 "));
  EXPECT_TRUE(At(r, "www", 3, 7, "║          Количество каналов обслуживания              1 "));
  // Three parameters fill rows 5 to 7 and row 8 stays empty, so the eight characteristics of this
  // model stand on rows 9 to 16.
  EXPECT_TRUE(At(r, "www", 3, 9, "║          Коэффициент загрузки (U)                     0.5 "));
  EXPECT_TRUE(At(r, "www", 3, 16, "║          Пропускная способность системы (GAMMA)       1 "));
  EXPECT_TRUE(At(r, "www", 0, 24, "        Просмотр результатов моделирования. ESC Выход.   "));
  // One run makes 16 lines: an empty one, the title, an empty one, three parameters, an empty one,
  // eight characteristics and an empty one. The parameters read 1 and 2 here, without the three
  // decimals of the screen.
  const std::string block =
      Cp("\r\n         Модель M/M/1 с неограниченной очередью  \r\n\r\n"
         "   Интенсивность входного потока задач       1 \r\n"
         "   Интенсивность обслуживания задач          2 \r\n"
         "   Количество каналов обслуживания           1 \r\n\r\n"
         "   Коэффициент загрузки (U)                     0.5\r\n"
         "   Вероятность простоя (P0)                     0.5\r\n"
         "   Среднее число задач в очереди (Q)            0.5\r\n"
         "   Среднее число задач на обслуживании (S)      0.5\r\n"
         "   Среднее число задач в системе (K)            1\r\n"
         "   Среднее время ожидания в очереди (W)         0.5\r\n"
         "   Среднее время пребывания в системе (T)       1\r\n"
         "   Пропускная способность системы (GAMMA)       1\r\n\r\n");
  // The second block must follow the first unchanged, which shows that the file is emptied at the
  // start of the program and not at each run.
  EXPECT_EQ(File(), block + block);
  // 32 lines: 21 on the screen, the second block's title among them.
  EXPECT_TRUE(At(r, "view", 0, 19, "║         Модель M/M/1 с неограниченной очередью  "));
  EXPECT_TRUE(At(r, "view", 0, 22, "║   Интенсивность обслуживания задач          2 "));
}

// Seven runs give 7 * 16 = 112 lines, more than the viewer holds, so both ends of the scrolling
// range can be tested.
TEST_F(SmoProgram, ViewerScrolls) {
  std::string runs;
  // Each round starts in the M/M/1 menu with the same item selected: Enter opens the entry screen,
  // F2 runs the model, and Esc closes the results and returns to the menu.
  for (int i = 0; i < 7; ++i) runs += "Enter \"1\" Enter \"2\" F2 Esc ";
  // Seven blocks of 16 lines: the viewer holds 100 slots and shows 99.
  RunResult r = Play(kMM1 + runs +
                     "Esc Esc Right Enter Down snap:down Up Up snap:up PgDn PgDn PgDn "
                     "PgDn PgDn snap:last PgUp snap:back Esc Right Right Enter");
  EXPECT_TRUE(At(r, "down", 0, 2, "║         Модель M/M/1"));  // line 1
  // Down moved the text by one line. The first Up undoes that and the second has no effect at the
  // top.
  EXPECT_TRUE(At(r, "up", 0, 3, "║         Модель M/M/1"));
  EXPECT_TRUE(At(r, "last", 0, 2, "║   Пропускная способность системы (GAMMA)"));  // line 78
  EXPECT_TRUE(At(r, "last", 0, 21, "║         Модель M/M/1"));                     // line 97
  EXPECT_TRUE(At(r, "last", 0, 22, "║    "));
  EXPECT_TRUE(At(r, "back", 0, 2, "║   Среднее число задач на обслуживании (S)"));  // line 58
}

// Both start in the M/M/1 menu and end with the prompt for the number of classes open, so a script
// goes on with that number.
const std::string kRelative = kMM1 + "Down Down Down Enter ";
const std::string kAbsolute = kMM1 + "Down Down Down Down Enter ";

// A count of 11 is refused with a message. Space clears it, and F2 without a new number goes on
// with the single class that the prompt offered.
TEST_F(SmoProgram, ClassCount) {
  RunResult r = Play(kRelative + "snap:count \"11\" Enter snap:big Space F2 snap:list");
  EXPECT_TRUE(At(r, "count", 20, 10, "║   Введите число типов приоритетов:  ║"));
  EXPECT_TRUE(At(r, "count", 38, 12, "1    "));
  EXPECT_TRUE(
      At(r, "big", 0, 24,
         " Должно быть не более 10 элементов. Нажмите любую клавишу для повторения ввода."));
  EXPECT_EQ(Attr(r, "big", 79, 24), "4f");
  EXPECT_TRUE(At(r, "list", 10, 7, "║         Введите интенсивность поступления задач: "));
  EXPECT_TRUE(At(r, "list", 10, 10, "║0     "));  // one class: one field
}

// The scripts give the class count, the arrival rates and the service rates, each list closed with
// F2.
TEST_F(SmoProgram, PriorityChecks) {
  struct Case {
    std::string keys;
    int messages;  // stationarity boxes one after the other
  };
  // The load is summed class by class, and each sum over 1 brings a box. The rates .5, .3 and .4
  // with mu = 1 add up to 0.5, 0.8 and 1.2, one box; 1.5 and 1.5 add up to 1.5 and 3, two boxes.
  const Case cases[] = {
      {"\"3\" Enter \".5\" Enter \".3\" Enter \".4\" F2 \"1\" Enter \"1\" Enter \"1\" F2", 1},
      {"\"2\" Enter \"1.5\" Enter \"1.5\" F2 \"1\" Enter \"1\" F2", 2},
  };
  for (const Case& c : cases) {
    std::string keys = kRelative + c.keys;
    // Takes a snapshot of each box before Space dismisses it, so a second box has to appear
    // without further input.
    for (int i = 0; i < c.messages; ++i) keys += " snap:m" + std::to_string(i) + " Space";
    RunResult r = Play(keys + " snap:after");
    for (int i = 0; i < c.messages; ++i)
      EXPECT_TRUE(In(r, ("m" + std::to_string(i)).c_str(), 11, kStationarity));
    // After the last box the program is back in the menu and has not shown a results screen.
    EXPECT_TRUE(At(r, "after", 0, 24, " Модель M/M/1 - FIFO   "));
  }
  // The loads stay below 1 here, but the second class has no arrivals, and that brings the
  // division message.
  RunResult r = Play(kRelative + "\"2\" Enter \".5\" Enter \"0\" F2 \"1\" Enter \"1\" F2 snap:m");
  EXPECT_TRUE(In(r, "m", 11, kDivide));
}

// Three arrival rates are followed by two service rates. The message names the required number,
// and the same list is asked for again after a key.
TEST_F(SmoProgram, ListsMustHaveTheCount) {
  RunResult r = Play(kGG1 +
                     "Down Enter \"3\" Enter \".1\" Enter \".1\" Enter \".1\" F2 "
                     "\"1\" Enter \"1\" F2 snap:short Space snap:again");
  const char* message =
      " Количество элементов должно быть 3. Нажмите клавишу для повторения ввода.";
  EXPECT_TRUE(At(r, "short", 0, 24, message));
  EXPECT_EQ(Attr(r, "short", 0, 24), "4f");
  EXPECT_TRUE(
      At(r, "again", 10, 7, "║         Введите интенсивность обслуживания задач:          ║"));
  // The list's help line over what is left of the message.
  const std::string help = Cp("Enter переход к следующему  F2 окончание ввода.");
  // The help text is shorter than the message and overwrites its beginning, so the rest of the
  // message must still stand behind it. The comparison ends where the message ended.
  EXPECT_EQ(Row(r, "again", 24).substr(0, Cp(message).size()),
            help + Cp(message).substr(help.size()));
}

// Three classes are announced, but F2 closes the arrival list after two rates, and two becomes the
// class count for the service list, the results and the dialog. The loads 0.2 and 0.375 add up to
// the 0.575 shown for S.
TEST_F(SmoProgram, ShortArrivalListSetsTheClassCount) {
  RunResult r = Play(kRelative +
                     "\"3\" Enter \".2\" Enter \".3\" F2 \"1\" Enter \".8\" F2 snap:www "
                     "Enter \"3\" Enter snap:big Space \"2\" Enter snap:class Space Esc Esc Esc "
                     "Esc Right Right Enter");
  EXPECT_TRUE(At(r, "www", 10, 5, "    Характеристики для заявок всех типов "));
  EXPECT_TRUE(At(r, "www", 11, 12, "   Среднее число задач на обслуживании (S)      0.575 "));
  EXPECT_TRUE(At(r, "www", 11, 16, "   Интенсивность полного потока заявок(LAMBDA)  0.5 "));
  EXPECT_TRUE(At(r, "big", 0, 24,
                 " Должно быть не более 2 элементов. Нажмите клавишу для повторения ввода."));
  EXPECT_TRUE(At(r, "class", 10, 5, "            Характеристики заявок 2-го типа "));
  EXPECT_TRUE(At(r, "class", 11, 7, "   Среднее время ожидания в очереди (W)         1.97 "));
  EXPECT_TRUE(At(r, "class", 11, 12, "   Пропускная способность системы (GAMMA)       0.3 "));
  // Checks the table rows together with the heading after them: the last row gets its line end and
  // the empty line from the block that follows. The waits 0.836 and 1.97 are 107/128 and 535/272
  // from the model tests.
  EXPECT_NE(File().find(Cp("\r\n  1     0.2      1      1  0.836   1.84  0.367    0.2  0.167    0.2"
                           "\r\n  2     0.3    0.8      1   1.97   3.22  0.965  0.375   0.59    0.3"
                           "\r\n\r\n    Характеристики для заявок всех типов \r\n")),
            std::string::npos);
  EXPECT_EQ(r.status, 0);
}

// The wait of 2.28 is 155/68. After the class box the dialog takes one more key, here Space,
// before the prompt accepts the F2 that ends it.
TEST_F(SmoProgram, AbsoluteDialogEndsWithF2) {
  RunResult r = Play(kAbsolute +
                     "\"2\" Enter \".2\" Enter \".3\" F2 \"1\" Enter \".8\" F2 Enter "
                     "\"2\" Enter snap:class Space snap:prompt Space F2 snap:menu");
  EXPECT_TRUE(At(r, "class", 11, 7, "   Среднее время ожидания в очереди (W)         2.28 "));
  EXPECT_TRUE(At(r, "prompt", 22, 10, "║    Номер приоритета:            ║"));
  EXPECT_TRUE(At(r, "menu", 22, 10, "║ С ограничением на длину очереди ║"));
  // Relative priorities: F2 closes the prompt, then a key other than Esc opens it again.
  r = Play(kRelative +
           "\"2\" Enter \".2\" Enter \".3\" F2 \"1\" Enter \".8\" F2 Enter F2 "
           "snap:closed Space snap:again F2 Esc Esc snap:menu");
  EXPECT_TRUE(At(r, "closed", 22, 10, "║ С ограничением на длину очереди ║"));
  EXPECT_TRUE(At(r, "again", 22, 10, "║    Номер приоритета:            ║"));
  EXPECT_TRUE(At(r, "menu", 27, 8, "║  M/M/m   -      FIFO  ║"));
}

// A directory with the name of the results file makes opening it fail, for root as well, and the
// program must end with status 1.
TEST_F(SmoProgram, NoResultsFileNoRun) {
  fs::create_directory("results.smo");
  RunResult r = Play("");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
