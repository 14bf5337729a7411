// The editor view: drawing the text and its selection, keys and mouse to
// buffer calls, the clipboard, find and replace, command enabling.
#include "framework/editor.h"

#include <algorithm>
#include <cstring>

#include "framework/group.h"
#include "pc/keys.h"

namespace fw {

// Turns keys, mouse actions and commands into calls on the EditBuffer and then brings the view
// back in step with it. After an edit or a cursor move, trackCursor shifts delta until the cursor
// is inside the view and calls update, which sets the bars, the indicator and the commands and
// redraws. Scroll bar broadcasts go the other way and change delta alone. The clipboard, the
// dialog hook, the search strings and the options are static and so shared by all editors.
TEditor* TEditor::clipboard = nullptr;
TEditorDialog TEditor::editorDialog = defEditorDialog;
uint16_t TEditor::editorFlags = 0;
std::string TEditor::findStr, TEditor::replaceStr;

// With this hook find and replace return before they touch the shared strings, and a replace
// prompt reads as Cancel.
uint16_t defEditorDialog(int, void*) { return cmCancel; }

// ---- indicator

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { growMode = gfGrowLoY | gfGrowHiY; }

void TIndicator::draw() {
  uint8_t color = mapColor(getState(sfDragging) ? 2 : 1);
  uint8_t frame = getState(sfDragging) ? 0xC4 : 0xCD;
  TDrawBuffer b;
  b.moveChar(0, frame, color, size.x);
  if (modified) b.putChar(0, 15);
  std::string s = " " + std::to_string(location.y) + ":" + std::to_string(location.x) + " ";
  // Keeps the colon in column 8 whatever the line number's length: for 12:5 the colon is at index
  // 3 of the string, so the text starts at 5. Very long numbers start at column 1, which leaves
  // column 0 to the modified mark.
  int at = 8 - static_cast<int>(s.find(':'));
  b.moveStr(std::max(at, 1), s, color);
  writeLine(0, 0, size.x, 1, b);
}

const TPalette& TIndicator::getPalette() const {
  static const TPalette p("\x02\x03", 2);
  return p;
}

void TIndicator::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  // Both the colour and the frame character depend on sfDragging, so this state alone needs a
  // redraw.
  if (aState == sfDragging) drawView();
}

void TIndicator::setValue(TPoint aLocation, bool aModified) {
  // update calls this after each change, so equal values return early to save a redraw.
  if (location == aLocation && modified == aModified) return;
  location = aLocation;
  modified = aModified;
  drawView();
}

// ---- editor

TEditor::TEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind)
    : TView(bounds), hScrollBar(h), vScrollBar(v), indicator(ind) {
  growMode = gfGrowHiX | gfGrowHiY;
  options |= ofSelectable;
  eventMask = evMouseDown | evKeyDown | evCommand | evBroadcast;
  showCursor();
}

TEditor::~TEditor() {
  // Other editors reach the clipboard through this shared pointer, so it must not outlive the
  // object. The comparison leaves it alone when an ordinary editor goes away.
  if (clipboard == this) clipboard = nullptr;
}

void TEditor::shutDown() {
  if (clipboard == this) clipboard = nullptr;
  TView::shutDown();
}

const TPalette& TEditor::getPalette() const {
  static const TPalette p("\x06\x07", 2);
  return p;
}

// Walks each visible line from its first byte, keeping the byte position and the screen column
// apart because a tab is one byte but several columns. Rows past the last line stay blank.
void TEditor::draw() {
  uint8_t normal = mapColor(1), selected = mapColor(2);
  TextRange sel = buffer.selection();
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.moveChar(0, ' ', normal, size.x);
    std::size_t line = static_cast<std::size_t>(delta.y + y);
    if (line < buffer.lineCount()) {
      std::size_t pos = buffer.lineStart(line), end = buffer.lineEnd(line);
      std::size_t col = 0;
      const std::string& t = buffer.text();
      for (; pos < end; ++pos) {
        // A tab runs to the next stop: with stops every 8 columns, one at column 3 gives (3 / 8 +
        // 1) * 8 = 8 and fills columns 3 to 7.
        std::size_t next =
            t[pos] == '\t' ? (col / EditBuffer::kTabWidth + 1) * EditBuffer::kTabWidth : col + 1;
        uint8_t attr = pos >= sel.begin && pos < sel.end ? selected : normal;
        for (std::size_t c = col; c < next; ++c) {
          // Signed, so columns left of the view come out negative and are skipped. A tab can be
          // cut by the edge: one filling columns 3 to 7 with delta.x at 5 still paints view
          // columns 0 to 2.
          long x = static_cast<long>(c) - delta.x;
          if (x >= 0 && x < size.x) {
            b.putChar(static_cast<int>(x), t[pos] == '\t' ? ' ' : static_cast<uint8_t>(t[pos]));
            b.putAttribute(static_cast<int>(x), attr);
          }
        }
        col = next;
        if (static_cast<long>(col) - delta.x >= size.x) break;
      }
    }
    writeLine(0, y, size.x, 1, b);
  }
  TPoint c = cursorPoint();
  setCursor(c.x - delta.x, c.y - delta.y);
}

