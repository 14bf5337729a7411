// The data file: the layout written, the round trip and the files refused.
#include "data_file.h"

#include <gtest/gtest.h>

#include "pc/cp866.h"

namespace {
using namespace tavrimon;
using namespace pc::literals;

// Checks that encode_task and decode_task agree on the data file and that damaged files are
// refused. KsTask and ElTask build one valid task for each method, Whole joins the encoded parts
// into the bytes of a file, and the tests compare those bytes, read them back or alter them first.
Task KsTask() {
  Task t;
  t.k_a = t.k_k = 2;
  t.Elec.k_a1 = t.Elec.k_k1 = 2;
  t.A[0] = "A1";
  t.A[1] = "A2";
  t.K[0] = "K1";
  t.K[1] = "K2";
  t.A_l[0] = {1, 2};
  t.A_l[1] = {2, 1};
  t.K_l[0][1] = 0.5f;
  t.K_l[1][0] = -0.5f;
  return t;
}

Task ElTask() {
  Task t;
  t.k_a = 3;
  t.k_k = 3;
  t.Elec.k_a1 = t.Elec.k_k1 = 3;
  for (int i = 0; i < 3; ++i) {
    t.A[i] = "Вариант "_cp.data() + std::to_string(i + 1);
    t.K[i] = "Критерий "_cp.data() + std::to_string(i + 1);
  }
  // One criterion of each type, so a single file exercises linguistic marks, numbers and yes/no
  // answers together. Only the numeric row gets a direction.
  t.Elec.Type = {kLinguistic, kNumeric, kYesNo};
  t.Elec.Extr = {kUnset, kMin, kUnset};
  t.Elec.A_l_1[0] = {std::string(" отл. "_cp), std::string(" хор. "_cp), std::string(" уд. "_cp)};
  t.Elec.A_l_1[1] = {"10", "20", "40.5"};
  t.Elec.A_l_1[2] = {std::string(" да "_cp), std::string(" нет "_cp), std::string(" да "_cp)};
  // Comparisons are set in mirrored pairs with opposite signs, because a file whose pairs do not
  // mirror is refused.
  t.K_l[0][1] = 1;
  t.K_l[1][0] = -1;
  t.K_l[1][2] = -0.5f;
  t.K_l[2][1] = 0.5f;
  return t;
}

std::string Whole(const Task& t, int method) {
  auto p = encode_task(t, method);
  return p[0] + p[1] + p[2];
}

TEST(DataFile, KemenySnellLayout) {
  // The order is method, the two counts, alternative names, criterion names, ranks criterion by
  // criterion, then the comparison matrix row by row with its zero diagonal.
  EXPECT_EQ(Whole(KsTask(), 0),
            "0\r\n  2 \r\n  2 \r\nA1\r\nA2\r\nK1\r\nK2\r\n  1 \r\n  2 \r\n  2 \r\n  1 \r\n"
            "0\r\n0.5\r\n-0.5\r\n0\r\n");
  EXPECT_TRUE(encode_task(KsTask(), 0)[2].empty());
}

TEST(DataFile, RoundTripOfBothMethods) {
  for (int method : {0, 1}) {
    Task t = method == 1 ? ElTask() : KsTask();
    std::string bytes = Whole(t, method);
    auto got = decode_task(bytes, Task{}, false);
    ASSERT_TRUE(got) << method;
    EXPECT_EQ(got->method, method);
    // Encoding the decoded task again compares every field the file carries in one step.
    EXPECT_EQ(Whole(got->task, method), bytes);
    EXPECT_EQ(got->task.K_l[0][1], t.K_l[0][1]);
  }
  // Names replace the old ones whole; the other method's data stay.
  Task base = ElTask();
  // The base has three alternatives and the file only two, so the third name must come back empty
  // and the long first name must leave no tail.
  base.A[0] = "a much longer old name";
  auto got = decode_task(Whole(KsTask(), 0), base, false);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->task.A[0], "A1");
  EXPECT_EQ(got->task.A[2], "");
  EXPECT_EQ(got->task.Elec.A_l_1[1][2], "40.5");
}

