// Message box kinds, buttons and the critical-error texts.
#include "gw/msgbox_kinds.h"

#include "framework/constants.h"
#include "framework/format_str.h"
#include "pc/cp866.h"

namespace gw {

using namespace pc::literals;

// Turns the option word of a message box into its title, icon key and buttons, and error codes
// into texts. The low two bits pick the kind, here and in MsgBoxIconKey, so both tables must keep
// the same order. Bits from 0x0100 up pick buttons independently of the kind.
std::string MsgBoxTitle(uint16_t options) {
  static constexpr std::string_view kTitles[4] = {"Предупреждение"_cp, "Ошибка"_cp, "Информация"_cp,
                                                  "Подтверждение"_cp};
  return std::string(kTitles[options & 3]);
}

std::string MsgBoxIconKey(uint16_t options) {
  static const char* const kKeys[4] = {"IR_STOP", "IR_ERROR", "IR_INFO", "IR_QUERY"};
  return kKeys[options & 3];
}

// Row j belongs to bit 0x0100 << j, and the table order is the display order: 0x1400 gives rows 2
// and 4.
std::vector<MsgBoxButton> MsgBoxButtons(uint16_t options) {
  struct Row {
    std::string_view title;
    uint16_t command;
  };
  // Rows 2 and 3 both end the box with cmOK, rows 1 and 5 with cmNo, so the result alone does not
  // tell such a pair apart.
  static constexpr Row kButtons[6] = {{"~Д~а"_cp, fw::cmYes},          {"~Н~ет"_cp, fw::cmNo},
                                      {"~П~родолжить"_cp, fw::cmOK},   {"П~о~вторить"_cp, fw::cmOK},
                                      {"О~т~менить"_cp, fw::cmCancel}, {"П~р~ервать"_cp, fw::cmNo}};
  std::vector<MsgBoxButton> out;
  for (int j = 0; j < 6; ++j)
    if (options & (0x0100 << j))
      out.push_back({std::string(kButtons[j].title), kButtons[j].command});
  return out;
}

std::string SysErrorText(int code, uint8_t drive) {
  static constexpr std::string_view kTexts[16] = {
      "Диск на устройстве %c: защищен от записи."_cp,
      "Критическая ошибка на устройстве %c:."_cp,
      "Недоступен диск на устройстве %c:."_cp,
      "Критическая ошибка на устройстве %c:."_cp,
      "Нарушение целостности диска на устройстве %c:."_cp,
      "Критическая ошибка на устройстве %c:."_cp,
      "Ошибка позиционирования на устройстве %c:."_cp,
      "Неизвестный тип носителя на устройстве %c:."_cp,
      "Не найден сектор диска на устройстве %c:."_cp,
      "Нет бумаги в печатающем устройстве."_cp,
      "Ошибка записи на устройстве %c:."_cp,
      "Ошибка чтения на устройстве %c:."_cp,
      "Аппаратный сбой на устройстве %c:."_cp,
      "Обнаружено нарушение копии FAT."_cp,
      "Ошибка доступа к устройству."_cp,
      "Вставьте диск в устройство %c:."_cp};
  // A code outside the table is reported as a general critical error.
  const fw::FormatArg letter[] = {static_cast<int32_t>('A' + drive)};
  return fw::FormatStr(kTexts[code >= 0 && code < 16 ? code : 1], letter);
}

}  // namespace gw