TPoint TEditor::cursorPoint() const {
  return {static_cast<int>(buffer.columnOf(buffer.cursor())),
          static_cast<int>(buffer.lineOf(buffer.cursor()))};
}

void TEditor::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState == sfActive) {
    if (hScrollBar) enable ? hScrollBar->show() : hScrollBar->hide();
    if (vScrollBar) enable ? vScrollBar->show() : vScrollBar->hide();
    if (indicator) enable ? indicator->show() : indicator->hide();
    // Also runs when the editor stops being active; every command in the list is then disabled.
    updateCommands();
  }
}

void TEditor::changeBounds(const TRect& bounds) {
  setBounds(bounds);
  // The bars' ranges and page steps depend on size, so they are recomputed after a resize. delta
  // is not moved to follow the cursor here.
  update();
}

void TEditor::updateCommands() {
  bool on = getState(sfActive);
  auto set = [](uint16_t cmd, bool enable) {
    if (enable)
      enableCommand(cmd);
    else
      disableCommand(cmd);
  };
  // The clipboard editor can't cut, copy or paste, since source and target would be the same
  // buffer; clearing its selection stays possible.
  bool own = !isClipboard();
  set(cmUndo, on && canUndo && buffer.canUndo());
  set(cmCut, on && own && buffer.hasSelection());
  set(cmCopy, on && own && buffer.hasSelection());
  set(cmClear, on && buffer.hasSelection());
  set(cmPaste, on && own && clipboard && clipboard->buffer.hasSelection());
  set(cmFind, on);
  set(cmReplace, on);
  set(cmSearchAgain, on);
}

void TEditor::update() {
  std::size_t lines = buffer.lineCount();
  // The top line stops where the last line reaches the bottom row: 100 lines in a view of 20 give
  // a maximum of 80. The page step of 19 keeps one line in common between pages.
  if (vScrollBar)
    vScrollBar->setParams(delta.y, 0, std::max(0, static_cast<int>(lines) - size.y),
                          std::max(1, size.y - 1), 1);
  // The extra column leaves room for the cursor after the last character of the widest line: width
  // 80 in a view of 78 gives a maximum of 3.
  if (hScrollBar)
    hScrollBar->setParams(delta.x, 0,
                          std::max(0, static_cast<int>(buffer.widestLine()) + 1 - size.x),
                          std::max(1, size.x / 2), 1);
  TPoint c = cursorPoint();
  // cursorPoint counts from 0 and the indicator from 1, so the start of the text shows as 1:1.
  if (indicator) indicator->setValue({c.x + 1, c.y + 1}, buffer.modified());
  // An inactive editor is updated too, for instance the clipboard during a copy, and must not set
  // the commands by its own selection.
  if (getState(sfActive)) updateCommands();
  drawView();
}

void TEditor::trackCursor(bool center) {
  TPoint c = cursorPoint();
  if (center) {
    delta.y = std::max(0, c.y - size.y / 2);
    delta.x = std::max(0, c.x - size.x / 2);
    // Prefers the left margin to exact centering: in a view of 78, column 60 would give delta.x
    // 21, but it is visible from 0 as well.
    if (c.x < size.x) delta.x = 0;
  } else {
    if (c.y < delta.y) delta.y = c.y;
    if (c.y >= delta.y + size.y) delta.y = c.y - size.y + 1;
    if (c.x < delta.x) delta.x = c.x;
    if (c.x >= delta.x + size.x) delta.x = c.x - size.x + 1;
  }
  update();
}

bool TEditor::cursorVisibleAt() {
  TPoint c = cursorPoint();
  return c.y >= delta.y && c.y < delta.y + size.y && c.x >= delta.x && c.x < delta.x + size.x;
}

void TEditor::setBufferText(std::string bytes) {
  buffer.setText(std::move(bytes));
  buffer.setUndoEnabled(canUndo);
  delta = {0, 0};
  update();
}

// The selection is replaced, the view follows the cursor, and the result is true in every case.
// canUndo is a plain public field, so its current value is handed to the buffer first.
bool TEditor::insertText(const char* text, size_t length, bool selectText) {
  buffer.setUndoEnabled(canUndo);
  buffer.insertText(std::string_view(text, length), selectText);
  trackCursor(false);
  return true;
}

