// Report dumps and the saved-screen stack.
#include "text-window/report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "testing/scratch_dir.h"
#include "text-window/screen.h"
#include "text-window/win_buffer.h"

namespace {
namespace fs = std::filesystem;
using text_window_test::Cells;
using text_window_test::RunLib;

// These tests check the text that screen dumps leave in report files and the save and put-back
// cycle of the screen stack. Each one draws inside a RunLib lambda, where ReportFlag lets sap_file
// write and metod picks the file. The files are then read by relative name, after the run has
// ended.
class ReportDir : public ::testing::Test {
 protected:
  static std::string Read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testing_support::ScratchDir scratch_{fs::temp_directory_path() /
                                       ("work_report_" + std::to_string(::getpid()))};
};

TEST_F(ReportDir, AppendsTheRectangleOfTheCurrentMethod) {
  { std::ofstream("report.el", std::ios::binary) << "old\r\n"; }
  RunLib(
      [] {
        text_window::write_str(5, 4, 7, "abc");
        text_window::sap_file(3, 5, 4, 77);  // nothing: the flag is off
        text_window::ReportFlag = 1;
        text_window::sap_file(3, 5, 4, 77);
        text_window::metod = 1;
        // sap_file counts cells from 0 and write_str from 1, so column 5, row 4 there is column 4,
        // row 3 here.
        text_window::sap_file(3, 3, 4, 6);
        return 0;
      },
      "");
  std::string ks = Read("report.ks");
  // Rows 3 to 5 of columns 4 to 77 make 3 lines of 74 cells plus CR LF: 3 * 76 = 228 bytes.
  ASSERT_EQ(ks.size(), 228u);
  EXPECT_EQ(ks.substr(0, 5), "abc  ");
  EXPECT_EQ(ks.substr(74, 2), "\r\n");
  EXPECT_EQ(Read("report.el"), "old\r\nabc\r\n");
}

TEST_F(ReportDir, NoFileWhileTheFlagIsOff) {
  RunLib(
      [] {
        text_window::sap_file(0, 24, 0, 79);
        return 0;
      },
      "");
  EXPECT_FALSE(fs::exists("report.ks"));
}

TEST_F(ReportDir, AnUnopenableFileIsReported) {
  // A directory under the report's name makes opening it for writing fail.
  fs::create_directory("report.ks");
  auto r = RunLib(
      [] {
        text_window::ReportFlag = 1;
        text_window::sap_file(0, 0, 0, 9);
        return 0;
      },
      "snap:m Enter");
  EXPECT_NE(r.row("m", 11).find("Ошибка открытия файла отчета."), std::string::npos);
}

TEST(WinBuffer, SavesAndPutsBack) {
  RunLib(
      [] {
        text_window::Win_buffer b;
        EXPECT_EQ(b.print(1), 0);
        text_window::write_str(2, 2, 7, "first");
        ++b;
        text_window::write_str(2, 2, 7, "second");
        ++b;
        // Putting an entry back does not remove it, so the count is still 2 at the end.
        EXPECT_EQ(b.print(1), 1);
        EXPECT_EQ(Cells(2, 2, 6), "first ");
        EXPECT_EQ(b.print(3), 0);
        EXPECT_EQ(b.print(0), 0);
        EXPECT_EQ(b.count(), 2);
        return 0;
      },
      "");
}

}  // namespace
