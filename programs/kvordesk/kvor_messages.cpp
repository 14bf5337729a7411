// Texts of the solver check, composed with the labels the dialogs show.
#include "kvor_messages.h"

#include "pc/cp866.h"
#include "task_records.h"

using namespace pc::literals;

namespace kvordesk {

namespace {

// Composes the refusal texts: each message function passes its reason to cannot, which puts the
// common opening before it. Functions with index parameters insert the dialogs' label for that
// index, so 0 prints as the first label. The indices go straight into the name tables and must
// already be within them.
std::string cannot(std::string_view why) {
  return std::string("Решение невозможно: "_cp) + std::string(why);
}

}  // namespace

std::string msgCountUsl() { return cannot("количество условий должно быть от 1 до 9."_cp); }
std::string msgCountKrit() { return cannot("количество критериев должно быть от 2 до 9."_cp); }
std::string msgCountAlt() { return cannot("количество альтернатив должно быть от 1 до 9."_cp); }
std::string msgMethod() { return cannot("номер метода оценок должен быть от 0 до 3."_cp); }

// The later pieces are appended through data() as C strings, so each of them has to be
// zero-terminated.
std::string msgQuantumNotFinite(int crit) {
  return cannot(std::string("кванта критерия "_cp) + nameKrit[crit] +
                " не является конечным числом."_cp.data());
}

std::string msgPreferenceNotFinite(int crit1, int crit2) {
  return cannot(std::string("важность критериев "_cp) + nameKrit[crit1] + " и "_cp.data() +
                nameKrit[crit2] + " не является конечным числом."_cp.data());
}

std::string msgProbabilityNotFinite(int cond) {
  return cannot(std::string("вероятность условия "_cp) + nameUsl[cond] +
                " не является конечным числом."_cp.data());
}

// Parameters follow the order of the Alt array, while the text names alternative, criterion,
// condition: (1, 0, 2) prints A3, K1, U2.
std::string msgValueNotFinite(int cond, int crit, int alt) {
  return cannot(std::string("значение альтернативы "_cp) + nameAlt[alt] +
                " по критерию "_cp.data() + nameKrit[crit] + " для условия "_cp.data() +
                nameUsl[cond] + " не является конечным числом."_cp.data());
}

std::string msgQuantumZero(int crit) {
  return cannot(std::string("кванта критерия "_cp) + nameKrit[crit] + " равна нулю."_cp.data());
}

std::string msgPreferenceSumZero() { return cannot("сумма важностей критериев равна нулю."_cp); }

// Takes the criterion before the condition, the reverse of msgValueNotFinite; both are int, so
// swapped arguments would still compile.
std::string msgMeanZero(int crit, int cond) {
  return cannot(std::string("среднее значение критерия "_cp) + nameKrit[crit] +
                " для условия "_cp.data() + nameUsl[cond] + " равно нулю."_cp.data());
}

// Reported when a condition's relative spreads sum to zero, since that sum is the divisor of V2.
std::string msgNoSpread(int cond) {
  return cannot(std::string("для условия "_cp) + nameUsl[cond] +
                " значения каждого критерия одинаковы у всех альтернатив."_cp.data());
}

// For finite inputs whose results are not: a value of 1e10 over a quantum of 1e-30 gives 1e40,
// beyond float's range.
std::string msgOverflow() {
  return cannot("результаты расчета слишком велики (проверьте значения и кванты)."_cp);
}

}  // namespace kvordesk
