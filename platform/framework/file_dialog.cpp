// The file dialog's views and how it reacts to names and choices.
#include "framework/file_dialog.h"

#include <unistd.h>

#include <cerrno>

#include "framework/button.h"
#include "framework/history.h"
#include "framework/label.h"
#include "framework/message_box.h"
#include "framework/scroll_bar.h"
#include "framework/text_util.h"
#include "pc/cp866.h"

namespace fw {

using namespace pc::literals;

namespace {
// Joins a name line, a file list and a directory line into a dialog that yields one path.
// readDirectory changes the directory, mask, list and name line together, so they always describe
// the same listing. Moving in the list copies the entry to the name line, and confirming an entry
// posts cmOK. valid then interprets the line: it either relists and keeps the dialog open, or
// stores the path in chosen for getData.
std::string currentDir() {
  std::vector<char> buf(4096);
  while (!::getcwd(buf.data(), buf.size())) {
    // ERANGE means the buffer was too short, so it doubles and tries again; other errors fall back
    // to the root.
    if (errno != ERANGE) return "/";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}
std::string shownEntry(const FileEntry& e) { return e.shown + (e.directory ? "/" : ""); }
}  // namespace

TFileList::TFileList(const TRect& bounds, TScrollBar* v) : TListViewer(bounds, nullptr, v) {}

std::string TFileList::getText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(entries.size())) return {};
  return shownEntry(entries[static_cast<size_t>(item)]).substr(0, static_cast<size_t>(maxLen));
}

void TFileList::setEntries(std::vector<FileEntry> e) {
  entries = std::move(e);
  // Reset before the range is set, so an index from a longer old list can't point past the new
  // end.
  topItem = focused = 0;
  setRange(static_cast<int>(entries.size()));
  drawView();
}

void TFileList::handleEvent(TEvent& event) {
  int before = focused;
  bool wasFocus = getState(sfFocused);
  TListViewer::handleEvent(event);
  // Copies the entry when the focused item changed or the list has just gained focus. The range
  // test keeps an empty list from being indexed.
  if (nameLine && range > 0 && (focused != before || (!wasFocus && getState(sfFocused)))) {
    nameLine->data = shownEntry(entries[static_cast<size_t>(focused)]);
    nameLine->selectAll(true);
  }
}

TFileDialog::TFileDialog(std::string_view wildcard, std::string_view title,
                         std::string_view inputLabel, uint16_t options, uint8_t histId)
    : TDialog(TRect(0, 0, 49, 20), title), wildCard(wildcard) {
  this->options |= ofCentered;
  fileName = new TInputLine(TRect(3, 3, 31, 4), 1024);
  insert(fileName);
  insert(new TLabel(TRect(2, 2, 3 + cstrLen(inputLabel), 3), inputLabel, fileName));
  insert(new THistory(TRect(31, 3, 34, 4), fileName, histId));
  auto* bar = new TScrollBar(TRect(31, 6, 32, 17));
  insert(bar);
  fileList = new TFileList(TRect(3, 6, 31, 17), bar);
  fileList->nameLine = fileName;
  insert(fileList);
  insert(new TLabel(TRect(2, 5, 10, 6), "~Ф~айлы"_cp, fileList));
  if (options & fdOpenButton)
    insert(new TButton(TRect(35, 3, 46, 5), "~О~ткрыть"_cp, cmOK, bfDefault));
  else
    insert(new TButton(TRect(35, 3, 46, 5), "O~K~"_cp, cmOK, bfDefault));
  insert(new TButton(TRect(35, 6, 46, 8), "Отмена"_cp, cmCancel, bfNormal));
  dirLine = new TStaticText(TRect(3, 18, 46, 19), "");
  insert(dirLine);
  selectNext(false);
  // Comes last because readDirectory uses fileList, dirLine and fileName, which must exist by
  // then.
  readDirectory(currentDir(), wildCard);
}

void TFileDialog::readDirectory(const std::string& dir, std::string_view wildcard) {
  directory = dir;
  // The view may point into wildCard itself, as in the constructor's call, so a separate string is
  // built before the assignment.
  wildCard = std::string(wildcard);
  fileList->setEntries(listDirectory(dir, wildCard));
  dirLine->setText(
      shortenPath(shown_name(absolutePath("/", dir) == "/" ? "/" : dir + "/") + wildCard, 43));
  fileName->data = wildCard;
  fileName->selectAll(true);
}

// A name with wildcards becomes the new mask, and any other goes into the name line. That happens
// after relisting, since readDirectory overwrites the line with the mask. An empty or null record
// changes nothing.
void TFileDialog::setData(const void* rec) {
  const auto* s = static_cast<const std::string*>(rec);
  if (!s || s->empty()) return;
  std::string full = absolutePath(directory, *s);
  std::string name = shown_name(nameOf(full));
  if (has_wildcard(name)) {
    readDirectory(dirOf(full), name);
  } else {
    if (dirOf(full) != directory) readDirectory(dirOf(full), wildCard);
    fileName->data = name;
    fileName->selectAll(true);
  }
}

void TFileDialog::getData(void* rec) {
  if (auto* s = static_cast<std::string*>(rec)) *s = chosen;
}

bool TFileDialog::valid(uint16_t command) {
  // These two commands bypass the name line, so cancelling works whatever is typed there.
  if (command == cmCancel || command == cmValid) return TDialog::valid(command);
  FileChoice c = interpretInput(directory, fileName->data, wildCard, fileList->entries);
  switch (c.kind) {
    case FileChoice::Nothing:
      return false;
    case FileChoice::Relist:
      // Listing needs read permission and entering needs search permission. On failure the old
      // listing stays.
      if (::access(c.dir.c_str(), R_OK | X_OK) != 0) {
        messageBox(
            std::string("Нет доступа к каталогу "_cp) + shortenPath(shown_name(c.dir), 40) + ".",
            mfError | mfOKButton);
      } else {
        readDirectory(c.dir, c.wildcard);
      }
      fileName->select();
      return false;
    case FileChoice::Accept:
      chosen = c.path;
      return TDialog::valid(command);  // records the name line's history
  }
  return false;
}

void TFileDialog::handleEvent(TEvent& event) {
  if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
      event.message.infoPtr == fileList) {
    // Enter or a double click on an entry confirms it.
    clearEvent(event);
    TEvent ok;
    ok.what = evCommand;
    ok.message.command = cmOK;
    ok.message.infoPtr = nullptr;
    // Posted as an event so that it takes the same path through valid as the button's cmOK.
    putEvent(ok);
    return;
  }
  TDialog::handleEvent(event);
}

}  // namespace fw
