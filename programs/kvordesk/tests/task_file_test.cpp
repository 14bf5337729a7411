// The task file: its byte layout, the round trip, and files refused whole.
#include "task_file.h"

#include <gtest/gtest.h>

#include "task_fixture.h"

namespace kvordesk {
namespace {

TEST(TaskFile, EmptyTaskIsZeros) {
  clearAll();
  EXPECT_EQ(taskFileBytes(), std::string(kEmptyTaskFileSize, '\0'));
}

TEST(TaskFile, SavedTaskLoadsBackByteForByte) {
  test::enter(test::taskB(), false);
  setText(initTextAlt.Txt[1], pc::cp866::from_utf8("Второй"));
  setText(initTextKrit9.Txt[8], std::string(127, 'x'));  // another N's block is kept too
  initTextKrit9.Napr[8] = 1;
  std::string bytes = taskFileBytes();
  EXPECT_EQ(bytes.size(), kEmptyTaskFileSize + 47 + 6 + 127);  // task B, "Второй", the K9 label
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x01"
                                            "3\x01"
                                            "3\x01"
                                            "3\0\0",
                                            8));

  clearAll();
  numUslTmp = 7;
  ASSERT_TRUE(loadTaskBytes(bytes));
  EXPECT_EQ(taskFileBytes(), bytes);
  EXPECT_EQ(flTask, 1);
  EXPECT_EQ(numUsl, 3);
  EXPECT_EQ(numKrit, 3);
  EXPECT_EQ(numAlt, 3);
  EXPECT_EQ(numUslTmp, 7);                      // the edit counts are the dialogs' business
  EXPECT_EQ(text(initZnachTmp[2].a[8]), "9");   // value edit copies refreshed
  EXPECT_EQ(text(initTextKritTmp3.Kv[0]), "");  // the other edit copies are not
}

std::string withByte(std::string s, std::size_t at, char c) {
  s.replace(at, 1, 1, c);  // s[at] trips a false stringop-overflow in GCC 12 -O2
  return s;
}

TEST(TaskFile, DamagedFilesLeaveTheTaskUntouched) {
  test::enter(test::taskB(), false);
  flTask = 1;
  numUsl = numKrit = numAlt = 3;
  const std::string good = taskFileBytes();
  clearAll();
  const std::string empty(kEmptyTaskFileSize, '\0');
  // Offsets in the empty file: 3 and 4 the method, 5 the first label, 34
  // the first direction of the N = 2 criteria.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"one byte short", empty.substr(0, kEmptyTaskFileSize - 1)},
      {"cut in a word", empty.substr(0, 4)},
      {"cut in a string", good.substr(0, 25)},
      {"a byte left over", empty + '\0'},
      {"another file after it", good + good},
      {"count longer than its field",
       "\x02"
       "12" +
           empty.substr(1)},
      {"length 255", withByte(empty, 5, '\xff')},
      {"method 4", withByte(empty, 3, 4)},
      {"method above a byte", withByte(empty, 4, 1)},
      {"direction 2", withByte(empty, 34, 2)},
      {"zero byte in a text", "\x01" + std::string(1, '\0') + empty.substr(1)},
  };
  test::enter(test::taskB(), false);
  for (const auto& c : cases) {
    TaskSnapshot scratch;
    EXPECT_FALSE(parseTaskFile(c.bytes, scratch)) << c.what;
    EXPECT_FALSE(loadTaskBytes(c.bytes)) << c.what;
    EXPECT_EQ(taskFileBytes(), good) << c.what;
  }
  // The largest values that fit are accepted.
  EXPECT_TRUE(loadTaskBytes(withByte(withByte(empty, 3, 3), 34, 1)));
  std::string longest =
      "\x01"
      "9" +
      empty.substr(1, 4) + "\x7f" + std::string(127, 'a') + empty.substr(6);
  EXPECT_TRUE(loadTaskBytes(longest));
  EXPECT_EQ(text(initTextUsl.Txt[0]).size(), 127u);
  EXPECT_EQ(numUsl, 9);
}

}  // namespace
}  // namespace kvordesk
