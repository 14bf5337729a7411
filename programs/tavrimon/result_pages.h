// The pages of one result run: the source data, the weights and the pages of
// the chosen method, each drawn in the usual window and dumped into the report
// file while the run writes one.
#pragma once

#include <string_view>
#include <vector>

#include "result_run.h"
#include "task.h"

namespace tavrimon {

// The pages of one run. The first pass computes and asks (the ELECTRE
// editing and thresholds); while browsing the pages only redraw.
class ResultPages {
 public:
  ResultPages(Task& t, ResultRun& run, bool electre) : t_(t), run_(run), el_(electre) {}
  void draw(int page);
  void end_first_pass() { browsing_ = true; }

 private:
  void Res_AK();
  void W_kr();
  void alternatives_table(const char* heading, const Matrix& m, bool spaced_heads);
  void preference_pages();
  void ranking_list(const char* heading, const std::vector<int>& order);
  void ranking_page();
  void normalised_cell(int k, int l);
  void edit_normalised();
  void normalised_page();
  float ask_threshold(std::string_view prompt);
  void concordance_page();
  void discordance_page();
  void rational_set_page();

  Task& t_;
  ResultRun& run_;
  const bool el_;
  bool browsing_ = false;
};

}  // namespace tavrimon