bool TEditor::clipCopy() {
  if (!clipboard || clipboard == this || !buffer.hasSelection()) return false;
  std::string s = buffer.selectedText();
  // Selects the whole old clipboard text so that the insertion replaces it. The new text is left
  // selected because clipPaste takes only the clipboard's selection.
  clipboard->buffer.select(0, clipboard->buffer.size());
  clipboard->insertText(s.data(), s.size(), true);
  clipboard->trackCursor(false);
  // The clipboard now holds a selection, so Paste may have to be enabled in this editor.
  updateCommands();
  return true;
}

void TEditor::clipCut() {
  // Deletes only after a successful copy; without a clipboard, or in the clipboard itself, the
  // text stays.
  if (clipCopy()) deleteSelect();
}

void TEditor::clipPaste() {
  if (!clipboard || clipboard == this || !clipboard->buffer.hasSelection()) return;
  // Takes the selected part of the clipboard rather than all its text, so selecting a piece in the
  // clipboard's window limits what is pasted.
  std::string s = clipboard->buffer.selectedText();
  insertText(s.data(), s.size(), false);
}

void TEditor::deleteSelect() {
  buffer.deleteSelection();
  trackCursor(false);
}

void TEditor::undo() {
  if (canUndo && buffer.undo()) trackCursor(false);
}

void TEditor::find() {
  TFindDialogRec rec{};
  // Copies at most 79 characters; the zeroed record supplies the terminator.
  std::strncpy(rec.find, findStr.c_str(), sizeof rec.find - 1);
  rec.options = editorFlags & (efCaseSensitive | efWholeWordsOnly);
  if (editorDialog(edFind, &rec) == cmCancel) return;
  // strnlen stops at the field's end even if the dialog filled all 80 bytes without a terminator.
  findStr = std::string(rec.find, strnlen(rec.find, sizeof rec.find));
  // Only these two options survive a find; others kept from an earlier replace are dropped and
  // won't be preset in the next replace dialog.
  editorFlags = rec.options & (efCaseSensitive | efWholeWordsOnly);
  lastWasReplace_ = false;
  doSearchReplace();
}

void TEditor::replace() {
  TReplaceDialogRec rec{};
  std::strncpy(rec.find, findStr.c_str(), sizeof rec.find - 1);
  std::strncpy(rec.replace, replaceStr.c_str(), sizeof rec.replace - 1);
  rec.options = editorFlags;
  if (editorDialog(edReplace, &rec) == cmCancel) return;
  findStr = std::string(rec.find, strnlen(rec.find, sizeof rec.find));
  replaceStr = std::string(rec.replace, strnlen(rec.replace, sizeof rec.replace));
  editorFlags = rec.options;
  lastWasReplace_ = true;
  doSearchReplace();
}

// Runs or repeats the last operation. The kind is remembered per editor while the strings and
// options are shared, so an editor that has done no replace searches for text given in another
// one.
void TEditor::doSearchReplace() {
  if (findStr.empty()) return;
  bool found;
  if (!lastWasReplace_) {
    found = buffer.search(findStr, editorFlags);
    // Centers only when the match is off screen, so a visible one doesn't make the text jump.
    if (found) trackCursor(!cursorVisibleAt());
  } else {
    auto prompt = [this] {
      // Scrolls before cursor is read, because draw sets it from delta; the point would otherwise
      // belong to the old position.
      trackCursor(!cursorVisibleAt());
      TPoint p = makeGlobal({cursor.x, cursor.y});
      uint16_t a = editorDialog(edReplacePrompt, &p);
      return a == cmYes  ? ReplaceAnswer::Yes
             : a == cmNo ? ReplaceAnswer::No
                         : ReplaceAnswer::Cancel;
    };
    buffer.setUndoEnabled(canUndo);
    found = buffer.replaceFrom(findStr, replaceStr, editorFlags, prompt);
    trackCursor(false);
  }
  if (!found) editorDialog(edSearchFailed, nullptr);
}

// Places the cursor at the press, then stays in its own loop and extends the selection until
// mouseEvent returns false.
void TEditor::mouseSelect(TEvent& event) {
  auto posAt = [this](TPoint local) {
    // Points above or below the text land on the first or last line. The bounds rely on the buffer
    // having at least one line.
    int line = std::clamp(delta.y + local.y, 0, static_cast<int>(buffer.lineCount()) - 1);
    return buffer.posAtColumn(static_cast<std::size_t>(line),
                              static_cast<std::size_t>(std::max(0, delta.x + local.x)));
  };
  bool extend = (event.mouse.controlKeyState & (pc::kLeftShift | pc::kRightShift)) != 0;
  buffer.setCursor(posAt(makeLocal(event.mouse.where)), extend);
  update();
  while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint p = makeLocal(event.mouse.where);
    // Auto events come while a button is held without other mouse input, so scrolling goes on with
    // the pointer resting outside, one step per event.
    if (event.what == evMouseAuto) {  // dragging beyond the edges scrolls
      if (p.y < 0 && delta.y > 0) --delta.y;
      if (p.y >= size.y && delta.y + size.y < static_cast<int>(buffer.lineCount())) ++delta.y;
      if (p.x < 0 && delta.x > 0) --delta.x;
      if (p.x >= size.x) ++delta.x;
    }
    buffer.setCursor(posAt(p), true);
    update();
  }
}

