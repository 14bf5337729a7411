// The command flows over a scripted stand-in for the screens: new model,
// build, checks, value dialogs, model files with their progress, help,
// shell and exit.
#include "voradex/app_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "framework/constants.h"
#include "pc/cp866.h"
#include "voradex/app_shell.h"
#include "voradex/commands.h"
#include "voradex/help_book.h"
#include "voradex/report_window_save.h"

namespace voradex {
namespace {

using namespace pc::literals;

// Drives ModelSession by command number, with FakeScreens answering where a user would. A test
// queues answers as Typed entries, calls Run, then reads what the session passed to the screens:
// messages, reports, dialog presets, progress totals and the enabled command set. Queues must be
// filled before Run, since a dialog consumes its answers within that call. The file tests also
// write real model and report files in a temporary directory.
struct Typed {
  uint16_t result = fw::cmOK;
  std::vector<std::string> texts;  // grid: row by row over n + 1 columns
};

class FakeScreens : public AppScreens {
 public:
  // Takes the next queued reply; with none queued it answers cmOK, so only tests that care about
  // the answer need to fill replies.
  uint16_t ShowMessage(const Message& m) override {
    shown.push_back(m);
    uint16_t r = replies.empty() ? fw::cmOK : replies.front();
    if (!replies.empty()) replies.pop_front();
    return r;
  }
  // An empty queue stands for a dialog that could not be opened (nullopt), which differs from a
  // cancelled one. Each entry must carry two texts, even with a cancel result, because both are
  // copied out before the result is returned.
  std::optional<uint16_t> ExecNewModelDialog(std::string& samples, std::string& factors) override {
    if (sizes.empty()) return std::nullopt;
    Typed t = sizes.front();
    sizes.pop_front();
    samples = t.texts[0];
    factors = t.texts[1];
    return t.result;
  }
  // One call plays a whole stay in the grid: entries are tried until accept takes one or an entry
  // has another result than cmOK. Running out counts as cancel, so a refused entry cannot loop
  // forever.
  uint16_t ExecDataGrid(int n, int N, const TextTable& texts, const GridCheck& accept) override {
    gridTexts = texts;
    while (!grids.empty()) {
      Typed t = grids.front();
      grids.pop_front();
      if (t.result != fw::cmOK) return t.result;
      TextTable grid;
      // The flat texts hold n + 1 cells per sample with y first. With n = 1, row j = 2 and column
      // i = 0 read texts[2 * 2 + 0], the fifth entry, which is "7" in kE1.
      for (int j = 0; j < N; ++j)
        for (int i = 0; i <= n; ++i) grid[j][i] = t.texts[j * (n + 1) + i];
      if (accept(grid)) return fw::cmOK;
    }
    return fw::cmCancel;
  }
  uint16_t ExecParamDialog(bool, int count, std::string_view, std::span<const std::string> texts,
                           const ParamCheck& accept) override {
    // Recorded once per opening, not per attempt, so the size of paramPresets tells a dialog that
    // was opened again from one that stayed open after a refusal.
    paramPresets.emplace_back(texts.begin(), texts.end());
    while (!params.empty()) {
      Typed t = params.front();
      params.pop_front();
      if (t.result != fw::cmOK) return t.result;
      EXPECT_EQ(static_cast<int>(t.texts.size()), count);
      if (accept(t.texts)) return fw::cmOK;
    }
    return fw::cmCancel;
  }
  void ShowReport(const Report& r) override { reports.push_back(r); }
  // An entry without texts leaves the proposed file name as it was, like a user who accepts or
  // cancels without typing.
  std::optional<uint16_t> ExecReportSaveDialog(std::string& fileName) override {
    if (saves.empty()) return std::nullopt;
    Typed t = saves.front();
    saves.pop_front();
    fileName = t.texts.empty() ? fileName : t.texts[0];
    return t.result;
  }
  std::optional<std::string> ChooseModelFile(bool forSaving) override {
    ++(forSaving ? saveDialogs : loadDialogs);
    // Unlike the queued answers, chosen is not used up: it serves each later file dialog until a
    // test changes or resets it.
    return chosen;
  }
  // Writes its steps and totals into the FakeScreens, since the view itself belongs to the caller
  // through the unique_ptr and may be gone when the test looks. The FakeScreens must outlive it.
  class Progress : public ProgressView {
   public:
    explicit Progress(FakeScreens& s) : s_(s) {}
    void SetStep(std::string_view text) override { s_.stepTexts.emplace_back(text); }
    void Advance(int delta) override { s_.advanced += delta; }

