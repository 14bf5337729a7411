// The lines of the use and optimisation reports (see use_reports.h).
#include "use_reports.h"

#include <cmath>

#include "model_use.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Turns a model and the numbers in ParamValues into report text, or into a message when no usable
// number comes out. ParamValues[0] holds the Y typed and the X values start at index 1, in step
// with the coefficients, where index 0 is the constant term. EstimateYByX has two ways to fail,
// since the band can go wrong after the estimate has passed.
std::variant<Report, Message> UseModel(const Model& m) {
  double y = ModelValue(m);
  if (!std::isfinite(y)) return messages::ResultOutOfRange();
  Report r("Результат использования модели"_cp, 500, 120);
  r.AddLine("");
  r.AddParagraph("Результат использования модели:"_cp);
  std::string line = "Y = " + Fixed2(m.Coefficients[0]);
  for (int k = 1; k <= m.n(); ++k) {
    double a = m.Coefficients[k], x = m.ParamValues[k];
    // The sign comes from the product and the numbers are printed as magnitudes: a = -2 with x =
    // -3 gives " + " and then 2 and 3.
    line += a * x < 0 ? " - " : " + ";
    line += Fixed2(std::fabs(a)) + kMiddleDot + Fixed2(std::fabs(x));
  }
  r.AddLine(line + " = " + Fixed2(y));
  return r;
}

std::variant<Report, Message> EstimateYByX(const Model& m) {
  double y = ModelValue(m);
  if (!std::isfinite(y)) return messages::ResultOutOfRange();
  Report r("Результат оптимизации модели"_cp, 400, 120);
  r.AddLine("");
  std::string line = std::string("Y ") + kApprox + " " + Fixed2(y);
  if (m.n() > 1) {
    r.AddParagraph("Значение Y при заданных X:"_cp);
  } else {
    double delta = 0;
    // The band is worked out for a single X only; with more, the line keeps just the estimate.
    if (!BandHalfWidth(m, m.ParamValues[1], delta)) return messages::ResultOutOfRange();
    r.AddParagraph("Значение Y при заданном X:"_cp);
    line += " +/- " + Fixed2(delta) + std::string(", с вероятностью 95%"_cp);
  }
  r.AddLine(line);
  return r;
}

std::variant<Report, Message> OptimizeXByY(const Model& m, bool NotMore) {
  double y0 = m.ParamValues[0], x = 0;
  if (!SearchX(m, y0, NotMore, x)) return messages::SearchFailed();
  Report r("Результат оптимизации модели"_cp, 400, 130);
  r.AddLine("");
  r.AddLine(std::string("Чтобы Y принял значение не "_cp) +
            std::string(NotMore ? "более "_cp : "менее "_cp) + Fixed2(y0));
  r.AddParagraph("с вероятностью 95% требуется:"_cp);
  r.AddLine(std::string("X ") + kApprox + " " + Fixed2(x));
  return r;
}

}  // namespace voradex
