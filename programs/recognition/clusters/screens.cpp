// The algorithm and quality screens, written through the kit's console.
#include "screens.h"

#include <string>

#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/fields.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace clusters {
using namespace pc::literals;

namespace {

// Writes the results page by page through a console whose cursor is the state all helpers share:
// each writes where the last one stopped, and At moves along the current row. The Show functions
// only lay out finished runs. RunKMeans also reads the class count and the seeds, runs the
// algorithm and hands the run back for the caller to keep.
void At(int column) { kit::GotoXY(column, kit::WhereY()); }
void Int(int v, int width = 0) { kit::Write(kit::FormatInt(v, width)); }
void Real(double v, int width, int decimals) { kit::Write(kit::FormatFixed(v, width, decimals)); }

// The per-object tables and the maximin class table go on to a new page
// when the cursor has passed row 22.
void PageBreak() {
  // The test comes before a line is written, so the full page is still on view during the key
  // wait.
  if (kit::WhereY() > 22) {
    kit::WaitAnyKey();
    kit::ClrScr();
  }
}

void ThresholdLine(double T) {
  kit::Write("Пороговое расстояние: "_cp);
  Real(T, 4, 1);
  kit::WriteLn();
}

void TableHeader() {
  kit::Write("Объект"_cp);
  At(8);
  kit::Write("Расстояния до прототипов"_cp);
  At(70);
  kit::Write("Класс"_cp);
  kit::WriteLn();
}

void PrototypeNumbers(int K) {
  // Three characters and two blanks match the four characters and one blank of a distance in
  // ObjectLine, so number k stands over distance k while the distances fit their width.
  At(8);
  for (int k = 1; k <= K; ++k) {
    Int(k, 3);
    kit::Write("  ");
  }
  kit::WriteLn();
}

void ObjectLine(const ObjectRow& row) {
  PageBreak();
  Int(row.object);
  At(8);
  for (double d : row.distances) {
    Real(d, 4, 1);
    kit::Write(" ");
  }
  At(70);
  Int(row.cls);
  if (row.is_new) kit::Write(" новый"_cp);
  kit::WriteLn();
}

void Prototype(const Vector& p, int N) {
  kit::Write("(");
  for (int j = 0; j < N; ++j) {
    if (j > 0) kit::Write(",");
    Real(p[j], 3, 1);
  }
  kit::Write(")");
}

void PrototypeList(const std::vector<Vector>& P, int N) {
  kit::Write("Класс"_cp);
  At(10);
  kit::WriteLn("Прототип"_cp);
  for (size_t k = 0; k < P.size(); ++k) {
    Int(static_cast<int>(k) + 1);
    At(10);
    Prototype(P[k], N);
    kit::WriteLn();
  }
}

// Members each followed by a blank, going on at column 7 of the next row
// once the cursor has passed `last_column`.
void Members(const std::vector<int>& members, int last_column) {
  At(7);
  for (int m : members) {
    // The check precedes each number, so one may still start in last_column itself. With 43 a
    // two-digit number ends in column 44, just before the farthest object that ShowMaximin puts at
    // 45; 38 does the same for the prototype at 40.
    if (kit::WhereX() > last_column) {
      kit::WriteLn();
      At(7);
    }
    Int(m);
    kit::Write(" ");
  }
}

void ClassObjectsHeader() {
  kit::Write("Класс"_cp);
  At(7);
  kit::Write("Объекты"_cp);
}

// The reason is written only when another pass follows; maximin passes its final flag here and
// K-means its stable flag.
void Verdict(bool final, std::string_view reason) {
  if (final) {
    kit::WriteLn("Классификация окончательная"_cp);
  } else {
    kit::WriteLn(reason);
    kit::WriteLn("Требуется новая классификация"_cp);
  }
}

void PairScaleLines(const PairScale& s) {
  kit::Write("Ср.расстояние : "_cp);
  Real(s.mean_distance, 5, 2);
  kit::WriteLn();
  kit::Write("A= ");
  Real(s.A, 3, 1);
  kit::Write(" P= ");
  // This 2 is a constant of the screen, not a part of the scale passed in.
  Int(2, 3);
  kit::WriteLn();
}

void QualityFigure(const std::optional<double>& v, int width, int decimals) {
  // An absent value has no number to format, so words take its place.
  if (v)
    Real(*v, width, decimals);
  else
    kit::Write("не определено"_cp);
}

}  // namespace

void ShowThreshold(const ThresholdRun& run) {
  kit::ClrScr();
  ThresholdLine(run.T);
  kit::WriteLn();
  TableHeader();
  kit::WriteLn();
  for (const ObjectRow& row : run.rows) ObjectLine(row);
  kit::WriteLn();
  kit::WaitAnyKey();
  kit::ClrScr();
  ClassObjectsHeader();
  kit::WriteLn();
  // There is one row per object, so the row count serves as n.
  auto members = ClassMembers(run.result, static_cast<int>(run.rows.size()));
  // With a zero threshold class 1 can be empty; its line then shows the number alone.
  for (int k = 1; k <= run.result.K; ++k) {
    Int(k);
    Members(members[k - 1], 80);
    kit::WriteLn();
  }
  kit::WriteLn();
  ThresholdLine(run.T);
  kit::WaitAnyKey();
}

