// Message box kinds, buttons and the critical-error texts.
#include "gw/msgbox_kinds.h"

#include "framework/constants.h"
#include "pc/cp866.h"

namespace gw {

using namespace pc::literals;

std::string MsgBoxTitle(uint16_t options) {
  static const std::string kTitles[4] = {std::string("Предупреждение"_cp), std::string("Ошибка"_cp),
                                         std::string("Информация"_cp),
                                         std::string("Подтверждение"_cp)};
  // Only the low two bits count, so the index stays within 0 to 3: options 0x0102 gives 2, the
  // information title.
  return kTitles[options & 3];
}

std::string MsgBoxIconKey(uint16_t options) {
  static const char* const kKeys[4] = {"IR_STOP", "IR_ERROR", "IR_INFO", "IR_QUERY"};
  // Uses the same two bits as MsgBoxTitle, so both tables must keep the same order.
  return kKeys[options & 3];
}

std::vector<MsgBoxButton> MsgBoxButtons(uint16_t options) {
  // The position in the table is the option bit: entry j belongs to 0x0100 << j. Some commands
  // repeat: continue and retry both return cmOK, no and abort both return cmNo.
  static const MsgBoxButton kButtons[6] = {
      {std::string("~Д~а"_cp), fw::cmYes},          {std::string("~Н~ет"_cp), fw::cmNo},
      {std::string("~П~родолжить"_cp), fw::cmOK},   {std::string("П~о~вторить"_cp), fw::cmOK},
      {std::string("О~т~менить"_cp), fw::cmCancel}, {std::string("П~р~ервать"_cp), fw::cmNo}};
  std::vector<MsgBoxButton> out;
  // Buttons come out in table order: 0x0300 gives yes and no, and options without any of the six
  // bits give an empty list.
  for (int j = 0; j < 6; ++j)
    if (options & (0x0100 << j)) out.push_back(kButtons[j]);
  return out;
}

std::string SysErrorText(int code, uint8_t drive) {
  // Indexed by the error code, so repeated texts must stay in their places.
  static const std::string kTexts[16] = {
      std::string("Диск на устройстве %c: защищен от записи."_cp),
      std::string("Критическая ошибка на устройстве %c:."_cp),
      std::string("Недоступен диск на устройстве %c:."_cp),
      std::string("Критическая ошибка на устройстве %c:."_cp),
      std::string("Нарушение целостности диска на устройстве %c:."_cp),
      std::string("Критическая ошибка на устройстве %c:."_cp),
      std::string("Ошибка позиционирования на устройстве %c:."_cp),
      std::string("Неизвестный тип носителя на устройстве %c:."_cp),
      std::string("Не найден сектор диска на устройстве %c:."_cp),
      std::string("Нет бумаги в печатающем устройстве."_cp),
      std::string("Ошибка записи на устройстве %c:."_cp),
      std::string("Ошибка чтения на устройстве %c:."_cp),
      std::string("Аппаратный сбой на устройстве %c:."_cp),
      std::string("Обнаружено нарушение копии FAT."_cp),
      std::string("Ошибка доступа к устройству."_cp),
      std::string("Вставьте диск в устройство %c:."_cp)};
  // A code outside the table is reported as a general critical error.
  std::string t = kTexts[code >= 0 && code < 16 ? code : 1];
  // Some texts name no drive and are returned unchanged. Drives count from 0, so 2 puts "C" in
  // place of the two characters "%c".
  size_t p = t.find("%c");
  if (p != std::string::npos) t.replace(p, 2, 1, static_cast<char>('A' + drive));
  return t;
}

}  // namespace gw
