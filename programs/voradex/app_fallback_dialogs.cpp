// Dialogs built in code in place of missing resource dialogs, laid out as
// the stored ones: the message text goes where the message dialogs expect
// it, and the data records have the stored dialogs' layout.
#include "app_fallback_dialogs.h"

#include "data_grid_dialog.h"
#include "framework/constants.h"
#include "gw/chdir_dialog.h"
#include "gw/dialog.h"
#include "gw/file_dialog.h"
#include "gw/input_line.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

namespace {

constexpr int kButtonW = 120, kButtonH = 22;
constexpr int kReportNameLength = 79;

struct ButtonSpec {
  std::string_view title;
  uint16_t command;
};

gw::TGwDialog* NewDialog(int w, int h, std::string_view title, uint16_t helpCtx) {
  auto* d = new gw::TGwDialog(fw::TRect(0, 0, w, h), title);
  PrepareDialog(*d, helpCtx);
  return d;
}

// A row of buttons centred in the dialog's width at `top`, the first the
// default one.
void InsertButtons(fw::TDialog& d, int top, std::initializer_list<ButtonSpec> buttons) {
  const int gap = 20, count = static_cast<int>(buttons.size());
  int x = (d.size.x - count * kButtonW - (count - 1) * gap) / 2;
  bool first = true;
  for (const auto& b : buttons) {
    d.insert(new gw::TGwButton(fw::TRect(x, top, x + kButtonW, top + kButtonH),
                               std::string(b.title), b.command,
                               first ? fw::bfDefault : fw::bfNormal));
    first = false;
    x += kButtonW + gap;
  }
}

// A framed input line at `y` with its label to the left.
gw::TGwInputLine* InsertField(fw::TDialog& d, int y, int labelW, int lineW, int maxLen,
                              std::string_view label) {
  const int x = 20 + labelW;
  auto* line = new gw::TGwInputLine(fw::TRect(x, y, x + lineW, y + 19), maxLen);
  line->options |= fw::ofFramed;
  d.insert(line);
  if (auto* l = gw::TGwLabel::create(fw::TRect(20, y + 2, x - 8, y + 17), label, line)) d.insert(l);
  return line;
}

fw::TDialog* MessageDialog(std::string_view title, bool confirm) {
  // The message text lies at (65, 26..75); the buttons come below it.
  auto* d = NewDialog(330, 122, title, 2000);
  if (confirm)
    InsertButtons(*d, 86, {{"~Д~а"_cp, fw::cmYes}, {"~Н~ет"_cp, fw::cmNo}});
  else
    InsertButtons(*d, 86, {{"~З~акрыть"_cp, fw::cmOK}});
  return d;
}

fw::TDialog* ModelCreateDialog() {
  auto* d = NewDialog(370, 135, "Параметры статистических данных"_cp, 1101);
  InsertField(*d, 32, 230, 50, 2, "~К~оличество выборок"_cp);
  InsertField(*d, 62, 230, 50, 2, "~Ч~исло факторов"_cp);
  InsertButtons(*d, 98, {{"~С~оздать"_cp, fw::cmOK}, {"~О~тменить"_cp, fw::cmCancel}});
  return d;
}

fw::TDialog* ReportSaveDialog() {
  auto* d = NewDialog(440, 110, "Сохранение в отчет"_cp, 1104);
  InsertField(*d, 34, 150, 250, kReportNameLength, "~И~мя файла отчета"_cp);
  InsertButtons(
      *d, 72,
      {{"~С~оздать"_cp, fw::cmOK}, {"~Д~описать"_cp, fw::cmYes}, {"~О~тменить"_cp, fw::cmCancel}});
  return d;
}

fw::TDialog* AboutDialog() {
  auto* d = NewDialog(330, 122, "О программе"_cp, 1142);
  // Centred (3) in the dialog's font.
  d->insert(new gw::TGwStaticText(fw::TRect(20, 34, 310, 75),
                                  "\x03" + std::string("Эконометрическое моделирование"_cp)));
  InsertButtons(*d, 86, {{"~З~акрыть"_cp, fw::cmOK}});
  return d;
}

}  // namespace

fw::TDialog* BuildFallbackDialog(std::string_view key) {
  if (key == "MsgWarningDialog") return MessageDialog("Предупреждение"_cp, false);
  if (key == "MsgErrorDialog") return MessageDialog("Ошибка"_cp, false);
  if (key == "MsgInfoDialog") return MessageDialog("Информация"_cp, false);
  if (key == "MsgConfirmDialog") return MessageDialog("Подтверждение"_cp, true);
  if (key == "MsgCriticalDialog") return MessageDialog("Критический сбой"_cp, false);
  if (key == "HelpAboutDialog") return AboutDialog();
  if (key == "ModelCreateDialog") return ModelCreateDialog();
  if (key == "ReportSaveDialog") return ReportSaveDialog();
  if (key == "FileLoadDialog")
    return gw::TGwFileDialog::create("Загрузка модели"_cp, "~З~агрузить"_cp, "*.MDL", 1102);
  if (key == "FileStoreAsDialog")
    return gw::TGwFileDialog::create("Сохранение модели"_cp, "~С~охранить"_cp, "*.MDL", 1102);
  if (key == "FileChangeDirDialog") return gw::TGwChDirDialog::create(1105);
  return nullptr;
}

}  // namespace voradex
