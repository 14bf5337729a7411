// The bundle's dialogs. The first selectable control inserted gets the focus
// and leads the data record; a label is inserted after its control.
#include "gw/bundle_tool/dialogs.h"

#include <stdexcept>
#include <string>

#include "framework/constants.h"
#include "gw/chdir_dialog.h"
#include "gw/dialog.h"
#include "gw/dialog_stream.h"
#include "gw/file_dialog.h"
#include "gw/input_line.h"
#include "pc/cp866.h"

namespace gw_bundle {

namespace {

using namespace pc::literals;
using fw::TRect;

constexpr int kButtonW = 120, kButtonH = 22;
constexpr uint16_t cmYes = 12, cmNo = 13, cmAppend = 12;

gw::TGwButton* button(int x, int y, std::string_view title, uint16_t command, uint8_t flags) {
  return new gw::TGwButton(TRect(x, y, x + kButtonW, y + kButtonH), title, command, flags);
}

gw::TGwDialog* dialog(int w, int h, std::string_view title, uint16_t helpCtx) {
  auto* d = new gw::TGwDialog(TRect(0, 0, w, h), title);
  d->options |= fw::ofCentered;
  d->helpCtx = helpCtx;
  return d;
}

// A line of `maxLen` characters at (x, y, x + w) with its label above or
// to the left; the label follows the line.
void labelledLine(gw::TGwDialog* d, TRect line, int maxLen, fw::TPoint labelAt,
                  std::string_view label) {
  auto* l = new gw::TGwInputLine(line, maxLen);
  d->insert(l);
  gw::TGwLabel* lb =
      gw::TGwLabel::create(TRect(labelAt.x, labelAt.y, labelAt.x + 1, labelAt.y + 1), label, l);
  if (!lb) throw std::runtime_error("labels need the system font");
  d->insert(lb);
}

void add(gw::TGwBundleWriter& w, const std::string& key, gw::TGwDialog* d) {
  w.add(key, gw::TStoredView(*d));
  fw::destroy(d);
}

// Messages: the text goes into (65, 26)-(310, 75); the icon left of it, the
// buttons below.
void messageDialogs(gw::TGwBundleWriter& w, const IconSource& icon) {
  struct Kind {
    const char* key;
    std::string_view title;
    const char* art;
    bool confirm;
  } kinds[] = {
      {"MsgConfirmDialog", "Подтверждение"_cp, "ir_query.art", true},
      {"MsgCriticalDialog", "Критический сбой"_cp, "ir_critical.art", false},
      {"MsgErrorDialog", "Ошибка"_cp, "ir_error.art", false},
      {"MsgInfoDialog", "Информация"_cp, "ir_info.art", false},
      {"MsgWarningDialog", "Предупреждение"_cp, "ir_warning.art", false},
  };
  for (const Kind& k : kinds) {
    gw::TGwDialog* d = dialog(330, 126, k.title, 2000);
    if (k.confirm) {
      d->insert(button(45, 88, "~Д~а"_cp, cmYes, fw::bfDefault));
      d->insert(button(165, 88, "~Н~ет"_cp, cmNo, fw::bfNormal));
    } else {
      d->insert(button(105, 88, "~З~акрыть"_cp, fw::cmOK, fw::bfDefault));
    }
    std::unique_ptr<gw::TGwImage> i = icon(k.art);
    i->moveTo(18, 34);
    d->insert(i.release());
    add(w, k.key, d);
  }
}

}  // namespace

// The file dialogs in their stored places, holding nothing of the machine
// that builds them (no directory, no entries).
void fileDialogs(gw::TGwBundleWriter& w) {
  struct File {
    const char* key;
    std::string_view title, ok;
    TRect bounds;
  } files[] = {
      {"FileLoadDialog", "Загрузка модели"_cp, "~З~агрузить"_cp, TRect(180, 130, 460, 350)},
      {"FileStoreAsDialog", "Сохранение модели"_cp, "~С~охранить"_cp, TRect(180, 128, 460, 352)},
  };
  for (const File& f : files) {
    gw::TGwFileDialog* d = gw::TGwFileDialog::create(f.title, f.ok, "*.MDL", 1102);
    d->changeBounds(f.bounds);
    d->fileList->newList({});
    d->directory.clear();
    // Reading the directory put its first entry into the line.
    d->fileName->data = d->wildCard;
    d->fileName->curPos = d->fileName->firstPos = 0;
    d->fileName->selStart = d->fileName->selEnd = 0;
    add(w, f.key, d);
  }
  gw::TGwChDirDialog* d = gw::TGwChDirDialog::create(1105);
  d->moveTo(185, 110);
  d->dirList->newList({});
  d->dirInput->data.clear();
  d->dirInput->curPos = d->dirInput->firstPos = 0;
  d->dirInput->selStart = d->dirInput->selEnd = 0;
  add(w, "FileChangeDirDialog", d);
}

void AddDialogs(gw::TGwBundleWriter& w, const IconSource& icon) {
  fileDialogs(w);
  {
    // About: the picture, a few lines in the bundle's fonts, one button.
    gw::TGwDialog* d = dialog(400, 214, "О программе"_cp, 1142);
    d->insert(button(140, 178, "~З~акрыть"_cp, fw::cmOK, fw::bfDefault));
    std::unique_ptr<gw::TGwImage> picture = icon("about_icon.art");
    picture->moveTo(20, 40);
    d->insert(picture.release());
    const std::string text = "\x03\x06<SERIF>" + std::string("Эконометрическое"_cp) + "\r\x03" +
                             std::string("моделирование"_cp) + "\x06\r\r" +
                             std::string("Линейная регрессия: оценка"_cp) + "\r" +
                             std::string("модели, проверка, прогноз"_cp) + "\r" +
                             std::string("и оптимизация."_cp) + "\r\r\x03\x06<FN_SCRIPT>" +
                             "Regression";
    d->insert(new gw::TGwStaticText(TRect(115, 28, 385, 174), text));
    add(w, "HelpAboutDialog", d);
  }
  messageDialogs(w, icon);
  {
    // New model: samples first, then factors (the record's order).
    gw::TGwDialog* d = dialog(380, 146, "Параметры статистических данных"_cp, 1101);
    labelledLine(d, TRect(290, 34, 340, 56), 2, {30, 38}, "~К~оличество выборок"_cp);
    labelledLine(d, TRect(290, 66, 340, 88), 2, {30, 70}, "~Ч~исло факторов"_cp);
    d->insert(button(50, 108, "~С~оздать"_cp, fw::cmOK, fw::bfDefault));
    d->insert(button(210, 108, "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
    add(w, "ModelCreateDialog", d);
  }
  {
    // Kept for the record of the bundle; the program never asks for it.
    gw::TGwDialog* d = dialog(330, 100, "Результаты"_cp, 0);
    d->insert(button(105, 62, "~З~акрыть"_cp, fw::cmOK, fw::bfDefault));
    add(w, "ModelResultDialog", d);
  }
  {
    gw::TGwDialog* d = dialog(420, 136, "Сохранение в отчет"_cp, 1104);
    labelledLine(d, TRect(20, 52, 400, 74), 79, {22, 32}, "~И~мя файла отчета"_cp);
    d->insert(button(15, 96, "~С~оздать"_cp, fw::cmOK, fw::bfDefault));
    d->insert(button(150, 96, "~Д~описать"_cp, cmAppend, fw::bfNormal));
    d->insert(button(285, 96, "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
    add(w, "ReportSaveDialog", d);
  }
}

}  // namespace gw_bundle
