// The name dialog of the data file and the messages of its failures.
#include "file_dialog.h"

#include <string_view>

#include "console.h"
#include "data_file.h"
#include "editors.h"
#include "messages.h"
#include "pc/cp866.h"

namespace altvyb {

using namespace pc::literals;

namespace {

// The typed name, or false for Esc.
bool ask_name(std::string_view title, char (&name)[26]) {
  help(helps::file_dialog());
  put_text(10, 10, 0x70, title);
  put_text(10, 11, 0x70, "│  Имя Файла               │"_cp);
  put_text(10, 12, 0x70, "╘══════════════════════════╛"_cp);
  put_text(23, 11, 0x20, "            ");
  // Both callers pass an uninitialised array, so the empty string is set here before input_s is
  // given it.
  name[0] = 0;
  // The 12 is the width of the green field laid above, columns 23 to 34, which ends inside the
  // frame's right edge at column 37.
  return input_s(name, 12, 23, 11, false) == 0;
}

}  // namespace

// Esc returns before LoadFile is called, so the model stays as it was. A successful load shows
// nothing.
void Load(VRK& m) {
  char name[26];
  if (!ask_name("╒ Загрузка исходных данных ╕"_cp, name)) return;
  switch (LoadFile(name, m)) {
    case FileStatus::kOk:
      break;
    case FileStatus::kNoAccess:
      message(10, 10, "  К файлу доступ закрыт   "_cp);
      break;
    case FileStatus::kNotData:
      message(10, 10, "Указанный файл не содержит требуемых данных"_cp);
      break;
  }
}

// Each status other than kOk gets the same access message, unlike in Load.
void Save(VRK& m) {
  char name[26];
  if (!ask_name("╒ Запись   исходных данных ╕"_cp, name)) return;
  if (SaveFile(name, m) != FileStatus::kOk) message(10, 10, "  К файлу доступ закрыт  "_cp);
}

}  // namespace altvyb
