// Drawing the data and result tables into the text memory.
#include "pages.h"

#include <string>

#include "console.h"
#include "messages.h"
#include "pc/cp866.h"

namespace altvyb {

using namespace pc::literals;

namespace {

// Draws the input and result tables by writing box characters at computed columns and rows, then
// the values over them. Grids are built from overlapping pieces, so later writes replace border
// characters of earlier ones and the drawing order matters. Colour 0 turns both table and title
// black on black. ShowVecO and ShowOPol run the calculation themselves when flRasch is not set,
// and return 1 with nothing drawn if it fails. ShowBinPred can also change the model, as it
// recomputes the weights it shows.
uint8_t title_attr(uint8_t colour) { return colour ? 0x0F : 0; }

std::string repeat(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// A row of the column grids: the head at column 1 and one piece per column
// at 7c + 8, each piece overwriting the previous one's last character.
void grid_row(int y, uint8_t colour, std::string_view head, std::string_view piece, int columns) {
  // The head is 8 characters wide and the first piece also starts at column 8, so it replaces the
  // head's last character. The next piece starts at 15, on the last character of the first.
  put_text(1, y, colour, head);
  for (int c = 0; c < columns; ++c) put_text(7 * c + 8, y, colour, piece);
}

}  // namespace

// Adds the message box to the model's calculation. The result is inverted for use in a condition:
// 1 means failure, already reported to the user.
int Raschet(VRK& m) {
  CalcStatus s = m.Raschet();
  if (s == CalcStatus::kOk) return 0;
  message(10, 10, calc_message(s));
  return 1;
}

void ShowNaimKrit(const VRK& m, uint8_t colour) {
  put_text(1, 1, title_attr(colour), "Наименования критериев"_cp);
  put_text(1, 2, colour, "┌────┬─────────────────────────┬────────┐"_cp);
  put_text(1, 3, colour, "│{Kj}│      наименование       │Ед.изм. │"_cp);
  const int k = m.nKrit;
  // Each criterion takes two rows, a rule and a line of data. Nine criteria end with data on row
  // 21 and the border on row 22, which leaves the help line free.
  for (int i = 0; i < k; ++i) {
    put_text(1, 2 * i + 4, colour, "├────┼─────────────────────────┼────────┤"_cp);
    put_text(1, 2 * i + 5, colour,
             fmt(std::string{"│ K%d │                         │        │"_cp}.c_str(), i + 1));
    // The empty row is drawn first and the texts go over it. The name has columns 7 to 31 and the
    // unit columns 33 to 40, so a text longer than 25 or 8 characters would run over a border.
    put_text(7, 2 * i + 5, colour, m.NaimKrit[i]);
    put_text(33, 2 * i + 5, colour, m.EdIzm[i]);
  }
  put_text(1, 2 * k + 4, colour, "└────┴─────────────────────────┴────────┘"_cp);
}

void ShowKritOcenok(const VRK& m, uint8_t colour) {
  put_text(1, 1, title_attr(colour), "Матрица критериальных ограничений"_cp);
  put_text(1, 2, colour, "┌────┬────────────┬────────┬────────┐"_cp);
  put_text(1, 3, colour, "│{Kj}│направление │Худшее  │Лучшее  │"_cp);
  put_text(1, 4, colour, "│    │экстремума  │значение│значение│"_cp);
  const int k = m.nKrit;
  for (int i = 0; i < k; ++i) {
    put_text(1, 2 * i + 5, colour, "├────┼────────────┼────────┼────────┤"_cp);
    put_text(1, 2 * i + 6, colour,
             fmt(std::string{"│ K%d │            │        │        │"_cp}.c_str(), i + 1));
    put_text(10, 2 * i + 6, colour, m.KritOgr[i][0] != 0 ? "min" : "max");
    // Padded with zeros to six characters, so 5 is shown as 005.00 in columns 21 to 26.
    put_text(21, 2 * i + 6, colour, fmt("%06.2f", unsigned_zero(m.KritOgr[i][1])));
    put_text(30, 2 * i + 6, colour, fmt("%06.2f", unsigned_zero(m.KritOgr[i][2])));
  }
  put_text(1, 2 * k + 5, colour, "└────┴────────────┴────────┴────────┘"_cp);
}

void ShowBinPred(VRK& m, uint8_t colour, int kind) {
  const int k = m.nKrit;
  put_text(1, 1, title_attr(colour), "Матрица бинарных предпочтений"_cp);
  grid_row(2, colour, "┌──────┬"_cp, "┬──────┐"_cp, k);
  // With no columns only the head is drawn. The column heads follow separately because each
  // carries its own number.
  grid_row(3, colour, "│      │"_cp, "", 0);
  for (int j = 0; j < k; ++j)
    put_text(7 * j + 8, 3, colour, fmt(std::string{"│  K%d  │"_cp}.c_str(), j + 1));
  for (int i = 0; i < k; ++i) {
    grid_row(2 * i + 4, colour, "├──────┼"_cp, "┼──────┤"_cp, k);
    put_text(1, 2 * i + 5, colour,
             fmt(std::string{"│  K%d  │"_cp}.c_str(), i + 1) + repeat("      │"_cp, k));
    // The diagonal is filled with solid blocks, since no preference exists there.
    for (int j = 0; j < k; ++j)
      put_text(7 * j + 9, 2 * i + 5, colour,
               i == j ? std::string{"██████"_cp} : fmt("%4.2f", unsigned_zero(m.BinPred[i][j])));
  }
  grid_row(2 * k + 4, colour, "└──────┴"_cp, "┴──────┘"_cp, k);
  if (kind != 2) return;
  // The column where the grid's right border stands, 29 for three criteria. The weight column
  // starts on it and turns that border into junctions. With nine criteria it starts at 71 and its
  // 10 characters end exactly at column 80.
  const int c = 7 * k + 8;
  put_text(c, 2, colour, "┬────────┐"_cp);
  put_text(c, 3, colour, "│  V1i   │"_cp);
  for (int i = 0; i < k; ++i) {
    put_text(c, 2 * i + 4, colour, "┼────────┤"_cp);
    put_text(c, 2 * i + 5, colour, "│        │"_cp);
  }
  put_text(c, 2 * k + 4, colour, "┴────────┘"_cp);
  // This stores new weights in the model, which is why m is not const here. Raschet later reads
  // the same Wkrit.
  m.ComputeWeights();
  for (int i = 0; i < k; ++i)
    put_text(7 * k + 10, 2 * i + 5, colour, fmt("%1.4f", unsigned_zero(m.Wkrit[i])));
}

// kind 1 shows the plain estimates, kind 2 adds the variation weights, and kind 3 shows utilities
// with the averaged weights and a Q row. variant counts from 1, while the arrays count from 0.
int ShowVecO(VRK& m, uint8_t colour, int variant, int kind) {
  // Plain estimates need no calculation, so kind 1 can be drawn before one is possible. For the
  // others this must come before any drawing, as the failure message is shown from here.
  if (kind != 1 && !m.flRasch && Raschet(m)) return 1;
  const int n = m.nAlter, k = m.nKrit, u = variant - 1;
  std::string title =
      kind == 3
          ? fmt(std::string{"Оценка полезности конкурирующих альтернатив для м=%d"_cp}.c_str(),
                variant)
          : fmt(std::string{"Матрица векторных оценок для м=%d"_cp}.c_str(), variant);
  if (kind == 2) title += " и соответствующие веса частных критериев"_cp;
  put_text(1, 1, title_attr(colour), title);
  grid_row(2, colour, "┌──────┬"_cp, "┬──────┐"_cp, n);
  put_text(1, 3, colour, "│      │"_cp);
  for (int a = 0; a < n; ++a)
    put_text(7 * a + 8, 3, colour, fmt(std::string{"│  S%d  │"_cp}.c_str(), a + 1));
  for (int i = 0; i < k; ++i) {
    grid_row(2 * i + 4, colour, "├──────┼"_cp, "┼──────┤"_cp, n);
    put_text(1, 2 * i + 5, colour,
             fmt(std::string{"│  K%d  │"_cp}.c_str(), i + 1) + repeat("      │"_cp, n));
  }
  grid_row(2 * k + 4, colour, "└──────┴"_cp, "┴──────┘"_cp, n);
  const int c = 7 * n + 8;
  if (kind != 1) {
    put_text(c, 2, colour, "┬────────┐"_cp);
    put_text(c, 3, colour, kind == 2 ? "│  V2i   │"_cp : "│   Wi   │"_cp);
    for (int i = 0; i < k; ++i) {
      put_text(c, 2 * i + 4, colour, "┼────────┤"_cp);
      put_text(c, 2 * i + 5, colour, "│        │"_cp);
    }
    put_text(c, 2 * k + 4, colour, "┴────────┘"_cp);
  }
  if (kind == 3) {
    // Must follow the drawing of the bottom border and of the weight column: it turns that border
    // into an inner rule, and its last "┼" joins the weight column's corner. With nine criteria
    // the Q row is row 23 and the new border row 24.
    grid_row(2 * k + 4, colour, "├──────┼"_cp, "┼──────┼"_cp, n);
    put_text(1, 2 * k + 5, colour, std::string{"│   Q  │"_cp} + repeat("      │"_cp, n));
    grid_row(2 * k + 6, colour, "└──────┴"_cp, "┴──────┘"_cp, n);
    for (int a = 0; a < n; ++a)
      put_text(7 * a + 9, 2 * k + 5, colour, fmt("%5.2f", unsigned_zero(m.Qpol[u][a])));
  }
  for (int i = 0; i < k; ++i) {
    for (int a = 0; a < n; ++a) {
      // Both arrays are indexed by variant, criterion and alternative, so one loop serves every
      // kind.
      const float v = kind == 3 ? m.Rpol[u][i][a] : m.VecO[u][i][a];
      put_text(7 * a + 9, 2 * i + 5, colour, fmt(kind == 1 ? "%06.2f" : "%6.2f", unsigned_zero(v)));
    }
    // For kind 3 the weight is the same half sum that Raschet uses, so utilities times weights,
    // added down a column, give the Q below it, apart from rounding.
    if (kind == 2)
      put_text(7 * n + 10, 2 * i + 5, colour, fmt("%6.2f", unsigned_zero(m.Vvar[u][i])));
    else if (kind == 3)
      put_text(7 * n + 10, 2 * i + 5, colour,
               fmt("%6.2f", unsigned_zero((m.Wkrit[i] + m.Vvar[u][i]) / 2)));
  }
  return 0;
}

int ShowOPol(VRK& m, uint8_t colour) {
  if (!m.flRasch && Raschet(m)) return 1;
  // c is the column of the last border of the variant grid, 24 for two variants. With five
  // variants it is 48, and the 11 characters of the E column end at 58, just left of the text that
  // starts at 59.
  const int mu = m.nUsl, n = m.nAlter, c = 8 * (mu + 1);
  put_text(1, 1, title_attr(colour), "Оценка полезности конкурирующих альтернатив:"_cp);
  put_text(1, 2, colour, std::string{"┌──────┬"_cp} + repeat("────────"_cp, mu));
  put_text(c, 2, colour, "┬─────────┐"_cp);
  put_text(1, 3, colour, "│      │"_cp);
  put_text(c, 3, colour, "│         │"_cp);
  // Centres the letter over the variant columns, which are 8 wide each.
  put_text(4 * mu + 8, 3, colour, "m");
  put_text(1, 4, colour, std::string{"│ {Sj} ├"_cp} + repeat("───────┬"_cp, mu));
  put_text(c, 4, colour, "┤    E    │"_cp);
  std::string heads{"│      │"_cp};
  for (int v = 0; v < mu; ++v) heads += fmt(std::string{"   P%d  │"_cp}.c_str(), v + 1);
  put_text(1, 5, colour, heads);
  put_text(c, 5, colour, "│         │"_cp);
  for (int j = 0; j < n; ++j) {
    put_text(1, 2 * j + 6, colour, std::string{"├──────┼"_cp} + repeat("───────┼"_cp, mu));
    put_text(c, 2 * j + 6, colour, "┼─────────┤"_cp);
    put_text(1, 2 * j + 7, colour,
             fmt(std::string{"│  S%d  │"_cp}.c_str(), j + 1) + repeat("       │"_cp, mu));
    put_text(c, 2 * j + 7, colour, "│         │"_cp);
    // A bottom border is drawn after every alternative. The next one's rule falls on the same row,
    // 2 * (j + 1) + 6 = 2 * j + 8, and replaces it, so the last border is the one that stays.
    put_text(1, 2 * j + 8, colour, std::string{"└──────┴"_cp} + repeat("───────┴"_cp, mu));
    put_text(c, 2 * j + 8, colour, "┴─────────┘"_cp);
    for (int v = 0; v < mu; ++v)
      put_text(8 * v + 9, 2 * j + 7, colour, fmt("%1.4f", unsigned_zero(m.Qpol[v][j])));
    // Expected weighs the Q values shown in this row by the probabilities listed at the right.
    put_text(8 * mu + 10, 2 * j + 7, colour, fmt("%1.5f", unsigned_zero(m.Expected(j))));
  }
  // Up to five probabilities fill rows 7 to 11, so the conclusion can start at the fixed row 12.
  for (int v = 0; v < mu; ++v)
    put_text(59, v + 7, colour, fmt("P%d=%1.5f", v + 1, unsigned_zero(m.Pusl[v])));
  put_text(59, 12, colour, "В заданных условиях"_cp);
  put_text(59, 13, colour, "наиболее рациональной"_cp);
  // Best returns an index from 0, while the rows are labelled from S1.
  put_text(59, 14, colour, fmt(std::string{"является альтер. S%d"_cp}.c_str(), m.Best() + 1));
  return 0;
}

}  // namespace altvyb
