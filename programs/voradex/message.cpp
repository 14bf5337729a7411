// The texts of the model's messages, byte for byte in code page 866.
#include "message.h"

#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Puts together the message values that computations and file operations return; showing them is
// left to the caller. Of joins the lines with CR and stores their count, and the functions below
// wrap it with a fixed kind and text. Two lines give one CR and Lines = 2. The separator depends
// on the text already having content, so a leading empty line would be counted but get no CR.
Message Message::Of(int16_t kind, std::initializer_list<std::string_view> lines) {
  Message m;
  m.Kind = kind;
  m.Lines = static_cast<int16_t>(lines.size());
  for (auto line : lines) {
    if (!m.Text.empty()) m.Text += '\r';
    m.Text += line;
  }
  return m;
}

namespace messages {

Message SizesIncomplete() {
  return Message::Of(kError,
                     {"Начальные параметры введены не"_cp, "полностью или неправильно."_cp});
}
// The limit is spelled out in words here, so a change of kMaxFactors needs a new text too.
Message TooManyFactors() {
  return Message::Of(kInformation,
                     {"Число факторов не может быть"_cp, "задано больше, чем четыре."_cp});
}
// The text repeats the bounds tested in CheckModelSizes: factors + 2 and kMaxSamples.
Message SamplesOutOfRange() {
  return Message::Of(kInformation,
                     {"Число выборок не может быть"_cp, "меньше чем число факторов + 2,"_cp,
                      "и больше чем десять."_cp});
}
Message BadCells() {
  // The first letter is the Latin C, as the program stores it.
  return Message::Of(kError,
                     {"Cтатистические данные введены"_cp, "не полностью или не правильно."_cp});
}
Message CannotBuild() {
  return Message::Of(kWarning,
                     {"Модель не может быть построена"_cp, "по заданным данным. Проверьте"_cp,
                      "правильность ввода параметров."_cp});
}
Message BadParams() {
  return Message::Of(kError,
                     {"Данные для оптимизации введены"_cp, "неполностью или неправильно."_cp});
}
// One word is hyphenated across the two strings, so they must be edited as a pair.
Message SearchFailed() {
  return Message::Of(kInformation,
                     {"Не удалось выполнить оптимиза-"_cp, "цию для заданного значения."_cp});
}
Message ResultOutOfRange() {
  return Message::Of(kInformation,
                     {"Результат не может быть"_cp, "вычислен для заданных"_cp, "значений."_cp});
}
Message LoadError() { return Message::Of(kError, {"Ошибка загрузки модели из файла."_cp}); }
Message NotModelFile() { return Message::Of(kError, {"Файл не является файлом модели."_cp}); }
Message CreateError() { return Message::Of(kError, {"Ошибка создания файла модели."_cp}); }
Message ReportOpenError() { return Message::Of(kError, {"Ошибка открытия файла отчета."_cp}); }

}  // namespace messages
}  // namespace voradex
