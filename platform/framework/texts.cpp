// Russian titles and button texts of message boxes.
#include "framework/texts.h"

#include "pc/cp866.h"

namespace fw::texts {

using namespace pc::literals;

// Supplies fixed captions for message boxes, encoded in code page 866 by the _cp literal; in the
// button captions, tildes enclose the letter that hotKey picks out.
std::string_view warningTitle() { return "Предупреждение"_cp; }
std::string_view errorTitle() { return "Ошибка"_cp; }
std::string_view informationTitle() { return "Информация"_cp; }
std::string_view confirmationTitle() { return "Подтверждение"_cp; }
std::string_view yesButton() { return "~Д~а"_cp; }
std::string_view noButton() { return "~Н~ет"_cp; }
std::string_view okButton() { return "~O~K"_cp; }
std::string_view cancelButton() { return "О~т~мена"_cp; }

}  // namespace fw::texts
