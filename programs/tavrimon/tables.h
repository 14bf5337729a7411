// The data tables drawn both by the entry screens and by the source-data
// pages of the result run (inside the usual window, below its heading).
#pragma once

namespace tavrimon {

void draw_ranks_table();
void draw_rank(int k, int l);
void draw_estimates_table();
void draw_estimate_row_heads(int k);
void draw_estimate(int k, int l);
void draw_compare_table();
void draw_compare(int n, int b);

}  // namespace tavrimon
