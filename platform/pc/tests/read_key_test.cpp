// A blocking key read while mouse events arrive that nobody reads.
#include <gtest/gtest.h>

#include "pc/machine.h"
#include "testing/script_run.h"

namespace {

int first_key() { return pc::machine().read_key().ch; }

TEST(ReadKey, MouseEventsDoNotWakeAKeyWaitForever) {
  auto r = testing_support::run_script("mouse", &first_key, "click:3,4 mousemove:5,6 \"q\"");
  EXPECT_EQ(r.status, 'q');
}

}  // namespace