void TEditor::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  bool shift = false;
  switch (event.what) {
    case evMouseDown:
      mouseSelect(event);
      break;
    case evKeyDown: {
      shift = (event.keyDown.controlKeyState & (pc::kLeftShift | pc::kRightShift)) != 0;
      std::size_t page = static_cast<std::size_t>(std::max(1, size.y - 1));
      auto go = [&](Motion m) {
        buffer.move(m, shift, page);
        if (m == Motion::PageUp || m == Motion::PageDown) {
          int d = static_cast<int>(page) * (m == Motion::PageUp ? -1 : 1);
          delta.y = std::clamp(delta.y + d, 0,
                               std::max(0, static_cast<int>(buffer.lineCount()) - size.y));
        }
      };
      uint8_t ch = event.keyDown.charCode;
      switch (event.keyDown.keyCode) {
        case kbLeft:
          go(Motion::Left);
          break;
        case kbRight:
          go(Motion::Right);
          break;
        case kbUp:
          go(Motion::Up);
          break;
        case kbDown:
          go(Motion::Down);
          break;
        case kbHome:
          go(Motion::LineStart);
          break;
        case kbEnd:
          go(Motion::LineEnd);
          break;
        case kbPgUp:
          go(Motion::PageUp);
          break;
        case kbPgDn:
          go(Motion::PageDown);
          break;
        case kbCtrlLeft:
          go(Motion::WordLeft);
          break;
        case kbCtrlRight:
          go(Motion::WordRight);
          break;
        case kbCtrlHome:
        case kbCtrlPgUp:
          go(Motion::TextStart);
          break;
        case kbCtrlEnd:
        case kbCtrlPgDn:
          go(Motion::TextEnd);
          break;
        case kbIns:
          overwrite = !overwrite;
          if (overwrite)
            blockCursor();
          else
            normalCursor();
          break;
        case kbDel:
          buffer.deleteChar();
          break;
        case kbBack:
          buffer.backspace();
          break;
        case kbEnter:
          buffer.newLine();
          break;
        case kbTab:
          buffer.typeChar('\t', overwrite);
          break;
        case 0x1519:  // Ctrl-Y
          buffer.deleteLine();
          break;
        default:
          // Printable codes below 0x80 need a scan code, while the branch below takes characters
          // from 0x80 up without one. Gray keys reporting 0xE0 arrive with the character zeroed by
          // getKeyEvent and are not typed as a letter.
          if (ch >= 0x20 && ch != 0x7F && (event.keyDown.keyCode >> 8) != 0) {
            buffer.typeChar(ch, overwrite);
          } else if (ch >= 0x80) {
            buffer.typeChar(ch, overwrite);
          } else {
            // Returns without clearing the event, so keys not used here remain available to other
            // views.
            return;
          }
      }
      trackCursor(false);
      clearEvent(event);
      break;
    }
    case evCommand:
      switch (event.message.command) {
        case cmCut:
          clipCut();
          break;
        case cmCopy:
          clipCopy();
          break;
        case cmPaste:
          clipPaste();
          break;
        case cmUndo:
          undo();
          break;
        case cmClear:
          deleteSelect();
          break;
        case cmFind:
          find();
          break;
        case cmReplace:
          replace();
          break;
        case cmSearchAgain:
          // With nothing to repeat yet, the command opens the find dialog instead.
          if (findStr.empty())
            find();
          else
            doSearchReplace();
          break;
        default:
          return;
      }
      clearEvent(event);
      break;
    case evBroadcast:
      if (event.message.command == cmScrollBarChanged &&
          (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar)) {
        TPoint d{hScrollBar ? hScrollBar->value : delta.x,
                 vScrollBar ? vScrollBar->value : delta.y};
        // Values equal to delta, such as those update has just given the bars, need no redraw.
        // Scrolling leaves the buffer's cursor alone, so it can be out of view until the next key
        // calls trackCursor.
        if (!(d == delta)) {
          delta = d;
          drawView();
        }
      }
      break;
  }
}

bool TEditor::valid(uint16_t) { return true; }

}  // namespace fw
