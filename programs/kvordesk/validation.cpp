// The ten checks of the initial data, in the order the student meets them.
#include "validation.h"

#include "pc/cp866.h"
#include "task_records.h"
#include "task_text.h"

using namespace pc::literals;

namespace kvordesk {

namespace {

// The text is compared, not its value: "0", an empty field and a single space count as missing,
// and other text passes on to the conversions.
bool missingCount(std::string_view s) { return s == "0" || s.empty() || s == " "; }

// Clamps to 0..kMaxCount, because the result bounds the loops over the record arrays; the edit
// counts themselves take the unclamped number.
int editCount(std::string_view s) {
  int v = textToInt(s);
  return v < 0 ? 0 : v > kMaxCount ? kMaxCount : v;
}

// checkTask returns this at once, so one run asks at most one question.
int16_t fail(TaskQuestions& q, std::string_view text) {
  return q.ask(std::string(text)) ? kTaskKeep : kTaskStay;
}

}  // namespace

int16_t checkTask(TaskQuestions& q) {
  if (missingCount(text(initData1.Usl)))
    return fail(q, "Необходимо ввести ненулевое количество условий. Продолжить?"_cp);
  if (missingCount(text(initData1.Krit)))
    return fail(q, "Необходимо ввести ненулевое количество критериев. Продолжить?"_cp);
  if (missingCount(text(initData1.Alt)))
    return fail(q, "Необходимо ввести ненулевое количество альтернатив. Продолжить?"_cp);

  // Reached only once all three counts are present; an earlier return leaves the three edit counts
  // as they were.
  numUslTmp = static_cast<int16_t>(textToInt(text(initData1.Usl)));
  numKritTmp = static_cast<int16_t>(textToInt(text(initData1.Krit)));
  numAltTmp = static_cast<int16_t>(textToInt(text(initData1.Alt)));
  const int u = editCount(text(initData1.Usl));
  const int n = editCount(text(initData1.Krit));
  const int m = editCount(text(initData1.Alt));

  if (KritRef krit = kritRecordTmp(n); krit.n)
    for (int i = 0; i < n; ++i) {
      std::string_view kv = text(krit.Kv[i]);
      if (kv == "0" || kv.empty())
        return fail(q, "Необходимо ввести ненулевые кванты по критериям. Продолжить?"_cp);
    }

  // Each pair of criteria has one importance: 4 criteria give 4 * 3 / 2 = 6 texts, and fewer than
  // two give none.
  const int pairs = n >= 2 ? n * (n - 1) / 2 : 0;
  for (int k = 0; k < pairs; ++k) {
    std::string_view p = text(initLprTmp.p[k]);
    if (p != "0" && p != "1" && p != "0.5")
      return fail(q,
                  "Неправильно введена важность критериев (выражается числами 0,0.5,1). "
                  "Продолжить?"_cp);
  }

  // The n * m values of a condition lie in one run; they are tested for being filled in, not for
  // being numbers.
  for (int c = 0; c < u; ++c)
    for (int k = 0; k < n * m; ++k)
      if (text(initZnachTmp[c].a[k]).empty())
        return fail(q, "Не введены все значения альтернатив. Продолжить?"_cp);

  // Probabilities matter only when Ocen is 0 and there are at least two conditions, so otherwise
  // the task is already complete.
  if (initData1.Ocen != 0 || u <= 1) return kTaskSolvable;

  for (int c = 0; c < u; ++c)
    if (text(initVerTmp.Txt[c]).empty())
      return fail(q, "Не введены вероятности внешних условий. Продолжить?"_cp);

  float s = 0;  // the running sum is single, compared exactly
  // Each partial sum is rounded back to float before the next is added: 0.5, 0.25 and 0.25 give
  // exactly 1 and pass.
  for (int c = 0; c < u; ++c) s = static_cast<float>(s + textToDouble(text(initVerTmp.Txt[c])));
  if (s != 1.0f) return fail(q, "Сумма вероятностей внешних условий не равна 1. Продолжить?"_cp);
  return kTaskSolvable;
}

}  // namespace kvordesk
