// decfunc's result screens, written through the kit's console.
#include "screens.h"

#include <string>

#include "common/task_prompts.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/fields.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace decfunc {
using namespace pc::literals;

namespace {

constexpr std::string_view kContinue = "Для продолжения нажмите любую клавишу..."_cp;

// Moves along the current line only, so callers can set out columns without tracking the row
// themselves.
void At(int column) { kit::GotoXY(column, kit::WhereY()); }
void Int(int v, int width = 0) { kit::Write(kit::FormatInt(v, width)); }
void Real(double v, Format f) { kit::Write(kit::FormatFixed(v, f.width, f.decimals)); }

// The continue prompt where the cursor is, and one whole key.
void Continue() {
  // The prompt is left on the screen after the key, so a caller that goes on writing has to clear
  // the screen first.
  kit::Write(kContinue);
  kit::ReadKey();
}

// Row 23 is reserved for this prompt; the screens above have to finish writing before that row.
void ContinueAtBottom() {
  kit::GotoXY(1, 23);
  Continue();
}

// Writes N + 1 numbers, because the constant term sits at index N right after the weights. With N
// = 2 and format {5, 1} the row 2, 2, -2 comes out as "  2.0   2.0  -2.0 ".
void WriteRow(const Row& w, int N, Format f) {
  for (int j = 0; j <= N; ++j) {
    Real(w[j], f);
    kit::Write(" ");
  }
}

// "Класс i: " or "Классы p-q: " before a row of coefficients.
void RowLabel(const TrainedRow& row) {
  // q = 0 marks a row trained for one class against the rest, so only p is a class number there.
  if (row.q == 0) {
    kit::Write("Класс "_cp);
    Int(row.p);
  } else {
    kit::Write("Классы "_cp);
    Int(row.p);
    kit::Write("-");
    Int(row.q);
  }
  kit::Write(": ");
}

// Columns 35, 55 and 67 are repeated in TraceLine; change them in both places or the headings no
// longer stand over their values.
void TraceHeader() {
  kit::Write("Коэффициенты (1 2 ... N+1)"_cp);
  At(35);
  kit::Write("Объект"_cp);
  At(55);
  kit::Write("Функция"_cp);
  At(67);
  kit::Write("Коррекция"_cp);
  kit::WriteLn();
}

void TraceLine(const PerceptronStep& step, int N, const Variant& v) {
  // The header takes row 1 and the steps rows 2 to 22, so a page holds 21 steps. The 22nd finds
  // the cursor on row 23, puts the prompt there and starts a new page under a repeated header.
  if (kit::WhereY() >= 23) {
    Continue();
    kit::ClrScr();
    TraceHeader();
  }
  // step.w is the row before the correction, the one that gave step.f; the corrected row shows up
  // only on the next step's line.
  WriteRow(step.w, N, v.values);
  At(35);
  for (int j = 0; j < N; ++j) {
    Real(step.x[j], v.features);
    kit::Write(" ");
  }
  At(55);
  Real(step.f, v.values);
  At(67);
  kit::Write(step.corrected ? "Да"_cp : "Нет"_cp);
  kit::WriteLn();
}

// Tells the two perceptron methods apart only: any method other than kOneVsRest gives "2".
std::string_view Digit(Method m) { return m == Method::kOneVsRest ? "1" : "2"; }

}  // namespace

std::string_view MethodText(Method m) {
  switch (m) {
    case Method::kMinDistance:
      return "критерию МИНИМАЛЬНОГО РАССТОЯНИЯ"_cp;
    case Method::kOneVsRest:
      return "алгоритму ВОСПРИЯТИЯ (1)"_cp;
    // Leaves the switch for the final return, so every path through the function returns a text.
    case Method::kPairwise:
      break;
  }
  return "алгоритму ВОСПРИЯТИЯ (2)"_cp;
}

// Expects finite coefficients: Build calls it only after AllFinite has passed. Class numbers run
// from 1 while rows of W are indexed from 0, hence W[i - 1].
void ShowMinDistance(const Coefficients& W, const Task& t, const Variant& v) {
  kit::ClrScr();
  kit::WriteLn("Коэффициенты решающих функций по критерию минимального расстояния"_cp);
  kit::WriteLn();
  for (int i = 1; i <= t.K; ++i) {
    kit::Write("Класс "_cp);
    Int(i);
    kit::Write(": ");
    WriteRow(W[i - 1], t.N, v.distance);
    kit::WriteLn();
  }
  ContinueAtBottom();
}

// Build asks this before the training starts; any answer other than Y means no trace.
bool AskTrace() {
  kit::ClrScr();
  kit::Write("выводить промежуточные результаты (Y/N)? "_cp);
  return kit::ReadAnswer() == 'Y';
}

