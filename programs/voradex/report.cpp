// The number texts and relation signs of the report lines.
#include "report.h"

#include "rtl/number_format.h"

namespace voradex {

std::string Fixed2(double v, int width) { return rtl::format_fixed(v, width, 2); }

std::string_view Relation(double a, double b) {
  if (a > b) return " > ";
  if (a < b) return " < ";
  return " = ";
}

}  // namespace voradex
