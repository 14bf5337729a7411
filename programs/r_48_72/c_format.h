// printf-style formatting in the C locale, whatever locale the process has.
#pragma once

#include <string>

namespace smo {

std::string c_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace smo
