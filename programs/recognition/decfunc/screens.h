// decfunc's result screens: the coefficient tables, the perceptron trace,
// the entry of the object to recognise and the recognition result.
#pragma once

#include <string_view>

#include "functions.h"
#include "task.h"
#include "variant.h"

namespace decfunc {

enum class Method { kMinDistance, kOneVsRest, kPairwise };

// "критерию МИНИМАЛЬНОГО РАССТОЯНИЯ", "алгоритму ВОСПРИЯТИЯ (1)", ...
std::string_view MethodText(Method m);

void ShowMinDistance(const Coefficients& W, const Task& t, const Variant& v);

// "выводить промежуточные результаты (Y/N)? ": true for Y.
bool AskTrace();

// The trace (when asked for), the give-up message or the final table.
void ShowPerceptron(const PerceptronRun& run, Method m, bool trace, const Task& t,
                    const Variant& v);

// Features 1..N of the object to recognise; false after Esc on feature 1.
bool ReadObjectFeatures(int N, Method m, Features& x);

void ShowRecognition(const Recognition& r, Method m, int K, const Variant& v);

// The notice for results too large to be numbers.
void ShowOverflow();

}  // namespace decfunc
