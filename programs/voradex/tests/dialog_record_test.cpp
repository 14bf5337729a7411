// The resource dialogs' records: texts in their slots, cut to fit, and back.
#include "voradex/dialog_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace voradex {
namespace {

TEST(DialogRecord, TextsGoIntoTheirSlotsAndComeBack) {
  const std::vector<std::size_t> slots = {3, 3};
  std::vector<char> rec = PackTexts(6, slots, {"10", "4"});
  EXPECT_EQ(std::string(rec.begin(), rec.end()), std::string("10\0"
                                                             "4\0\0",
                                                             6));
  EXPECT_EQ(UnpackTexts(rec, slots), (std::vector<std::string>{"10", "4"}));
}

TEST(DialogRecord, ATextLongerThanItsSlotIsCutBeforeTheNul) {
  const std::vector<std::size_t> slots = {3, 3};
  std::vector<char> rec = PackTexts(6, slots, {"12345", "x"});
  EXPECT_EQ(UnpackTexts(rec, slots), (std::vector<std::string>{"12", "x"}));
}

TEST(DialogRecord, SlotsBeyondTheRecordAreNeitherWrittenNorRead) {
  // A record smaller than its slots: nothing is written past its end.
  const std::vector<std::size_t> slots = {4, 8};
  std::vector<char> rec = PackTexts(6, slots, {"abc", "defghij"});
  ASSERT_EQ(rec.size(), 6u);
  EXPECT_EQ(std::string(rec.begin(), rec.end()), std::string("abc\0de", 6));
  EXPECT_EQ(UnpackTexts(rec, slots), (std::vector<std::string>{"abc", "de"}));
  EXPECT_TRUE(UnpackTexts({}, slots).empty());
}

}  // namespace
}  // namespace voradex
