// The standard file dialog.
#include "gw/file_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/group.h"
#include "gw/file_name.h"
#include "gw/font.h"
#include "gw/frame.h"
#include "gw/msgbox.h"
#include "gw/scroll_bar.h"
#include "gw/view_services.h"
#include "pc/cp866.h"

namespace gw {

using namespace pc::dos;

using namespace pc::literals;
using fw::TPoint;
using fw::TRect;

namespace {
// Lets the user pick a file, with a name line, a sorted list and, where there is one, an
// information pane kept in step by cmFileFocused broadcasts. The list sends a pointer to the
// focused record through its owner, and the receivers copy what they need. The dialog's valid does
// the main work: a wildcard or a directory name becomes a listing and is refused as an answer,
// while another name is accepted if well formed. Controls find their dialog by walking up their
// owners, so they must be inserted first. directory keeps its trailing backslash because wildCard
// is appended to it directly.
TGwFileDialog* OwnerDialog(fw::TView* v) {
  for (fw::TView* p = v ? v->owner : nullptr; p; p = p->owner)
    if (auto* d = dynamic_cast<TGwFileDialog*>(p)) return d;
  return nullptr;
}
std::string Shown(const TSearchRec& r) { return (r.attr & faDirectory) ? r.name + "\\" : r.name; }
// Changes A to Z alone; letters in the upper half of the code page stay as they are.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}
}  // namespace

// The name line.

void TGwFileInputLine::handleEvent(fw::TEvent& event) {
  TGwInputLine::handleEvent(event);
  // A selected line may be in the middle of editing, so the list does not overwrite it. For a
  // directory SUB and the wildcard *.pas the line becomes SUB\*.pas, which valid takes as a
  // request for a listing.
  if (event.what == fw::evBroadcast && event.message.command == cmFileFocused &&
      !(state & fw::sfSelected) && event.message.infoPtr) {
    auto* r = static_cast<const TSearchRec*>(event.message.infoPtr);
    TGwFileDialog* d = OwnerDialog(this);
    data = (r->attr & faDirectory) ? r->name + "\\" + (d ? d->wildCard : std::string()) : r->name;
    // One place of maxLen stays free: 127 keeps 126 characters.
    if (static_cast<int>(data.size()) > maxLen - 1) data.resize(static_cast<size_t>(maxLen - 1));
    // The old positions could lie past the end of the new text.
    curPos = firstPos = selStart = selEnd = 0;
    drawView();
  }
}

// The list.

void TGwFileList::setData(const void*) {
  if (TGwFileDialog* d = OwnerDialog(this)) readDirectory(d->directory + d->wildCard);
}

void TGwFileList::focusItem(int item) {
  // An empty list has no record to send. Otherwise item indexes entries, which runs parallel to
  // the displayed lines.
  if (range <= 0) return;
  TGwListViewer::focusItem(item);
  // The pointer leads into entries and must not be kept, as the next readDirectory replaces them.
  fw::message(owner, fw::evBroadcast, cmFileFocused, &entries[static_cast<size_t>(item)]);
}

int TGwFileList::searchIndex(const std::string& key) {
  TSearchRec k;
  // Directories are sought when shiftState is set or the key begins with a dot, files by the key
  // in lower case. The search needs entries in the order of FileEntryLess and gives their count
  // when the key lies after the last one.
  k.attr = (shiftState || (!key.empty() && key[0] == '.')) ? faDirectory : 0;
  k.name = (k.attr & faDirectory) ? key : Lower(key);
  return static_cast<int>(std::lower_bound(entries.begin(), entries.end(), k, FileEntryLess) -
                          entries.begin());
}

void TGwFileList::handleEvent(fw::TEvent& event) {
  // Tested before the base handler, which may clear the event. That handler sees the click first,
  // then cmOK is put as an event of its own.
  if (event.what == fw::evMouseDown && event.mouse.doubleClick) {
    TGwSortedListBox::handleEvent(event);
    fw::TEvent ok;
    ok.what = fw::evCommand;
    ok.message.command = fw::cmOK;
    ok.message.infoPtr = nullptr;
    putEvent(ok);
    clearEvent(event);
    return;
  }
  TGwSortedListBox::handleEvent(event);
}

void TGwFileList::readDirectory(const std::string& wildCard) {
  ShowWaitCursor();
  DirectoryRead r = ReadDirectoryEntries(wildCard);
  if (r.tooMany) MessageBox("\x03Too many files.", mfWarning | mfGwContinue);
  // Replaced before newList, so that a focusItem called from there would index the new records.
  entries = std::move(r.entries);
  std::vector<std::string> shown;
  for (const TSearchRec& e : entries) shown.push_back(Shown(e));
  newList(std::move(shown));
  // An empty directory sends nothing here.
  if (!entries.empty()) fw::message(owner, fw::evBroadcast, cmFileFocused, &entries[0]);
}

// The information pane.

TGwFileInfoPane::TGwFileInfoPane(const TRect& bounds) : fw::TView(bounds) {
  // Without this bit in the mask cmFileFocused would not reach the pane.
  eventMask |= fw::evBroadcast;
}

const fw::TPalette& TGwFileInfoPane::getPalette() const {
  static const fw::TPalette p("\x3B\x3C", 2);
  return p;
}

void TGwFileInfoPane::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  if (event.what == fw::evBroadcast && event.message.command == cmFileFocused &&
      event.message.infoPtr) {
    // The record is copied, so the pane can still be redrawn after the list has replaced its
    // entries.
    s = *static_cast<const TSearchRec*>(event.message.infoPtr);
    drawView();
  }
}