void ShowMaximin(const MaximinRun& run, int N) {
  for (const MaximinPass& pass : run.passes) {
    // The first page shows the prototypes and threshold the pass began with, the second what came
    // of them.
    kit::ClrScr();
    PrototypeList(pass.prototypes, N);
    ThresholdLine(pass.T);
    kit::WriteLn();
    TableHeader();
    PrototypeNumbers(static_cast<int>(pass.prototypes.size()));
    for (const ObjectRow& row : pass.rows) ObjectLine(row);
    kit::WaitAnyKey();
    kit::ClrScr();
    ClassObjectsHeader();
    At(45);
    kit::Write("Самый дальний"_cp);
    At(60);
    kit::WriteLn("Расстояние"_cp);
    for (size_t k = 0; k < pass.classes.size(); ++k) {
      const MaximinClassRow& c = pass.classes[k];
      PageBreak();
      Int(static_cast<int>(k) + 1);
      Members(c.members, 43);
      if (c.farthest != 0) {  // a class without members has no farthest one
        // At keeps the row, so after a member list that ran over several rows these figures stand
        // beside its last one.
        At(45);
        Int(c.farthest);
        At(60);
        Real(c.distance, 4, 1);
        // The star marks the member that becomes a prototype of the next pass.
        if (c.exceeds) kit::Write(" *");
      }
      kit::WriteLn();
    }
    Verdict(pass.final, "Есть превышение порогового расстояния"_cp);
    kit::WaitAnyKey();
  }
}

std::optional<KMeansRun> RunKMeans(const Task& task) {
  kit::ClrScr();
  kit::Write("Введите количество классов (2 -"_cp);
  Int(task.n);
  kit::Write("): ");
  int K = 0;
  bool escaped = false;
  kit::ReadIntInRange(2, task.n, K, escaped);
  if (escaped) return std::nullopt;
  kit::WriteLn("Вводите номера объектов - исходных прототипов"_cp);
  std::vector<int> seeds;
  for (int k = 1; k <= K; ++k) {
    kit::Write("Класс "_cp);
    Int(k);
    kit::Write(": ");
    int o = 0;
    // The range keeps every seed a valid object, since KMeansClassify uses it as an index without
    // a check.
    kit::ReadIntInRange(1, task.n, o, escaped);
    // Esc at any seed drops those already given, and nothing is computed.
    if (escaped) return std::nullopt;
    seeds.push_back(o);
  }
  KMeansRun run = KMeansClassify(task, seeds);
  kit::WriteLn("Исходные прототипы"_cp);
  PrototypeList(run.initial, task.N);
  kit::WaitAnyKey();
  kit::ClrScr();
  for (const KMeansPass& pass : run.passes) {
    TableHeader();
    // The columns follow the classes at the start of the pass, while the class table below may be
    // shorter: two seeds on one object give two columns but one class line.
    PrototypeNumbers(pass.K);
    for (const ObjectRow& row : pass.rows) ObjectLine(row);
    kit::WaitAnyKey();
    kit::ClrScr();
    ClassObjectsHeader();
    At(40);
    kit::WriteLn("Прототип"_cp);
    for (size_t k = 0; k < pass.classes.size(); ++k) {
      Int(static_cast<int>(k) + 1);
      Members(pass.classes[k].members, 38);
      At(40);
      Prototype(pass.classes[k].prototype, task.N);
      kit::WriteLn();
    }
    Verdict(pass.stable, "Получены новые прототипы"_cp);
    kit::WaitAnyKey();
    kit::ClrScr();
  }
  return run;
}

void ShowSpectrum(const SpectrumRun& run, int n) {
  kit::ClrScr();
  PairScaleLines(run.scale);
  kit::WriteLn("Последовательность элементов:"_cp);
  for (int s : run.seq) {
    Int(s, 2);
    kit::Write("  ");
  }
  kit::WriteLn();
  kit::WriteLn();
  kit::Write("Значение потенциальной функции: "_cp);
  // The potentials come in the order of the sequence above, so the third figure belongs to the
  // third object listed.
  for (double p : run.p) {
    Real(p, 7, 5);
    kit::Write(" ");
  }
  kit::WriteLn();
  kit::WriteLn();
  kit::Write("Последовательность дельта : "_cp);
  // The first delta is a fixed 0 and the last point has no successor, so n objects give n - 2
  // figures: two for four objects, none for two.
  for (int q = 1; q + 1 < n; ++q) {
    Real(run.delta[q], 7, 5);
    kit::Write(" ");
  }
  kit::WriteLn();
  kit::WriteLn();
  ClassObjectsHeader();
  kit::WriteLn();
  auto members = ClassMembers(run.result, n);
  for (int k = 1; k <= run.result.K; ++k) {
    Int(k);
    Members(members[k - 1], 80);
    kit::WriteLn();
  }
  kit::WaitAnyKey();
  kit::ClrScr();
}

void ShowQuality(const Quality& q) {
  kit::ClrScr();
  PairScaleLines(q.scale);
  kit::WriteLn();
  kit::Write("Средняя мера близости между векторами внутри класса"_cp);
  kit::Write(" J1=");
  // J1 is a plain number in every case; the three figures after it can be absent and go through
  // QualityFigure.
  Real(q.J1, 7, 5);
  kit::WriteLn();
  kit::Write("Мера близости между классами"_cp);
  kit::Write(" J2=");
  QualityFigure(q.J2, 7, 5);
  kit::WriteLn();
  kit::WriteLn();
  kit::Write("Критерий качества "_cp);
  kit::Write("J=J1-J2=");
  QualityFigure(q.difference, 5, 3);
  kit::WriteLn();
  kit::WriteLn();
  kit::Write("Критерий качества "_cp);
  kit::Write("J=(J1-J2)/(J1+J2)=");
  QualityFigure(q.ratio, 5, 3);
  kit::WriteLn();
  kit::WaitAnyKey();
}

}  // namespace clusters
