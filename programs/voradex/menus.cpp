// The menu bar's tree, the status line's keys and the hint table.
#include "menus.h"

#include <array>
#include <utility>

#include "commands.h"
#include "framework/constants.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

namespace {

// Supplies the menu tree, the status line's key sets and the hint texts as plain data, with a help
// context number tying the three together. Item reuses an entry's command number as its context,
// the submenus carry numbers from 100 to 140, ModelStatusDefs picks keys by a range of contexts,
// and ModelHint turns the same number into a text. Renumbering a command or submenu therefore
// means checking the status range and the hint table as well. S copies a view into a string that
// the menu and status structures can own.
std::string S(std::string_view v) { return std::string(v); }

// cmd is passed twice, as the command and as the help context, which is what lets ModelHint find a
// text for the item. The key text and the key code are separate arguments that nothing compares,
// so "Alt-F3" and kbAltF3 have to be changed together. An item without a shortcut takes an empty
// text and code 0.
fw::TMenuItem Item(std::string_view name, std::string_view key, uint16_t code, uint16_t cmd) {
  return fw::item(S(name), cmd, code, cmd, S(key));
}

}  // namespace

// The number that closes a subMenu call is its help context: the model menu has 110 and the check
// submenu nested in it has 112. These numbers must stay within 100..200, or the second definition
// of ModelStatusDefs no longer covers an open menu.
fw::TMenu ModelMenu() {
  return fw::TMenu{
      fw::subMenu(S("~Ф~айл"_cp), 0,
                  {Item("С~о~здать"_cp, "Alt-F3", fw::kbAltF3, kCmNewModel),
                   Item("~З~агрузить ..."_cp, "F3", fw::kbF3, kCmLoadModel),
                   Item("~С~охранить"_cp, "F2", fw::kbF2, kCmSaveModel),
                   Item("Сохранить ~в~ ..."_cp, "Alt-F2", kbAltF2, kCmSaveModelAs), fw::newLine(),
                   Item("Сменить ~к~аталог ..."_cp, "", 0, kCmChangeDir),
                   Item("С~е~анс MS-DOS ..."_cp, "", 0, kCmDosShell), fw::newLine(),
                   Item("~В~ыход"_cp, "Alt-X", fw::kbAltX, kCmExit)},
                  100),
      fw::subMenu(S("~М~одель"_cp), 0,
                  {Item("~П~остроение ..."_cp, "F4", fw::kbF4, kCmBuildModel),
                   fw::subMenu(S("П~р~оверка"_cp), 0,
                               {Item("М~о~дель в целом"_cp, "F5", fw::kbF5, kCmCheckAdequacy),
                                Item("~К~оэффициенты"_cp, "F6", fw::kbF6, kCmCheckCoefficients),
                                Item("Коэффициент ~д~етерминации"_cp, "F7", fw::kbF7,
                                     kCmCheckDetermination)},
                               112),
                   Item("~И~спользование ..."_cp, "F8", fw::kbF8, kCmUseModel)},
                  110),
      fw::subMenu(S("~П~оказатели"_cp), 0,
                  {Item("Коэффициенты ~э~ластичности"_cp, "Alt-F5", kbAltF5, kCmShowElasticity)},
                  120),
      fw::subMenu(S("~О~птимизация"_cp), 0,
                  {fw::subMenu(S("~X~ по Y"_cp), 0,
                               {Item("Не ~м~енее"_cp, "Alt-F7", kbAltF7, kCmOptimizeNotLess),
                                Item("Не ~б~олее"_cp, "Alt-F8", kbAltF8, kCmOptimizeNotMore)},
                               131),
                   Item("~Y~ по X"_cp, "Alt-F9", kbAltF9, kCmEstimateYByX)},
                  130),
      fw::subMenu(S("~С~правка"_cp), 0,
                  {Item("~П~омощь ..."_cp, "F1", fw::kbF1, kCmShowHelp), fw::newLine(),
                   Item("~О~ программе ..."_cp, "Alt-F1", kbAltF1, kCmShowAbout)},
                  140),
  };
}