void TGwFileInfoPane::draw() {
  TGwFont* f = GetViewFont(this);
  int h = f ? f->getHeight() : 14;
  uint8_t fg = static_cast<uint8_t>(getColor(1)), bg = static_cast<uint8_t>(getColor(2));
  TGwFileDialog* d = OwnerDialog(this);
  auto line = [&](int y, const std::string& text) {
    // Text is reckoned at 8 pixels a character; the rest of the row is filled so that a longer
    // former text leaves nothing behind.
    int w = 8 * static_cast<int>(text.size());
    WriteViewTextAt(0, y, f, text, 0, fg, bg, *this);
    if (w < size.x) FillViewRect(TRect(w, y, size.x, y + h), bg, *this);
  };
  line(0, d ? FExpand(d->directory) + d->wildCard : std::string());
  DosDateTime t = UnpackTime(s.time);
  char buf[96];
  if (s.attr & faDirectory)
    std::snprintf(buf, sizeof buf, "%-12s %-9s %d-%d-%d", s.name.c_str(), "Directory", t.month,
                  t.day, t.year % 100);
  else
    std::snprintf(buf, sizeof buf, "%-12s %-9u %d-%d-%d", s.name.c_str(), s.size, t.month, t.day,
                  t.year % 100);
  line(h, buf);
  if (2 * h < size.y) FillViewRect(TRect(0, 2 * h, size.x, size.y), bg, *this);
}

// The dialog.

TGwFileDialog::TGwFileDialog(const TRect& bounds, std::string_view title)
    : TGwDialog(bounds, title) {}

