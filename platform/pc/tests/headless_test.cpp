// Headless front end: keys at waits, snapshots, wait tokens, the end of the script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pc/machine.h"
#include "pc/program.h"
#include "testing/script_run.h"

namespace {

// Teletype output moves the cursor on, so successive prints join on one row: "ready" and then "ab"
// read back as "readyab".
void print(const char* s) {
  for (; *s; ++s) pc::machine().text.teletype(static_cast<uint8_t>(*s));
}

int echo_program() {
  print("ready");
  for (;;) {
    pc::Key k = pc::machine().read_key();
    // q returns before the echo, so it never shows on the final screen.
    if (k.ch == 'q') return 7;
    // Keys with no character, such as Up, have ch 0 and echo as *; a 0 here would end the string
    // at once.
    char s[2] = {static_cast<char>(k.ch ? k.ch : '*'), 0};
    print(s);
  }
}

int clock_program() {
  auto& m = pc::machine();
  m.read_key();
  // The base is taken after the first key, so only the time between the two reads counts, in
  // tenths of a second: 1500 ms gives 15.
  uint64_t t0 = m.clock.now_ms();
  m.read_key();
  return static_cast<int>((m.clock.now_ms() - t0) / 100);
}

int polling_program() {
  auto& m = pc::machine();
  int frames = 0;
  while (!m.key_available()) {
    // Each delay moves the virtual clock 10 ms, so wait:100 gives 10 turns; without a key the loop
    // ends only when the script does.
    m.delay(10);
    ++frames;
  }
  m.read_key();
  return frames;
}

// Goes into a directory of its own, as a program's change-directory command does.
int chdir_program() {
  pc::machine().read_key();
  std::filesystem::create_directory("elsewhere");
  std::filesystem::current_path("elsewhere");
  // This second read is the wait where snap:after is taken, with the directory already changed.
  pc::machine().read_key();
  return 0;
}

}  // namespace

TEST(Headless, SnapshotsGoWhereTheRunStartedAfterTheProgramChangesDirectory) {
  namespace fs = std::filesystem;
  const fs::path old = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("headless-cd-" + std::to_string(::getpid()));
  fs::create_directories(dir / "snaps");
  fs::current_path(dir);
  std::ofstream("s.txt") << "Enter snap:after Enter";
  char a0[] = "probe", a1[] = "--frontend=headless", a2[] = "--script=s.txt",
       a3[] = "--snapshots=snaps";
  char* argv[] = {a0, a1, a2, a3, nullptr};
  int status = pc::run_program({"probe"}, chdir_program, 4, argv);
  // The working directory belongs to the whole process, so it is restored before dir is removed
  // and before later tests run.
  fs::current_path(old);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(dir / "snaps" / "after.txt"));
  EXPECT_FALSE(fs::exists(dir / "elsewhere" / "snaps"));
  fs::remove_all(dir);
}

TEST(Headless, SnapshotsAtTheNextWait) {
  auto r = testing_support::run_script("echo", echo_program, "snap:start \"ab\" snap:two Up \"q\"");
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.row("start", 0), "ready");
  EXPECT_EQ(r.row("two", 0), "readyab");
  EXPECT_EQ(r.row("end", 0), "readyab*");
  EXPECT_EQ(r.snap("two").attr.substr(0, 4), "0707");
}

TEST(Headless, ScriptEndGivesStatusThree) {
  auto r = testing_support::run_script("echo", echo_program, "\"x\"");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "script ended\n");
  EXPECT_EQ(r.row("end", 0), "readyx");
}

TEST(Headless, WaitAdvancesTheVirtualClock) {
  auto r = testing_support::run_script("clock", clock_program, "Enter wait:1500 Enter");
  EXPECT_EQ(r.status, 15);
}

TEST(Headless, PollingLoopsSeeKeysAfterTheirWait) {
  auto r = testing_support::run_script("poll", polling_program, "wait:100 Enter");
  EXPECT_EQ(r.status, 10);
  auto forever = testing_support::run_script("poll", polling_program, "");
  EXPECT_EQ(forever.status, 3);
}

TEST(Headless, UnknownTokenIsReported) {
  auto r = testing_support::run_script("echo", echo_program, "Enter Bogus");
  EXPECT_EQ(r.status, 2);
  // Columns count from 1: "Enter " fills six, so Bogus starts at 7.
  EXPECT_EQ(r.script_error, "1:7: unknown token: Bogus");
}
