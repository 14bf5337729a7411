// Texts of linsolve, byte for byte in code page 866.
#pragma once

#include <string_view>

#include "pc/cp866.h"

namespace linsolve::texts {

using namespace pc::literals;

// The program's own texts (a Latin "p" stands in some Russian words).

inline constexpr std::string_view kCountPrompt = "Количество уpавнений: "_cp;
inline constexpr std::string_view kCoefficientsOf = "Вводите коэффициенты "_cp;
inline constexpr std::string_view kOfEquation = "-го уpавнения:"_cp;
inline constexpr std::string_view kRightSides = "Вводите пpавые части уpавнений"_cp;
inline constexpr std::string_view kEndPrompt = "Для окончания pаботы нажмите ENTER..."_cp;

// Notices for input the program refuses.

inline constexpr std::string_view kBadCount =
    "Количество уравнений - целое число от 1 до 10. Повторите ввод"_cp;
inline constexpr std::string_view kZeroPivot =
    "Нулевой ведущий элемент: система не решается без перестановки уравнений"_cp;
inline constexpr std::string_view kOverflow =
    "Переполнение: решение выходит за пределы чисел одинарной точности"_cp;

}  // namespace linsolve::texts