// The two ranges do not overlap, so a context selects at most one definition: 0 gives three keys,
// 112 gives the exit key alone. A dialog context such as 1111 lies in neither range, yet ModelHint
// still has a text for it.
std::vector<fw::TStatusDef> ModelStatusDefs() {
  return {
      fw::TStatusDef{0,
                     0,
                     {fw::TStatusItem{S("Помощь ~F1~"_cp), fw::kbF1, kCmShowHelp},
                      fw::TStatusItem{S("Выход ~Alt-X~"_cp), fw::kbAltX, kCmExit},
                      fw::TStatusItem{S("Меню ~F10~"_cp), fw::kbF10, fw::cmMenu}}},
      fw::TStatusDef{100, 200, {fw::TStatusItem{S("Выход ~Alt-X~"_cp), fw::kbAltX, kCmExit}}},
  };
}

std::string_view ModelHint(uint16_t context) {
  // Static storage keeps the table alive after the return, which hands out a view and not a copy.
  // The size 26 is written by hand: a further entry does not compile until it is raised.
  static constexpr std::array<std::pair<uint16_t, std::string_view>, 26> kHints{{
      {100, "Опции обработки файлов моделей ..."_cp},
      {101, "Создание новой модели ..."_cp},
      {102, "Загрузка модели из файла ..."_cp},
      {103, "Сохранение модели в текущем файле ..."_cp},
      {104, "Сохранение модели в заданном файле ..."_cp},
      {105, "Изменение текущего каталога ..."_cp},
      {107, "Временный выход в операционную систему ..."_cp},
      {108, "Завершение программы ..."_cp},
      {110, "Опции обработки модели ..."_cp},
      {111, "Задание исходных статистических данных модели ..."_cp},
      {112, "Выполнение проверки модели ..."_cp},
      {113, "Проверка адекватности модели в целом ..."_cp},
      {114, "Проверка значимости коэффициентов модели ..."_cp},
      {115, "Проверка модели по коэффициенту детерминации ..."_cp},
      {116, "Использование построенной модели ..."_cp},
      {120, "Опции настройки параметров модели ..."_cp},
      {121, "Расчет коэффициентов эластичности модели ..."_cp},
      {122, "Расчет B - коэффициентов модели ..."_cp},
      {130, "Опции оптимизации вычислений модели ..."_cp},
      {131, "Задание режима оптимизации X по Y ..."_cp},
      {132, "Задание режима оптимизации X по Y (не менее) ..."_cp},
      {133, "Задание режима оптимизации X по Y (не более) ..."_cp},
      {134, "Задание режима оптимизации Y по X ..."_cp},
      {140, "Опции вывода справочной информации ..."_cp},
      {141, "Вывод справочной информации ..."_cp},
      {142, "Вывод информации о разработчике ..."_cp},
  }};
  // No number occurs twice in the table, so the order of its entries does not affect the result.
  for (const auto& [ctx, text] : kHints)
    if (ctx == context) return text;
  // Reached just for contexts the table lacks, here the larger numbers of dialogs and windows;
  // several of them share one text.
  switch (context) {
    case 1102:
    case 1104:
    case 1105:
      return "Используйте клавиши ~Tab~ для перемещения по полям, ~Down~ для окна истории ..."_cp;
    case hcDataDialog:
    case hcParamDialog:
      return "Используйте клавишу ~Tab~ для перемещения по полям  ..."_cp;
    case 1142:
    case 2000:
      return "Для продолжения нажмите клавишу ~Enter~ или ~Space~ ..."_cp;
    case hcProgress:
      return "Подождите до завершения процесса обработки данных ..."_cp;
    case hcHelpWindow:
      return "Для перемещения по ссылкам используйте клавишу ~Tab~, или ~Esc~ для выхода ..."_cp;
    case hcReportWindow:
      return "Просмотр ~Left~,~Right~,~Up~,~Down~   Запись в отчет ~Alt-S~   Закрыть ~Esc~"_cp;
    // A number without a hint, such as 106, passes both lookups and gives an empty view.
    default:
      return {};
  }
}

}  // namespace voradex
