// Headless front end: keys at waits, snapshots, wait tokens, the end of the script.
#include <gtest/gtest.h>

#include "pc/machine.h"
#include "testing/script_run.h"

namespace {

void print(const char* s) {
  for (; *s; ++s) pc::machine().text.teletype(static_cast<uint8_t>(*s));
}

int echo_program() {
  print("ready");
  for (;;) {
    pc::Key k = pc::machine().read_key();
    if (k.ch == 'q') return 7;
    char s[2] = {static_cast<char>(k.ch ? k.ch : '*'), 0};
    print(s);
  }
}

int clock_program() {
  auto& m = pc::machine();
  m.read_key();
  uint64_t t0 = m.clock.now_ms();
  m.read_key();
  return static_cast<int>((m.clock.now_ms() - t0) / 100);
}

int polling_program() {
  auto& m = pc::machine();
  int frames = 0;
  while (!m.key_available()) {
    m.delay(10);
    ++frames;
  }
  m.read_key();
  return frames;
}

}  // namespace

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
  EXPECT_EQ(r.script_error, "1:7: unknown token: Bogus");
}
