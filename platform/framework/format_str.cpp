// Filling a text's specifiers from a parameter record.
#include "framework/format_str.h"

#include <cstdio>

namespace fw {

// Expands the specifiers of a format in one pass, taking parameters in order. Plain characters are
// copied; at a '%' the optional '-' and width are read, the field is built from the next
// parameter, padded with blanks and appended. With 42, "%5d" gives three blanks and "42", and
// "%-5d" puts the blanks after it.
std::string FormatStr(std::string_view format, std::span<const FormatArg> params) {
  std::string out;
  size_t next = 0;
  auto take = [&]() -> FormatArg { return next < params.size() ? params[next++] : FormatArg{}; };
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%' || i + 1 >= format.size()) {
      out += c;
      continue;
    }
    size_t j = i + 1;
    const bool left = format[j] == '-';
    if (left) ++j;
    size_t width = 0;
    // The limit is tested before a digit is added, so width cannot pass 254 * 10 + 9 = 2549.
    while (j < format.size() && format[j] >= '0' && format[j] <= '9' && width < 255)
      width = width * 10 + static_cast<size_t>(format[j++] - '0');
    // A format that ends inside a specifier keeps that piece as plain text.
    if (j >= format.size()) {
      out.append(format.substr(i));
      break;
    }
    std::string field;
    switch (format[j]) {
      case 'd':
        field = std::to_string(take().num);
        break;
      case 'x': {
        char buf[16];
        // The cast shows negative numbers in two's complement: -1 gives FFFFFFFF.
        std::snprintf(buf, sizeof buf, "%X", static_cast<uint32_t>(take().num));
        field = buf;
        break;
      }
      case 's': {
        const FormatArg a = take();
        field = a.str ? a.str : "";
        break;
      }
      case 'c':
        field = std::string(1, static_cast<char>(take().num));
        break;
      case '%':
        field = "%";
        break;
      default:
        // An unknown letter uses up no parameter, so the next specifier still gets its own.
        out.append(format.substr(i, j - i + 1));
        i = j;
        continue;
    }
    if (field.size() < width) {
      const std::string pad(width - field.size(), ' ');
      field = left ? field + pad : pad + field;
    }
    out += field;
    i = j;
  }
  return out;
}

}  // namespace fw
