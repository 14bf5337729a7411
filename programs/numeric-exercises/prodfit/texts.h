// Texts of prodfit, byte for byte in code page 866.
#pragma once

#include <string_view>

#include "pc/cp866.h"

namespace prodfit::texts {

using namespace pc::literals;

// The program's own texts (a Latin "p" stands in some Russian words).

inline constexpr std::string_view kCountPrompt = "Количество данных: "_cp;
inline constexpr std::string_view kFactorsPrompt = "Количество независимых пеpеменных: "_cp;
// The factor's number is printed after this text.
inline constexpr std::string_view kEnterX = "Вводите X"_cp;
inline constexpr std::string_view kEnterY = "Вводите Y"_cp;
// Used where another screen or step follows; kExitPrompt takes its place before the run ends,
// whether it succeeded or not.
inline constexpr std::string_view kContinuePrompt = "Для пpодолжения нажмите ENTER..."_cp;
inline constexpr std::string_view kLnX = "ln X"_cp;
inline constexpr std::string_view kLnY = "ln Y"_cp;
inline constexpr std::string_view kSystemTitle =
    "Система уpавнений для опpеделения коэффициентов функции:"_cp;
inline constexpr std::string_view kLinearTitle =
    "Коэффициенты вспомогательной линейной функции:"_cp;
inline constexpr std::string_view kPowerTitle =
    "Коэффициенты степенной пpоизводственной функции:"_cp;
inline constexpr std::string_view kModelTitle = "Модельные значения выходной величины:"_cp;
// The trailing blank separates the text from the number printed on the same line.
inline constexpr std::string_view kErrorSum = "Сумма квадpатов ошибки: "_cp;
inline constexpr std::string_view kExitPrompt = "Для выхода из пpогpаммы нажмите ENTER..."_cp;

// Notices for input the program refuses.

inline constexpr std::string_view kBadCount =
    "Количество данных - целое число от 1 до 21. Повторите ввод"_cp;
// The limits are spelled out here, so a change of kMaxFactors needs a change of this text.
inline constexpr std::string_view kBadFactors =
    "Количество независимых переменных - целое число от 0 до 9. Повторите ввод"_cp;
// The constant term needs an observation too, so equal counts are refused.
inline constexpr std::string_view kTooFewData =
    "Независимых переменных должно быть меньше, чем данных. Повторите ввод"_cp;
inline constexpr std::string_view kNotPositive =
    "Нужно число больше нуля: от него берется логарифм. Повторите ввод"_cp;
// Arises, for example, when a factor has the same value in all observations: its logarithms are
// then a multiple of the constant term's column.
inline constexpr std::string_view kZeroPivot =
    "Нулевой ведущий элемент: по этим данным коэффициенты не определяются"_cp;
// Here the coefficients were found and already shown; kOverflow is for a solution that is itself
// not finite.
inline constexpr std::string_view kModelOverflow =
    "Переполнение: модельные значения выходят за пределы чисел одинарной точности"_cp;
inline constexpr std::string_view kOverflow =
    "Переполнение: коэффициенты выходят за пределы чисел одинарной точности"_cp;

}  // namespace prodfit::texts