   private:
    FakeScreens& s_;
  };
  std::unique_ptr<ProgressView> OpenProgress(std::string_view title, int, int, int) override {
    progressTitles.emplace_back(title);
    return std::make_unique<Progress>(*this);
  }
  // Adds up the requested time instead of sleeping, so tests can check the pauses without waiting
  // for them.
  void Delay(int ms) override { delayed += ms; }
  void ChangeDirectory() override { ++dirDialogs; }
  void ShowAbout() override { ++abouts; }
  bool ShowHelp(THelpBook& book) override {
    helpTopic = book.FindTopic(1).LineText(1);
    return true;
  }
  bool RunDosShell() override { return shellThere; }
  fw::TCommandSet Commands() override { return commands; }
  void SetCommands(const fw::TCommandSet& c) override { commands = c; }

  std::deque<uint16_t> replies;
  std::deque<Typed> sizes, grids, params, saves;
  std::vector<Message> shown;
  std::vector<Report> reports;
  std::vector<std::vector<std::string>> paramPresets;
  // The table the grid was last opened with, not the one typed into it.
  TextTable gridTexts;
  std::optional<std::string> chosen;
  int loadDialogs = 0, saveDialogs = 0, dirDialogs = 0, abouts = 0, advanced = 0, delayed = 0;
  std::vector<std::string> stepTexts, progressTitles;
  std::string helpTopic;
  bool shellThere = false;
  // Starts with everything enabled, so a command found disabled after Start was really switched
  // off by the session.
  fw::TCommandSet commands = fw::TCommandSet::all();
};

// y = 2, 4, 7 on x = 1, 2, 3.
const std::vector<std::string> kE1 = {"2", "1", "4", "2", "7", "3"};

class SessionTest : public ::testing::Test {
 protected:
  // Start runs before every test body, so the command set is already that of a session without a
  // model. The directory does not exist, so no help file is found there.
  SessionTest() : session(screens, "/nonexistent/") { session.Start(); }

  void Create(std::string samples, std::string factors) {
    screens.sizes.push_back({fw::cmOK, {std::move(samples), std::move(factors)}});
    session.Run(kCmNewModel);
  }
  // Leaves a built one-factor model with three samples and one report already recorded; tests that
  // count reports must allow for that one.
  void BuildE1() {
    Create("3", "1");
    screens.grids.push_back({fw::cmOK, kE1});
    session.Run(kCmBuildModel);
  }