TGwFileDialog* TGwFileDialog::create(std::string_view title, std::string_view okTitle,
                                     std::string_view wild, uint16_t helpCtx, uint8_t historyId) {
  auto* d = new TGwFileDialog(TRect(0, 0, 280, 220), title);
  d->options |= fw::ofCentered;
  d->flags = fw::wfMove | fw::wfClose;
  d->helpCtx = helpCtx;
  // The standard dialogs have a narrow border.
  if (auto* f = dynamic_cast<TGwFrame*>(d->frame)) f->borderWidth = 2;
  d->wildCard = std::string(wild);
  // Made before its label and history, which take a pointer to it; the scroll bar precedes the
  // list for the same reason.
  d->fileName = new TGwFileInputLine(TRect(20, 45, 251, 63), 127);
  d->fileName->data = d->wildCard;
  d->insert(d->fileName);
  if (auto* l = TGwLabel::create(TRect(20, 29, 92, 43), "~И~мя файла"_cp, d->fileName))
    d->insert(l);
  d->insert(new TGwButton(TRect(154, 183, 256, 205), "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
  d->insert(new TGwButton(TRect(26, 183, 128, 205), okTitle, fw::cmOK, fw::bfDefault));
  auto* bar = new TGwScrollBar(TRect(250, 84, 267, 170), sbGwVertical, 17);
  d->insert(bar);
  d->fileList = new TGwFileList(TRect(20, 85, 250, 169), 1, bar);
  d->insert(d->fileList);
  if (auto* l = TGwLabel::create(TRect(20, 69, 124, 83), "~С~писок файлов"_cp, d->fileList))
    d->insert(l);
  d->insert(new TGwHistory(TRect(251, 44, 266, 64), d->fileName, historyId));
  // The list has to be inserted by now, since its broadcast goes out through its owner.
  d->readCurrentDirectory();
  d->selectNext(false);
  return d;
}

void TGwFileDialog::readCurrentDirectory() {
  directory = GetCurDir();
  if (fileList) fileList->readDirectory(directory + wildCard);
}

std::string TGwFileDialog::getFileName() {
  return ExpandFileName(fileName ? fileName->data : std::string(), directory, wildCard);
}

// rec must have room for 128 bytes: up to 127 characters and the closing zero.
void TGwFileDialog::getData(void* rec) {
  std::string s = getFileName().substr(0, 127);
  std::memcpy(rec, s.c_str(), s.size() + 1);
}

void TGwFileDialog::setData(const void* rec) {
  const char* p = static_cast<const char*>(rec);
  // Reads at most 127 characters, so a text of that length needs no closing zero.
  std::string s(p, strnlen(p, 127));
  if (fileName) {
    fileName->data = s;
    fileName->selectAll(true);
  }
  if (!s.empty() && IsWild(s)) {
    // Called for its effect, not its answer: it brings the listing up to date, and cmFileInit
    // keeps it from selecting the list.
    valid(cmFileInit);
    if (fileName) fileName->select();
  }
}

void TGwFileDialog::handleEvent(fw::TEvent& event) {
  TGwDialog::handleEvent(event);
  // These commands end the dialog with themselves as its result.
  if (event.what == fw::evCommand &&
      (event.message.command == cmFileOpen || event.message.command == cmFileReplace ||
       event.message.command == cmFileClear)) {
    endModal(event.message.command);
    clearEvent(event);
  }
}

bool TGwFileDialog::checkDirectory(const std::string& dir) {
  if (PathValid(dir)) return true;
  MessageBox("\r\x03" + std::string("Неверный диск или каталог."_cp), mfError | mfGwContinue);
  if (fileName) fileName->select();
  return false;
}

bool TGwFileDialog::valid(uint16_t command) {
  if (command == 0) return true;
  if (!TGwDialog::valid(command)) return false;
  std::string name = getFileName();
  // Neither command needs an acceptable name.
  if (command == fw::cmCancel || command == cmFileClear) return true;
  if (IsWild(name)) {
    std::string dir, n, e;
    FSplit(name, dir, n, e);
    if (!checkDirectory(dir)) return false;
    if (directory != dir || wildCard != n + e) {
      directory = dir;
      wildCard = n + e;
      if (fileList) fileList->readDirectory(directory + wildCard);
    }
    if (command != cmFileInit && fileList) {
      // Selecting the list first takes the selection from the name line, which then accepts the
      // cmFileFocused that focusItem sends.
      fileList->select();
      if (fileList->range > 0) fileList->focusItem(fileList->focused);
    }
    return false;
  }
  if (IsDir(name)) {
    if (!checkDirectory(name)) return false;
    // The wildcard stays as it was: C:\SRC with *.pas lists C:\SRC\*.pas.
    directory = name.back() == '\\' ? name : name + "\\";
    // Selected before the reading, so that the name line takes the first entry broadcast by
    // readDirectory.
    if (command != cmFileInit && fileList) fileList->select();
    if (fileList) fileList->readDirectory(directory + wildCard);
    return false;
  }
  if (ValidFileName(name)) return true;
  MessageBox("\r\x03Invalid file name.", mfError | mfGwContinue);
  return false;
}

void TGwFileInfoDialog::handleEvent(fw::TEvent& event) {
  TGwFileDialog::handleEvent(event);
  if (event.what == fw::evCommand && event.message.command == cmGwFileInfo) {
    // The bound also covers an empty list; the command is cleared either way.
    if (fileList && fileList->focused < static_cast<int>(fileList->entries.size()))
      showFileInfo(fileList->entries[static_cast<size_t>(fileList->focused)]);
    clearEvent(event);
  }
}

void TGwFileInfoDialog::showFileInfo(const TSearchRec& s) {
  DosDateTime t = UnpackTime(s.time);
  const fw::FormatArg params[] = {
      s.name.c_str(), static_cast<int32_t>(s.size), t.day, t.month, t.year % 100, t.hour, t.min};
  MessageBox("Name: %-12s\rSize: %-d bytes\rDate: %d-%d-%d\rTime: %d:%d", params,
             mfInformation | mfGwContinue);
}

// The file-type buttons.

void TGwFileTypeButtons::drawItem(const TRect& r, int item, bool pressed) {
  if (item < 0 || item >= static_cast<int>(strings.size())) return;
  std::string& s = strings[static_cast<size_t>(item)];
  // The base class draws from strings, so the item is shortened for that call and then put back:
  // Pascal;pas shows as Pascal. An item without a semicolon is drawn whole.
  const std::string whole = s;
  s = whole.substr(0, whole.find(';'));
  TGwRadioButtons::drawItem(r, item, pressed);
  s = whole;
}

void TGwFileTypeButtons::movedTo(int item) {
  value = static_cast<uint16_t>(item);
  if (item < 0 || item >= static_cast<int>(strings.size())) return;
  const std::string& s = strings[static_cast<size_t>(item)];
  const size_t semi = s.find(';');
  TGwFileDialog* d = OwnerDialog(this);
  if (d && d->fileName) {
    // The part after the semicolon becomes the pattern: Pascal;pas gives *.pas, and an item
    // without one gives "*." alone. The resize below can shorten the text but not lengthen it.
    d->fileName->data = "*." + (semi == std::string::npos ? std::string() : s.substr(semi + 1));
    d->fileName->data.resize(std::min(d->fileName->data.size(),
                                      static_cast<size_t>(std::max(d->fileName->maxLen, 1) - 1)));
    d->fileName->selectAll(false);
  }
  // With a wildcard in the name line, valid answers cmOK with a listing instead of letting the
  // dialog close.
  fw::message(owner, fw::evCommand, fw::cmOK, nullptr);
  select();
}

}  // namespace gw
