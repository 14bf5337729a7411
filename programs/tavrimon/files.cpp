// The data-file dialogs: the name prompt, the save through the machine's
// replacing save and the checked load.
#include <string>

#include "build.h"
#include "data_file.h"
#include "pc/host_files.h"
#include "screens.h"
#include "task.h"
#include "text-window/console.h"
#include "text-window/fields.h"
#include "text-window/report.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {
namespace {

// Saves the current task to a named file and loads one back. Saving checks the task, asks for a
// name, encodes everything in memory and hands it over in one call; loading decodes the whole file
// before the current task is replaced. The two names are remembered separately between calls and
// are empty until reset_file_names gives them their default.
std::string SaveFile, DataFile;

// The name prompt; false for Esc, which empties the name.
bool ask_name(std::string& name, std::string_view title, std::string_view help) {
  Saved saved = save_rows_2_25();
  text_window::Window_F(18, 11, 62, 13, text_window::kBoxBorder, 31, 31, title);
  status(help);
  int k = text_window::read_str(2, 2, 30, name, 40);
  saved.restore();
  if (k == 27) {
    // The next prompt therefore opens with an empty field, not with the name that was there
    // before.
    name.clear();
    return false;
  }
  return true;
}

}  // namespace

void reset_file_names() { SaveFile = DataFile = "primer.txt"; }

void Sav_file() {
  Task& t = task();
  int method = text_window::metod;
  // The Prov checks return true for bad data. Which estimates are checked depends on the method,
  // since only that method's data is written.
  if (t.k_k == 0 || t.k_a == 0 || (method == 1 ? t.Prov_a_1() : t.Prov_a()) || t.ProvName()) {
    message(kBadData);
    return;
  }
  if (!ask_name(SaveFile, " Введите имя файла данных "_cp,
                " Esc - выход, Enter - ввод данных ."_cp))
    return;
  auto parts = encode_task(t, method);
  // The earlier build writes all three parts; this one the method's own.
  std::string bytes = parts[0] + parts[1];
  // With ranks parts[2] is empty, so both builds write the same bytes then.
  if (build().fernat || method == 1) bytes += parts[2];
  pc::files::SaveStatus saved_as;
  if (build().fernat) {
    saved_as = pc::files::save_file(text_window::host_path(SaveFile), bytes);
  } else {
    // The file is written whole; the box shows its parts going out.
    Saved saved = save_rows_2_25();
    text_window::Window_F(18, 11, 62, 13, text_window::kBoxBorder, 31, 31, " Запись в файл "_cp);
    status("");
    saved_as = pc::files::save_file(text_window::host_path(SaveFile), bytes);
    int column = 21;
    // Drawn after the save and only if it succeeded: three bars of 9 columns for ELECTRE, two for
    // ranks.
    for (int p = 0; p < (method == 1 ? 3 : 2) && saved_as == pc::files::SaveStatus::Ok; ++p) {
      text_window::write_str(column, 12, 30, "▓▓▓▓▓▓▓▓▓"_cp);
      column += 9;
    }
    saved.restore();
  }
  if (saved_as == pc::files::SaveStatus::ReadOnly ||
      saved_as == pc::files::SaveStatus::CannotCreate)
    message(" Невозможно открыть файл . "_cp);
  else if (saved_as == pc::files::SaveStatus::WriteFailed)
    message("Ошибка при записи в файл отчета."_cp);
}

void D_file() {
  if (!ask_name(DataFile, " Введите имя файла данных "_cp,
                " Esc - выход  Enter - ввод данных ."_cp))
    return;
  std::string bytes;
  // An empty name counts as a missing file without a read being tried.
  pc::files::ReadStatus read = DataFile.empty()
                                   ? pc::files::ReadStatus::Missing
                                   : pc::files::read_file(text_window::host_path(DataFile), bytes);
  if (read == pc::files::ReadStatus::Missing || read == pc::files::ReadStatus::Directory ||
      read == pc::files::ReadStatus::Unreadable) {
    message(" Невозможно открыть исходный файл  "_cp);
    return;
  }
  bool ok = read == pc::files::ReadStatus::Ok;
  // In the earlier build an empty file goes on to decode_task, which finds no first line, and so
  // it ends in the general message below.
  if (ok && bytes.empty() && !build().fernat) {
    message("Файл пустой!!! "_cp);
    return;
  }
  // The current task serves as the base, so data of the other method survives the load.
  auto loaded = ok ? decode_task(bytes, task(), build().fernat) : std::nullopt;
  if (!loaded) {
    message(" Невозможно прочитать файл "_cp);
    return;
  }
  // Reached only with a fully checked task. The method comes from the file too and must be
  // switched along with the data, or the entry screens would work on the wrong kind of estimates.
  task() = std::move(loaded->task);
  mark_method(loaded->method);
}

}  // namespace tavrimon