void ShowPerceptron(const PerceptronRun& run, Method m, bool trace, const Task& t,
                    const Variant& v) {
  // run.rows[r] and run.W[r] describe the same function. Training stops at a row that gave up, so
  // only the last entry can be unconverged.
  for (std::size_t r = 0; r < run.rows.size(); ++r) {
    const TrainedRow& row = run.rows[r];
    if (trace) {
      kit::ClrScr();
      TraceHeader();
      for (const PerceptronStep& step : row.steps) TraceLine(step, t.N, v);
    }
    // A row that gave up ends the display here, without the final table. Build still marks the
    // functions as built when they are finite, so recognition stays available afterwards.
    if (!row.converged) {
      kit::ClrScr();
      kit::ErrorTone();
      kit::WriteLn("Слишком много итераций"_cp);
      kit::WriteLn("Возможно, классы линейно неразделимы"_cp);
      Continue();
      return;
    }
    if (trace) {
      // The blank line, the heading and the coefficients must end above the prompt on row 23. From
      // row 19 the heading lands on row 20 and the coefficients on row 21; from row 20 on a new
      // page is started instead.
      if (kit::WhereY() >= 20) {
        Continue();
        kit::ClrScr();
      }
      kit::WriteLn();
      kit::Write("Коэффициенты решающей функции по алгоритму восприятия - "_cp);
      kit::WriteLn(Digit(m));
      RowLabel(row);
      WriteRow(run.W[r], t.N, v.values);
      kit::WriteLn();
      ContinueAtBottom();
      kit::ClrScr();
    }
  }
  // Reached only when all rows converged; the table then repeats them together, with or without a
  // trace.
  kit::ClrScr();
  kit::Write("Коэффициенты решающих функций по алгоритму восприятия - "_cp);
  kit::WriteLn(Digit(m));
  kit::WriteLn();
  for (std::size_t r = 0; r < run.rows.size(); ++r) {
    RowLabel(run.rows[r]);
    WriteRow(run.W[r], t.N, v.values);
    kit::WriteLn();
  }
  ContinueAtBottom();
}

bool ReadObjectFeatures(int N, Method m, Features& x) {
  // Clears what an earlier object left, so the features beyond N are zero as well.
  x = {};
  kit::ClrScr();
  kit::Write("Решающие функции построены по "_cp);
  kit::WriteLn(MethodText(m));
  kit::WriteLn("Введите признаки распознаваемого объекта"_cp);
  kit::WriteLn();
  return recognition::AskFeatures(
      N, x, [](int, double& value, bool& escaped) { kit::ReadRealField(value, escaped); });
}

void ShowRecognition(const Recognition& r, Method m, int K, const Variant& v) {
  kit::ClrScr();
  kit::WriteLn();
  kit::Write("Решающие функции построены по "_cp);
  kit::WriteLn(MethodText(m));
  kit::WriteLn();
  kit::WriteLn("РЕЗУЛЬТАТЫ РАСПОЗНАВАНИЯ"_cp);
  kit::WriteLn();
  // The extra blank line moves the values down by one: class 1 is on row 8 here and on row 7 for
  // minimum distance.
  if (m == Method::kOneVsRest) kit::WriteLn();
  kit::WriteLn("Значения решающих функций:"_cp);
  if (m == Method::kPairwise) {
    // Pairs gives the same order as the trained rows, so index t fits both lists. For K = 3, f[0]
    // belongs to (1,2), f[1] to (1,3) and f[2] to (2,3).
    auto pairs = Pairs(K);
    for (std::size_t t = 0; t < pairs.size(); ++t) {
      kit::Write("Классы "_cp);
      Int(pairs[t].first, 2);
      kit::Write(" - ");
      Int(pairs[t].second, 2);
      kit::Write(": ");
      Real(r.f[t], v.recognition);
      kit::WriteLn();
    }
  } else {
    for (int i = 1; i <= K; ++i) {
      kit::Write("Класс "_cp);
      Int(i, 2);
      kit::Write(": ");
      Real(r.f[static_cast<std::size_t>(i - 1)], v.recognition);
      kit::WriteLn();
    }
  }
  kit::WriteLn();
  if (r.cls != 0) {
    kit::Write("Объект отнесен к классу "_cp);
    Int(r.cls);
  } else {
    kit::Write("Объект не может быть классифицирован"_cp);
  }
  ContinueAtBottom();
}

void ShowOverflow() {
  // Padded like the other notices: the frame covers columns 19 and 60.
  kit::ShowNotice("          Переполнение: числа слишком велики    "_cp);
}

}  // namespace decfunc