TEST(DataFile, ReadsLfEndsBlankLinesAndCtrlZ) {
  // This is the Kemeny-Snell file with bare LF ends, a blank line after the method, ranks without
  // padding and a closing Ctrl-Z.
  std::string lf = "0\n\n  2 \n  2 \nA1\nA2\nK1\nK2\n1\n2\n2\n1\n0\n0.5\n-0.5\n0\n\x1A";
  auto got = decode_task(lf, Task{}, false);
  ASSERT_TRUE(got);
  // Row 1, column 0 is the third rank in the file, so a blank line counted as data would shift it.
  EXPECT_EQ(got->task.A_l[1][0], 2);
}

TEST(DataFile, EarlierBuildsSpellingsAndYesNo) {
  Task t = ElTask();
  // The second leading blank makes another spelling of the same mark, which must be read as well.
  t.Elec.A_l_1[0][2] = std::string("  уд. "_cp);
  std::string bytes = Whole(t, 1);
  EXPECT_TRUE(decode_task(bytes, Task{}, false));
  EXPECT_FALSE(decode_task(bytes, Task{}, true)) << "no yes/no criteria in the earlier build";
  // Once the yes/no criterion becomes linguistic, the same task is accepted with the flag set,
  // which shows that the type caused the refusal above.
  t.Elec.Type[2] = kLinguistic;
  t.Elec.A_l_1[2] = {std::string(" пл. "_cp), std::string("  пл. "_cp), std::string("оч.пл."_cp)};
  EXPECT_TRUE(decode_task(Whole(t, 1), Task{}, true));
}

TEST(DataFile, RefusedFiles) {
  const std::string ks = Whole(KsTask(), 0);
  const std::string el = Whole(ElTask(), 1);
  // Only the first match is changed, so replacing a count line alters the number of alternatives
  // and leaves the number of criteria. The check on the position reports a pattern that is no
  // longer in the file.
  auto replace = [](std::string s, std::string_view from, std::string_view to) {
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  // Apart from the empty one, each case starts from a file that reads correctly and spoils one
  // thing. Cutting 5 bytes, for example, removes the last comparison and the line end before it.
  const struct {
    const char* why;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"method 2", replace(ks, "0\r\n", "2\r\n")},
      {"count 9", replace(ks, "  2 \r\n", "  9 \r\n")},
      {"count 1", replace(ks, "  2 \r\n", "  1 \r\n")},
      {"count text", replace(ks, "  2 \r\n", "two\r\n")},
      {"rank 3 of 2", replace(ks, "  1 \r\n  2 \r\n  2 ", "  3 \r\n  2 \r\n  2 ")},
      {"missing lines", ks.substr(0, ks.size() - 5)},
      {"extra line", ks + "7\r\n"},
      {"comparison 0.3", replace(ks, "0.5\r\n", "0.3\r\n")},
      {"comparison not mirrored", replace(ks, "-0.5\r\n", "0.5\r\n")},
      {"diagonal", replace(ks, "0\r\n0.5", "1\r\n0.5")},
      {"name of 30", replace(ks, "A1\r\n", std::string(30, 'n') + "\r\n")},
      {"control character in a name", replace(ks, "A1\r\n", "A\x01\r\n")},
      {"estimate of 7", replace(el, "10\r\n", "1000000\r\n")},
      {"letters on a numeric row", replace(el, "10\r\n", "1o\r\n")},
      {"a mark on a numeric row", replace(el, "20\r\n", std::string(" уд. "_cp) + "\r\n")},
      {"no mark on a linguistic row", replace(el, std::string(" хор. "_cp), "good")},
      {"yes on a linguistic row", replace(el, std::string(" хор. "_cp), std::string(" да "_cp))},
      {"type 3", el.substr(0, el.size() - 3) + "3\r\n"},
      {"direction 5", replace(el, "\r\n2\r\n0\r\n", "\r\n5\r\n0\r\n")},
  };
  // EXPECT lets the loop go on after a failure, and the label tells which case was accepted.
  for (const auto& c : cases) EXPECT_FALSE(decode_task(c.bytes, Task{}, false)) << c.why;
}

}  // namespace