  // Must stay declared before session: members are constructed in this order and destroyed in
  // reverse, and the session is constructed with screens and used at once by Start.
  FakeScreens screens;
  ModelSession session;
};

TEST_F(SessionTest, AtStartOnlyTheModelFreeCommandsAreEnabled) {
  for (uint16_t c : {101, 102, 105, 107, 108, 141, 142}) EXPECT_TRUE(screens.commands.has(c)) << c;
  for (uint16_t c : {103, 104, 111, 113, 114, 115, 116, 121, 122, 132, 133, 134})
    EXPECT_FALSE(screens.commands.has(c)) << c;
}

TEST_F(SessionTest, NewModelRepeatsTheDialogUntilTheSizesPass) {
  struct Case {
    std::string samples, factors;
    Message message;
  };
  // The pairs sit around the limits: with two factors 3 samples are refused while 4 pass below,
  // and with one factor 11 are too many. An empty or negative count gives the same message as zero
  // factors.
  const Case refused[] = {
      {"3", "0", messages::SizesIncomplete()},   {"", "1", messages::SizesIncomplete()},
      {"-3", "1", messages::SizesIncomplete()},  {"6", "5", messages::TooManyFactors()},
      {"3", "2", messages::SamplesOutOfRange()}, {"11", "1", messages::SamplesOutOfRange()},
  };
  for (const auto& c : refused) screens.sizes.push_back({fw::cmOK, {c.samples, c.factors}});
  screens.sizes.push_back({fw::cmOK, {"4", "2"}});
  // A single Run goes through all the refused entries and stops at the first accepted one, giving
  // one message per refusal in the same order.
  session.Run(kCmNewModel);
  ASSERT_EQ(screens.shown.size(), std::size(refused));
  for (size_t i = 0; i < std::size(refused); ++i) EXPECT_EQ(screens.shown[i], refused[i].message);
  EXPECT_EQ(session.Record().n(), 2);
  EXPECT_EQ(session.Record().N(), 4);
  // Sizes alone open these commands; the checks, value dialogs and the like stay off until a build
  // succeeds.
  for (uint16_t c : {103, 104, 111}) EXPECT_TRUE(screens.commands.has(c)) << c;
  for (uint16_t c : {113, 121, 134}) EXPECT_FALSE(screens.commands.has(c)) << c;
}

TEST_F(SessionTest, CancelledOrMissingNewModelDialogChangesNothing) {
  // The sizes are valid on purpose: only the cancel result can keep the model from being created.
  screens.sizes.push_back({fw::cmCancel, {"3", "1"}});
  session.Run(kCmNewModel);
  session.Run(kCmNewModel);  // no dialog at all
  EXPECT_FALSE(screens.commands.has(kCmBuildModel));
  EXPECT_TRUE(screens.shown.empty());
}

TEST_F(SessionTest, BuildRefusesWrongCellsThenShowsTheReportAndEnablesTheChecks) {
  Create("3", "1");
  // Exponent notation is refused in a cell, and so is the empty cell of the next grid. Both
  // refusals happen inside one opening of the grid, which then accepts kE1.
  screens.grids.push_back({fw::cmOK, {"2", "1", "1e2", "2", "7", "3"}});
  screens.grids.push_back({fw::cmOK, {"2", "1", "", "2", "7", "3"}});
  screens.grids.push_back({fw::cmOK, kE1});
  session.Run(kCmBuildModel);
  ASSERT_EQ(screens.shown.size(), 2u);
  EXPECT_EQ(screens.shown[0], messages::BadCells());
  ASSERT_EQ(screens.reports.size(), 1u);
  EXPECT_EQ(screens.reports[0].Title, "Результаты построения модели"_cp);
  for (uint16_t c : {113, 114, 115, 116, 121, 122, 132, 133, 134})
    EXPECT_TRUE(screens.commands.has(c)) << c;

  // The next grid starts from the table as accepted.
  screens.grids.push_back({fw::cmCancel, {}});
  session.Run(kCmBuildModel);
  // Row 2, column 0 is the y of the third sample in kE1. The cancelled grid adds no report, so the
  // count below stays at one.
  EXPECT_EQ(screens.gridTexts[2][0], "7");
  EXPECT_EQ(screens.reports.size(), 1u);
}

TEST_F(SessionTest, TwoFactorModelsLeaveTheSearchDisabled) {
  Create("6", "2");
  // Six rows of y and two factor values, as n + 1 = 3 columns.
  screens.grids.push_back({fw::cmOK,
                           {"3.1", "1", "2", "3.9", "2", "1", "7.2", "3", "4", "6.8", "4", "3",
                            "10.9", "5", "6", "10.4", "6", "5"}});
  session.Run(kCmBuildModel);
  EXPECT_TRUE(screens.commands.has(kCmEstimateYByX));
  EXPECT_FALSE(screens.commands.has(kCmOptimizeNotLess));
  EXPECT_FALSE(screens.commands.has(kCmOptimizeNotMore));
}

TEST_F(SessionTest, DataThatCannotBeBuiltKeepTheGridOpenWithTheWarning) {
  Create("3", "1");
  // The points lie on y = 3x + 2 (5, 8, 11), so the fit leaves no residual. The refusal comes from
  // accept, after the cells themselves have been read.
  screens.grids.push_back({fw::cmOK, {"5", "1", "8", "2", "11", "3"}});  // exactly linear
  screens.grids.push_back({fw::cmCancel, {}});
  session.Run(kCmBuildModel);
  ASSERT_EQ(screens.shown.size(), 1u);
  EXPECT_EQ(screens.shown[0], messages::CannotBuild());
  EXPECT_FALSE(screens.commands.has(kCmCheckAdequacy));
  EXPECT_TRUE(screens.reports.empty());
}

TEST_F(SessionTest, CheckCommandsShowTheirReports) {
  BuildE1();
  const std::pair<uint16_t, std::string_view> cases[] = {
      {kCmCheckAdequacy, "Адекватность модели по критерию Фишера"_cp},
      {kCmCheckCoefficients, "Значимость коэффициентов модели"_cp},
      {kCmCheckDetermination, "Коэффициент детерминации модели"_cp},
      {kCmShowElasticity, "Коэффициенты эластичности модели"_cp},
  };
  for (const auto& [command, title] : cases) {
    // Run returns true only when the program should end, so a check command has to give false.
    EXPECT_FALSE(session.Run(command));
    EXPECT_EQ(screens.reports.back().Title, title);
  }
}

TEST_F(SessionTest, ValueDialogsRefuseBadTextsAndKeepTheLastOnes) {
  BuildE1();
  // The exponent form is refused here as in the grid; the same dialog then accepts "4", and the
  // report follows.
  screens.params.push_back({fw::cmOK, {"2e1"}});
  screens.params.push_back({fw::cmOK, {"4"}});
  session.Run(kCmUseModel);
  EXPECT_EQ(screens.shown.back(), messages::BadParams());
  EXPECT_EQ(screens.reports.back().Title, "Результат использования модели"_cp);

  screens.params.push_back({fw::cmCancel, {}});
  session.Run(kCmEstimateYByX);
  // The texts are shared between the value commands: what was accepted for kCmUseModel is the
  // preset for kCmEstimateYByX.
  EXPECT_EQ(screens.paramPresets.back(), std::vector<std::string>{"4"});
}

TEST_F(SessionTest, AFailedSearchBringsTheValueDialogBack) {
  BuildE1();
  size_t reports = screens.reports.size();
  screens.params.push_back({fw::cmOK, {"-5"}});
  screens.params.push_back({fw::cmCancel, {}});
  session.Run(kCmOptimizeNotLess);
  EXPECT_EQ(screens.shown.back(), messages::SearchFailed());
  // Two presets mean two openings: "-5" passed the text check and closed the dialog, the search
  // then failed, and the session opened it again with the same text. A refusal by accept would
  // have left only one.
  EXPECT_EQ(screens.paramPresets.size(), 2u);
  EXPECT_EQ(screens.paramPresets.back(), std::vector<std::string>{"-5"});
  EXPECT_EQ(screens.reports.size(), reports);
}

class SessionFileTest : public SessionTest {
 protected:
  SessionFileTest() {
    // The test's name is part of the path, so tests of one run do not share files; the destructor
    // removes the directory with all it holds.
    dir = std::filesystem::temp_directory_path() /
          ("voradex_session_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  ~SessionFileTest() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(SessionFileTest, SaveAndLoadGiveBackTheModelWithTheirProgress) {
  BuildE1();
  std::string path = (dir / "E1.MDL").string();
  screens.chosen = path;
  session.Run(kCmSaveModel);  // no name yet: the dialog asks
  EXPECT_EQ(screens.saveDialogs, 1);
  EXPECT_EQ(session.ModelFileName(), path);
  EXPECT_EQ(std::filesystem::file_size(path), 967u);
  // Read before the second save adds to the totals. The pauses come to 300 ms per unit of
  // progress: 20 * 300 = 6000 here, and 16 * 300 = 4800 for the load below.
  EXPECT_EQ(screens.advanced, 20);
  EXPECT_EQ(screens.delayed, 6000);
  EXPECT_EQ(screens.progressTitles.back(), "Сохранение модели"_cp);

  session.Run(kCmSaveModel);  // with a name: written at once
  EXPECT_EQ(screens.saveDialogs, 1);

  // A second session with its own screens starts with zero counters and no model, so all that is
  // checked below came from the file.
  FakeScreens other;
  ModelSession fresh(other, "/nonexistent/");
  fresh.Start();
  other.chosen = path;
  fresh.Run(kCmLoadModel);
  EXPECT_TRUE(other.shown.empty());
  EXPECT_EQ(other.advanced, 16);
  EXPECT_EQ(other.delayed, 4800);
  EXPECT_EQ(other.stepTexts,
            (std::vector<std::string>{std::string("Характеристики модели ..."_cp),
                                      std::string("Статистические данные модели ..."_cp)}));
  EXPECT_EQ(fresh.ModelFileName(), path);
  EXPECT_EQ(fresh.Record().ModelTexts[2][0], "7");
  EXPECT_DOUBLE_EQ(fresh.Record().Coefficients[1], session.Record().Coefficients[1]);
  // Loading a built model must enable the same commands as building it did.
  EXPECT_EQ(other.commands, screens.commands);
}

TEST_F(SessionFileTest, ARefusedLoadKeepsTheModelAndItsFileName) {
  BuildE1();
  std::string good = (dir / "E1.MDL").string();
  screens.chosen = good;
  session.Run(kCmSaveModelAs);
  std::string bad = (dir / "NOTE.MDL").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load reads it.
  std::ofstream(bad) << "not a model";
  screens.chosen = bad;
  session.Run(kCmLoadModel);
  EXPECT_EQ(screens.shown.back(), messages::NotModelFile());
  EXPECT_EQ(session.ModelFileName(), good);
  // A missing file gives another message than a file with the wrong content, but in both cases the
  // old model stays in place.
  screens.chosen = (dir / "missing.MDL").string();
  session.Run(kCmLoadModel);
  EXPECT_EQ(screens.shown.back(), messages::LoadError());
  EXPECT_EQ(session.Record().ModelTexts[2][0], "7");

  screens.chosen.reset();  // a cancelled save-as keeps the name
  session.Run(kCmSaveModelAs);
  EXPECT_EQ(session.ModelFileName(), good);
}

// Binary mode keeps the carriage returns, so line ends can be compared byte for byte.
std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SessionFileTest, ReportSavingCreatesAppendsAndComesBackOnErrors) {
  const std::vector<std::string> lines = {"", "Qr = 12.50", "\xFD"};
  std::string path = (dir / "report.txt").string();
  // One RunReportSave call uses up all four entries. The first two fail and give a message each,
  // the third only brings the dialog back, and the last creates the file.
  screens.saves = {{fw::cmYes, {path}},                               // append to a missing file
                   {fw::cmOK, {(dir / "no/such/dir.txt").string()}},  // cannot be created
                   {fw::cmDefault, {path}},                           // any other: the dialog again
                   {fw::cmOK, {path}}};
  RunReportSave(screens, lines);
  ASSERT_EQ(screens.shown.size(), 2u);
  EXPECT_EQ(screens.shown[0], messages::ReportOpenError());
  EXPECT_EQ(screens.shown[1], messages::ReportOpenError());
  EXPECT_TRUE(screens.saves.empty());
  // Each line is followed by CR LF, so the empty first line appears as a bare pair at the start.
  // The byte above 127 is written unchanged.
  EXPECT_EQ(FileBytes(path), "\r\nQr = 12.50\r\n\xFD\r\n");

  // Now that the file exists, cmYes adds the same lines after the old ones.
  screens.saves = {{fw::cmYes, {path}}};
  RunReportSave(screens, lines);
  EXPECT_EQ(FileBytes(path), "\r\nQr = 12.50\r\n\xFD\r\n\r\nQr = 12.50\r\n\xFD\r\n");

  screens.saves = {{fw::cmCancel, {}}, {fw::cmOK, {path}}};
  RunReportSave(screens, lines);
  EXPECT_EQ(screens.saves.size(), 1u);  // cancel leaves at once
  screens.saves.clear();
  RunReportSave(screens, lines);  // no dialog: nothing happens
  EXPECT_EQ(screens.shown.size(), 2u);
}

TEST_F(SessionFileTest, HelpNeedsItsFileBesideTheProgram) {
  session.Run(kCmShowHelp);
  ASSERT_EQ(screens.shown.size(), 1u);
  EXPECT_EQ(screens.shown[0].Text, std::string("Ошибка загрузки файла помощи"_cp) + "\r" +
                                       std::string("в справочную систему."_cp));
  EXPECT_EQ(screens.shown[0].Lines, 2);

  std::ofstream(dir / "VORADEX.HLP") << "no signature";
  // The trailing slash is needed because the session takes the directory as a prefix for the file
  // name. A file without a signature still opens the help and adds no error message.
  ModelSession beside(screens, dir.string() + "/");
  beside.Run(kCmShowHelp);
  EXPECT_EQ(screens.shown.size(), 1u);
  EXPECT_EQ(screens.helpTopic, "");  // the not-available topic starts with an empty line
}

TEST_F(SessionTest, ExitAsksAndShellSaysWhenThereIsNoTerminal) {
  // Only cmYes ends the program; cmNo and cmCancel both let it go on.
  screens.replies = {fw::cmNo, fw::cmCancel, fw::cmYes};
  EXPECT_FALSE(session.Run(kCmExit));
  EXPECT_FALSE(session.Run(kCmExit));
  EXPECT_TRUE(session.Run(kCmExit));
  EXPECT_EQ(screens.shown[0].Kind, kConfirmation);
  EXPECT_EQ(screens.shown[0].Text, std::string("   Вы действительно хотите"_cp) + "\r" +
                                       std::string("   завершить программу ?"_cp));
  EXPECT_EQ(screens.shown[0].Lines, 2);

  session.Run(kCmDosShell);
  EXPECT_EQ(screens.shown.back(), ShellUnavailable());
  screens.shellThere = true;
  size_t before = screens.shown.size();
  session.Run(kCmDosShell);
  // With a shell that runs, the command returns without a message.
  EXPECT_EQ(screens.shown.size(), before);

  session.Run(kCmChangeDir);
  session.Run(kCmShowAbout);
  session.Run(kCmBCoefficients);  // a hint without an action
  EXPECT_EQ(screens.dirDialogs, 1);
  EXPECT_EQ(screens.abouts, 1);
}

TEST(Shell, PathFromTheEnvironment) {
  EXPECT_EQ(ShellPath("/bin/bash"), "/bin/bash");
  // An unset or empty variable falls back to /bin/sh, and so does a value that is more than a
  // plain path.
  EXPECT_EQ(ShellPath(nullptr), "/bin/sh");
  EXPECT_EQ(ShellPath(""), "/bin/sh");
  EXPECT_EQ(ShellPath("bash; rm -rf x"), "/bin/sh");
  EXPECT_EQ(RunShell("/bin/true"), 0);
  // 127 is the status shells conventionally give for a command that cannot be found.
  EXPECT_EQ(RunShell("/nonexistent/shell"), 127);
}

}  // namespace
}  // namespace voradex
