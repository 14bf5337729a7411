// The formats of the results texts, in the C locale.
#include "results_text.h"

#include "c_format.h"
#include "pc/cp866.h"

namespace smo {

using namespace pc::literals;

namespace {
// The %g and %f conversions take a double, so the float figures are widened before they are
// formatted.
double d(float v) { return static_cast<double>(v); }
const char* z(std::string_view cp) { return cp.data(); }  // _cp texts end in NUL
}  // namespace

// Lines end in "\n" here and ResultsFile::append turns them into CR LF. Types 1 to 5 close with an
// empty line, so the characteristic lines can follow directly; 6 and 7 stop right after the last
// table row. A type outside 1 to 7 gives an empty string.
std::string model_block(int type, const Inputs& in, const Classes& c, const ClassResults& k) {
  const double lam = d(in.XLAM), mu = d(in.XMU), eps = d(in.EPS), var = d(in.VAR);
  const int m = in.M;
  std::string s;
  switch (type) {
    case 1:
      s += std::string("\n") +
           c_format(z("         Модель M/M/%d с неограниченной очередью  "_cp), m) + "\n\n";
      s += c_format(z("   Интенсивность входного потока задач       %.3g "_cp), lam) + "\n";
      s += c_format(z("   Интенсивность обслуживания задач          %.3g "_cp), mu) + "\n";
      s += c_format(z("   Количество каналов обслуживания           %d "_cp), m) + "\n\n";
      break;
    case 2:
      s += std::string("\n") +
           c_format(z("      Модель M/M/%d с ограничением на длину очереди "_cp), m) + "\n\n";
      s += c_format(z("   Интенсивность входного потока задач      %.3g "_cp), lam) + "\n";
      s += c_format(z("   Интенсивность обслуживания задач         %.3g "_cp), mu) + "\n";
      s += c_format(z("   Количество мест в очереди                %d "_cp), in.N) + "\n";
      s += c_format(z("   Количество каналов обслуживания          %d "_cp), m) + "\n\n";
      break;
    case 3:
      s += std::string("\n") + c_format(z("      Модель M/M/%d с отказами  "_cp), m) + "\n\n";
      s += c_format(z("   Интенсивность входного потока задач      %.3g "_cp), lam) + "\n";
      s += c_format(z("   Интенсивность обслуживания задач         %.3g "_cp), mu) + "\n";
      s += c_format(z("   Количество каналов обслуживания          %d "_cp), m) + "\n\n";
      break;
    // This model has one channel by definition, so the title is fixed text and no channel count is
    // listed; case 5 prints M in both places.
    case 4:
      s += "\n";
      s += "        Модель G/G/1 с неограниченной очередью "_cp;
      s += "\n\n";
      s += c_format(z("   Интенсивность входного потока задач           %.3g"_cp), lam) + "\n";
      s += c_format(z("   Интенсивность обслуживания задач              %.3g"_cp), mu) + "\n";
      s += c_format(z("   Коэффициент вариации времени обслуживания     %.3g"_cp), eps) + "\n";
      s += c_format(z("   Коэффициент вариации интервала времени        %.3g"_cp), var) + "\n";
      // The label runs over two lines and in the file the value stands on the first of them. On
      // the screen parameter_lines puts it on the second.
      s += "   между поступлениями задач  "_cp;
      s += "\n\n";
      break;
    case 5:
      s += std::string("\n") +
           c_format(z("        Модель G/G/%d с неограниченной очередью "_cp), m) + "\n\n";
      s += c_format(z("   Интенсивность входного потока задач            %.3g"_cp), lam) + "\n";
      s += c_format(z("   Интенсивность обслуживания задач               %.3g"_cp), mu) + "\n";
      s += c_format(z("   Количество каналов обслуживания                %d "_cp), m) + "\n";
      s += c_format(z("   Коэффициент вариации времени обслуживания      %.3g"_cp), eps) + "\n";
      s += c_format(z("   Коэффициент вариации интервала времени         %.3g"_cp), var) + "\n";
      s += "   между поступлениями задач  "_cp;
      s += "\n\n";
      break;
    // The two priority models differ in the title alone. Their inputs come per class from `c`, so
    // the single values read from `in` above are not used here.
    case 6:
    case 7:
      s += "\n";
      s += type == 6 ? "        Модель с относительными приоритетами  "_cp
                     : "        Модель с абсолютными приоритетами  "_cp;
      s += "\n\n";
      s += "\n";
      // The headings are spaced by hand to stand over the right-aligned columns of the row format
      // below, six characters to a figure; change the two together.
      s += " Тип  LAMBDA    MU    EPS      W      T      K      S      Q  GAMMA "_cp;
      s += "\n";
      // Stops at the shorter of the two lists. mu, eps and the other result arrays are read with
      // the same index, so they must reach at least as far. Each row begins with its line end
      // instead of finishing with one; the "\n\n" that opens www_block completes the last row and
      // leaves an empty line.
      for (size_t i = 0; i < c.lam.size() && i < k.Mas_w.size(); ++i)
        s += c_format("\n%3d  %6.3g %6.3g %6.3g %6.3g %6.3g %6.3g %6.3g %6.3g %6.3g",
                      static_cast<int>(i + 1), d(c.lam[i]), d(c.mu[i]), d(c.eps[i]), d(k.Mas_w[i]),
                      d(k.Mas_t[i]), d(k.Mas_k[i]), d(k.Mas_s[i]), d(k.Mas_q[i]), d(k.Mas_gam[i]));
      break;
  }
  return s;
}

// Walks one table in display order and keeps the rows whose test accepts `type`. The screen and
// the file both use it, so they cannot differ. Type 1 gives 8 lines, type 2 adds the loss
// probability for 9, and type 3 drops the two queue lines for 7.
std::vector<std::string> characteristic_lines(int type, const Results& r) {
  // `value` names the Results member to print, and `applies` is a plain function pointer, so the
  // lambdas in the table must capture nothing.
  struct Line {
    std::string_view format;
    float Results::*value;
    bool (*applies)(int type);
  };
  static const Line lines[] = {
      {"   Коэффициент загрузки (U)                     %.3g"_cp, &Results::ALFA,
       [](int) { return true; }},
      {"   Вероятность простоя (P0)                     %.3g"_cp, &Results::P0,
       [](int) { return true; }},
      {"   Вероятность отказа (POTK)                    %.3g"_cp, &Results::POTK,
       [](int t) { return t == 2 || t == 3; }},
      {"   Среднее число задач в очереди (Q)            %.3g"_cp, &Results::Q,
       [](int t) { return t != 3; }},
      {"   Среднее число задач на обслуживании (S)      %.3g"_cp, &Results::S,
       [](int) { return true; }},
      {"   Среднее число задач в системе (K)            %.3g"_cp, &Results::K,
       [](int) { return true; }},
      {"   Среднее время ожидания в очереди (W)         %.3g"_cp, &Results::W,
       [](int t) { return t != 3; }},
      {"   Среднее время пребывания в системе (T)       %.3g"_cp, &Results::T,
       [](int) { return true; }},
      {"   Интенсивность полного потока заявок(LAMBDA)  %.3g"_cp, &Results::XLAM,
       [](int t) { return t == 6 || t == 7; }},
      {"   Пропускная способность системы (GAMMA)       %.3g"_cp, &Results::GAM,
       [](int) { return true; }},
  };
  std::vector<std::string> out;
  // The value is taken from `r` through the member pointer and shown to three significant digits,
  // so 535/272 comes out as 1.97.
  for (const Line& l : lines)
    if (l.applies(type)) out.push_back(c_format(z(l.format), d(r.*l.value)));
  return out;
}

// The last line end leaves an empty line after the block. As model_block starts with another, two
// empty lines separate the runs in the file.
std::string www_block(int type, const Results& r) {
  std::string s;
  if (type == 6 || type == 7) {
    s += "\n\n";
    s += "    Характеристики для заявок всех типов "_cp;
    s += "\n\n";
  }
  for (const std::string& line : characteristic_lines(type, r)) s += line + "\n";
  s += "\n";
  return s;
}

// The order matters to www, which sets the first three lines at fixed rows and lets the rest
// follow. Rates show three decimals here, 1.000, where the file has 1.
std::vector<std::string> parameter_lines(int type, const Inputs& in) {
  std::vector<std::string> out;
  // The priority models have inputs for each class and no single set to list; www prints a heading
  // in their place.
  if (type < 1 || type > 5) return out;
  out.push_back(
      c_format(z("    Интенсивность входного потока задач          %.3f "_cp), d(in.XLAM)));
  out.push_back(
      c_format(z("    Интенсивность обслуживания задач             %.3f "_cp), d(in.XMU)));
  out.push_back(c_format(z("    Количество каналов обслуживания              %d "_cp), in.M));
  if (type == 2)
    out.push_back(c_format(z("    Количество мест в очереди                    %d "_cp), in.N));
  if (type == 4 || type == 5) {
    out.push_back(
        c_format(z("    Коэффициент вариации времени обслуживания    %.3f "_cp), d(in.EPS)));
    // Label and value are split over two entries, which take two screen rows; the value belongs to
    // the second.
    out.emplace_back("    Коэффициент вариации интервала времени  "_cp);
    out.push_back(
        c_format(z("      между поступлениями задач                  %.3f "_cp), d(in.VAR)));
  }
  return out;
}

}  // namespace smo
