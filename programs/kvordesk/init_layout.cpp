// Geometry, texts and insertion order of the initial-data dialogs.
#include "init_layout.h"

#include <algorithm>

#include "commands.h"
#include "framework/constants.h"
#include "pc/cp866.h"
#include "task_records.h"

using namespace pc::literals;

namespace kvordesk {

using Kind = ControlSpec::Kind;
using fw::cmCancel;
using fw::cmOK;

// Builds each initial-data dialog as plain data: a list of controls with rectangles, texts, data
// lengths and commands. The layout functions clamp their counts, fill a local Builder in insertion
// order and return its DialogLayout by value. That order carries meaning twice: labels refer to
// controls by index, and the data controls must follow the fields of the record being edited.
// dataSize adds up the input lengths and 2 bytes per radio cluster, so the main dialog gives 2 + 2
// + 2 + 2 = 8.
std::size_t DialogLayout::dataSize() const {
  std::size_t n = 0;
  for (const ControlSpec& c : controls)
    n += c.kind == Kind::Input ? static_cast<std::size_t>(c.len) : c.kind == Kind::Radio ? 2 : 0;
  return n;
}

namespace {

// Appends controls, labels linked by position.
struct Builder {
  DialogLayout d;
  // Returns the new control's index, which stays valid because controls are only ever appended.
  int add(ControlSpec c) {
    d.controls.push_back(std::move(c));
    return static_cast<int>(d.controls.size()) - 1;
  }
  int label(LayoutRect r, std::string text, int link = -1) {
    return add({Kind::Label, r, std::move(text), {}, 0, 0, false, link});
  }
  // A label naming the control added right after it.
  int labelNext(LayoutRect r, std::string text) {
    // The link is worked out before the label is appended: with 4 controls present the label
    // becomes index 4 and links to 5. The control it names must therefore be the very next one
    // added.
    return label(r, std::move(text), static_cast<int>(d.controls.size()) + 1);
  }
  int labelPrev(LayoutRect r, std::string text) {
    // Here size() - 1 is the control added last, so nothing may be inserted between that control
    // and its label.
    return label(r, std::move(text), static_cast<int>(d.controls.size()) - 1);
  }
  int input(LayoutRect r, int len) { return add({Kind::Input, r, {}, {}, len, 0, false, -1}); }
  int radio(LayoutRect r, std::vector<std::string> items) {
    return add({Kind::Radio, r, {}, std::move(items), 0, 0, false, -1});
  }
  int button(LayoutRect r, std::string text, uint16_t command, bool isDefault = false) {
    return add({Kind::Button, r, std::move(text), {}, 0, command, isDefault, -1});
  }
  int staticText(LayoutRect r, std::string text) {
    return add({Kind::Static, r, std::move(text), {}, 0, 0, false, -1});
  }
  void okCancel(int okX, int cancelX, int y, uint16_t okCommand = cmOK) {
    button({okX, y, okX + 12, y + 2}, "OK", okCommand, true);
    button({cancelX, y, cancelX + 12, y + 2}, std::string("Отмена"_cp), cmCancel);
  }
};

// Keeps a count usable as a table index and loop bound; std::clamp needs lo to be no greater than
// kMaxCount.
int within(int n, int lo) { return std::clamp(n, lo, kMaxCount); }

std::string cp(std::string_view s) { return std::string(s); }

// One label and input per row, two lines apart. For n = 3 the rows stand at 2, 4 and 6, the
// buttons at 8, and the dialog is 11 lines high. `names` must hold at least n entries after
// clamping.
DialogLayout labelsDialog(int n, int right, int inputRight, const char* const names[],
                          std::string title) {
  n = within(n, 1);
  Builder b;
  b.d.r = {13, 2, right, 7 + 2 * n};
  b.d.title = std::move(title);
  for (int i = 0; i < n; ++i) {
    b.labelNext({2, 2 + 2 * i, 5, 3 + 2 * i}, names[i]);
    b.input({6, 2 + 2 * i, inputRight, 3 + 2 * i}, kTextLen);
  }
  b.okCancel(14, 28, 2 + 2 * n);
  return b.d;
}

}  // namespace

DialogLayout mainDialogLayout() {
  Builder b;
  b.d.r = {13, 2, 66, 21};
  b.d.title = cp("Исходные данные"_cp);
  // Each input is added before its label, hence labelPrev. The data order is conditions, criteria,
  // alternatives, then the method cluster.
  b.input({27, 2, 31, 3}, 2);
  b.labelPrev({2, 2, 21, 3}, cp("Количество условий:"_cp));
  b.input({27, 4, 31, 5}, 2);
  b.labelPrev({2, 4, 23, 5}, cp("Количество критериев:"_cp));
  b.input({27, 6, 31, 7}, 2);
  b.labelPrev({2, 6, 25, 7}, cp("Количество альтернатив:"_cp));
  b.radio({2, 9, 31, 13}, {cp("Вероятности условий"_cp), cp("Критерий Лапласа"_cp),
                           cp("Критерий Вальда"_cp), cp("Критерий Гурвица"_cp)});
  b.labelPrev({2, 8, 25, 9}, cp("Оценки:"_cp));
  struct {
    std::string_view text;
    uint16_t command;
  } buttons[] = {{"Условия"_cp, cmUsl},         {"Критерии"_cp, cmKrit},
                 {"Предпочтения"_cp, cmLpr},    {"Альтернативы"_cp, cmAlt},
                 {"Значения"_cp, cmZnach},      {"Вероятности"_cp, cmVer},
                 {"Новая задача"_cp, cmTaskNew}};
  int y = 2;
  for (const auto& bt : buttons) {
    b.button({35, y, 51, y + 2}, cp(bt.text), bt.command);
    y += 2;
  }
  // The main dialog's OK sends cmOk, while the sub-dialogs take okCancel's default, cmOK.
  b.okCancel(14, 28, 16, cmOk);
  return b.d;
}

DialogLayout uslDialogLayout(int n) {
  return labelsDialog(n, 66, 50, nameUsl, cp("Текстовые метки условий"_cp));
}

DialogLayout altDialogLayout(int n) {
  return labelsDialog(n, 68, 52, nameAlt, cp("Текстовые метки альтернатив"_cp));
}

DialogLayout kritDialogLayout(int n) {
  n = within(n, 2);
  Builder b;
  b.d.r = {1, 2, 79, 7 + 2 * n};
  b.d.title = cp("Критерии"_cp);
  b.label({5, 1, 46, 2}, cp("Текстовые метки"_cp));
  b.label({47, 1, 65, 2}, cp("Направление"_cp));
  b.label({66, 1, 76, 2}, cp("Кванта"_cp));
  for (int i = 0; i < n; ++i) {
    b.labelNext({1, 2 + 2 * i, 4, 3 + 2 * i}, nameKrit[i]);
    b.input({5, 2 + 2 * i, 46, 3 + 2 * i}, kTextLen);
  }
  // Directions and quanta get loops of their own so that the data runs as all texts, all
  // directions, all quanta. Merging the loops would interleave the fields and no longer match a
  // record made of separate arrays.
  for (int i = 0; i < n; ++i) b.radio({47, 2 + 2 * i, 65, 3 + 2 * i}, {"min", "max"});
  for (int i = 0; i < n; ++i) b.input({66, 2 + 2 * i, 76, 3 + 2 * i}, kQuantumLen);
  b.okCancel(26, 40, 2 + 2 * n);
  return b.d;
}

DialogLayout lprDialogLayout(int n) {
  n = within(n, 2);
  Builder b;
  int bx;
  if (n <= 5) {
    b.d.r = {18, 2, 61, 10 + 2 * n};
    bx = 8;
  } else {
    static const LayoutRect rects[] = {
        {15, 2, 65, 20}, {12, 2, 69, 22}, {8, 2, 72, 24}, {4, 1, 75, 25}};
    static const int xs[] = {12, 16, 19, 23};
    // Reached only for n of 6 and more; both tables have four entries, so kMaxCount may not exceed
    // 9.
    b.d.r = rects[n - 6];
    bx = xs[n - 6];
  }
  b.d.title = cp("Важность критериев"_cp);
  const std::string shade(6, '\xB1');
  for (int i = 0; i < n; ++i) {
    b.label({6 + 7 * i, 2, 12 + 7 * i, 3}, nameKrit[i]);
    // The shaded cell marks the diagonal, where a criterion would be compared with itself.
    b.staticText({6 + 7 * i, 3 + 2 * i, 12 + 7 * i, 4 + 2 * i}, shade);
  }
  for (int j = 0; j < n; ++j) {
    // The last row has no inputs to the right of the diagonal. labelNext would link its label to
    // the OK button.
    if (j + 1 < n)
      b.labelNext({2, 3 + 2 * j, 5, 4 + 2 * j}, nameKrit[j]);
    else
      b.label({2, 3 + 2 * j, 5, 4 + 2 * j}, nameKrit[j]);
    // Only the upper triangle is entered, row by row: for n = 4 the pairs are 01, 02, 03, 12, 13,
    // 23. TKvor::perevod reads the preferences back in this same sequence.
    for (int k = j + 1; k < n; ++k)
      b.input({6 + 7 * k, 3 + 2 * j, 12 + 7 * k, 4 + 2 * j}, kPrefLen);
  }
  b.okCancel(bx, bx + 14, 3 + 2 * n);
  return b.d;
}

DialogLayout verDialogLayout(int n) {
  n = within(n, 1);
  static const int lefts[] = {17, 17, 17, 17, 17, 13, 9, 5, 2};
  static const int rights[] = {62, 62, 62, 62, 62, 66, 70, 74, 79};
  static const int shifts[] = {1, 9, 17, 25, 33, 37, 41, 45, 49};
  Builder b;
  b.d.r = {lefts[n - 1], 4, rights[n - 1], 12};
  b.d.title = cp("Вероятности условий"_cp);
  for (int i = 0; i < n; ++i) {
    b.labelNext({3 + 8 * i, 2, 10 + 8 * i, 3}, nameUsl[i]);
    b.input({3 + 8 * i, 3, 10 + 8 * i, 4}, kTextLen);
  }
  // Places the buttons for the dialog's width: x is 10 for one to five conditions, then 14, 18, 22
  // and 26 for six to nine.
  const int x = 3 + 8 * n - shifts[n - 1];
  b.okCancel(x, x + 13, 5);
  return b.d;
}

DialogLayout znachDialogLayout(int n, int m) {
  n = within(n, 2);
  m = within(m, 1);
  Builder b;
  const int left = m <= 7 ? 10 : m == 8 ? 6 : 2;
  const int right = m <= 7 ? 71 : m == 8 ? 75 : 79;
  // Nine criteria would put the bottom at 26 by the first formula, so that case starts a line
  // higher and ends at 25.
  b.d.r = n <= 8 ? LayoutRect{left, 2, right, 8 + 2 * n} : LayoutRect{left, 1, right, 25};
  b.d.title = cp("Альтернативы"_cp);
  b.label({4, 1, 38, 2}, cp("Значения альтернатив для условия"_cp));
  // The index is kept so the condition's name can be found among the controls when the page
  // changes.
  b.d.pageName = b.staticText({39, 1, 41, 2}, nameUsl[0]);
  for (int i = 0; i < n; ++i) {
    b.label({1, 3 + 2 * i, 4, 4 + 2 * i}, nameKrit[i]);
    for (int j = 0; j < m; ++j) {
      // The column heading is added again for every row at the same place, so that each input has
      // a label linked to it. The inputs run by criterion, then alternative: with m = 3, criterion
      // 1 and alternative 2 is input 5.
      b.labelNext({4 + 8 * j, 2, 11 + 8 * j, 3}, nameAlt[j]);
      b.input({4 + 8 * j, 3 + 2 * i, 11 + 8 * j, 4 + 2 * i}, kValueLen);
    }
  }
  const int y = 3 + 2 * n;
  b.button({3, y, 15, y + 2}, cp("Назад"_cp), cmPrevZnach);
  b.button({16, y, 28, y + 2}, cp("Далее"_cp), cmNextZnach);
  b.okCancel(34, 47, y);
  return b.d;
}

}  // namespace kvordesk
