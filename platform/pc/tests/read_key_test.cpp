// Key reads and idle loops while mouse events arrive that nobody reads.
#include <gtest/gtest.h>

#include "pc/machine.h"
#include "pc/program.h"
#include "testing/script_run.h"

namespace {

int first_key() { return pc::machine().read_key().ch; }

// Polls for a key with DOS idle calls, as a program that never reads the
// mouse does; gives up (-1) when the loop turns without the script moving.
int idling_reader() {
  auto& m = pc::machine();
  for (int turns = 0; !m.key_available(); ++turns) {
    if (turns > 10000) return -1;
    m.idle();
  }
  return m.read_key().ch;
}

TEST(ReadKey, MouseEventsDoNotWakeAKeyWaitForever) {
  auto r = testing_support::run_script("mouse", &first_key, "click:3,4 mousemove:5,6 \"q\"");
  EXPECT_EQ(r.status, 'q');
}

TEST(ReadKey, IdleLoopsSleepThroughMouseEvents) {
  auto r = testing_support::run_script("idle", &idling_reader, "click:3,4 mousemove:5,6 \"q\"");
  EXPECT_EQ(r.status, 'q');
}

TEST(ReadKey, UnreadMouseEventsAreFoldedIntoTheState) {
  pc::Machine m("fold");
  for (size_t i = 0; i < pc::Machine::kMouseQueueLimit + 10; ++i) {
    pc::MouseEvent ev;
    ev.x = static_cast<int>(i);
    m.push_mouse(ev);
  }
  EXPECT_EQ(m.mouse.queue.size(), pc::Machine::kMouseQueueLimit);
  EXPECT_EQ(m.mouse.x, 9);  // the last one folded
  EXPECT_EQ(m.mouse.queue.front().x, 10);
}

// A front end the user closes while the program waits or pauses.
class ClosingFrontEnd : public pc::FrontEnd {
 public:
  void wait_input(pc::Machine&, int) override { closed_ = true; }
  void poll_input(pc::Machine&) override {}
  void delay(pc::Machine&, int) override { closed_ = true; }
  void finish(pc::Machine&, int status) override { finished = status; }
  bool closed() const override { return closed_; }
  int finished = -1;

 private:
  bool closed_ = false;
};

TEST(ReadKey, ClosingTheFrontEndEndsTheProgramWhereverItWaits) {
  pc::ProgramEntry entries[] = {
      [] { return int(pc::machine().read_key().ch) + 100; },
      [] {
        while (!pc::machine().key_available()) pc::machine().idle();
        return 101;
      },
      []() -> int {
        for (;;) pc::machine().delay(10);
      },
      []() -> int {
        for (;;) pc::machine().wait_input(50);
      },
  };
  for (auto entry : entries) {
    pc::Machine m("close");
    ClosingFrontEnd fe;
    EXPECT_EQ(pc::run_on(m, fe, entry), 0);
    EXPECT_EQ(fe.finished, 0);
  }
}

}  // namespace
