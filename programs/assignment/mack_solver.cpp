// Mack's method with its trace. Maximisation works on M - cost with M the
// largest cost. Minimum searches start from their first candidate, so any
// finite matrix gives valid indices.
#include "mack_solver.h"

#include <algorithm>
#include <cstdio>

namespace assignment {

namespace {

// Solves the square assignment problem and appends its steps to a text trace. Marks start at the
// row minima of a working matrix; while a column holds two or more, an iteration grows a set of
// columns until an unmarked one joins, then shifts marks back along the chain that led there. The
// lists in marks (rows by column) and assign (column by row) describe the same marks and must
// change together.
void put(std::string& out, const char* format, auto... args) {
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, format, args...);
  // snprintf returns the length it wanted, so the copy stops at the 63 characters buf can hold.
  if (n > 0) out.append(buf, static_cast<size_t>(std::min<int>(n, sizeof buf - 1)));
}

}  // namespace

SolveResult solve_mack(const Task& task, const ShowState& show) {
  const int n = task.n;
  SolveResult res;
  std::string& tr = res.trace;
  Matrix work{};
  if (task.opt_mode == kMaximise) {
    float m = 8.43e-37f;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) m = std::max(m, task.cost[i][j]);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) work[i][j] = m - task.cost[i][j];
  } else {
    work = task.cost;
  }

  std::vector<float> rowval(n), colinc(n);
  std::vector<std::vector<int>> marks(n);
  std::vector<int> assign(n), via(n, -1), rowcol(n, -1);
  std::vector<char> inset(n, 0);

  put(tr, "%i %i\n", task.opt_mode, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) put(tr, " %f", static_cast<double>(task.cost[i][j]));
    tr += '\n';
  }
  put(tr, "%i %i %i", 60, 0, 1);
  for (int i = 0; i < n; ++i) {
    int best = 0;
    for (int j = 1; j < n; ++j)
      if (work[i][j] < work[i][best]) best = j;
    put(tr, " %i", best);
    assign[i] = best;
    // Between iterations this equals the working value under the row's mark, which is also the
    // row's minimum.
    rowval[i] = work[i][best];
    marks[best].push_back(i);
  }

  auto total = [&] {
    float s = 0;
    for (int i = 0; i < n; ++i) s += task.cost[i][assign[i]];
    return s;
  };
  int iteration = 0;
  for (;;) {
    int v = 0;
    while (v < n && marks[v].size() < 2) ++v;
    if (show) show({iteration, false, work, assign, total()});
    if (v == n) {
      put(tr, " %i %i", 2, 62);
      break;
    }
    if (iteration == 0)
      put(tr, " %i %i %i %i", 2, 3, 4, v);
    else
      put(tr, "\n%i %i %i %i %i %i", 60, iteration, 2, 3, 4, v);
    ++iteration;

    std::vector<int> S{v}, R(marks[v]);
    colinc[v] = 0;
    inset[v] = 1;
    int u = -1, t = -1;
    for (;;) {
      bool found = false;
      float d = 0;
      for (int w : R)
        for (int l = 0; l < n; ++l) {
          if (inset[l]) continue;
          float diff = work[w][l] - rowval[w];
          if (!found || diff < d) {
            found = true;
            d = diff;
            u = w;
            t = l;
          }
        }
      put(tr, " %i %i %i %i %i %f %i", 5, 6, u, t, 7, static_cast<double>(d), 8);
      // Columns of the set and the rows marked in them rise by the same d, so those marks stay
      // minimal; t joins at 0 because its own rise starts now.
      for (int s : S) colinc[s] += d;
      for (int w : R) rowval[w] += d;
      colinc[t] = 0;
      inset[t] = 1;
      via[t] = u;
      rowcol[u] = t;
      S.push_back(t);
      // Some column is unmarked whenever v holds two of the n marks, so the growth ends.
      if (marks[t].empty()) break;
      put(tr, " %i %i", 9, t);
      R.insert(R.end(), marks[t].begin(), marks[t].end());
    }
    for (int s : S) {
      for (int i = 0; i < n; ++i) work[i][s] += colinc[s];
      inset[s] = 0;
    }
    for (;;) {
      marks[t] = {u};
      int w = assign[u];
      assign[u] = t;
      put(tr, " %i %i %i %i %i", 10, u, t, w, 11);
      auto& list = marks[w];
      list.erase(std::find(list.begin(), list.end(), u));
      // Column v had at least two marks and gives up one, so the chain stops there at the latest
      // and via[v] is not followed.
      if (!list.empty()) break;
      u = via[w];
      put(tr, " %i %i %i", 12, u, w);
      t = w;
    }
  }
  res.assign = assign;
  res.total = total();
  res.iterations = iteration;
  if (show) show({iteration, true, work, assign, res.total});
  return res;
}

}  // namespace assignment
