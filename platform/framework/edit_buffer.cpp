// The editor's text engine: bytes, lines, cursor, undo steps and searching.
#include "framework/edit_buffer.h"

#include <algorithm>

#include "framework/text_case.h"

namespace fw {

// Holds a text as raw bytes with a table of line starts, and routes editing through one path. The
// editing calls pick a range and pass it to edit, which records the undo data, changes the bytes
// through apply and puts the cursor behind the new text. Each change rebuilds the line table, so
// positions and lines agree again before the next query. Version numbers tell whether the text is
// modified, while a separate change count marks cached widths as stale. Searching only reads the
// text; replacing selects each match and edits it within one undo step.
EditBuffer::EditBuffer() { rebuildLines(); }

void EditBuffer::setText(std::string bytes) {
  text_ = std::move(bytes);
  eol_ = "\r\n";
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      eol_ = "\n";
      break;
    }
    if (text_[i] == '\r') {
      eol_ = i + 1 < text_.size() && text_[i + 1] == '\n' ? "\r\n" : "\r";
      break;
    }
  }
  rebuildLines();
  cursor_ = anchor_ = 0;
  goalValid_ = false;
  undo_.clear();
  grouping_ = false;
  lastRun_ = Run::None;
  // Both versions get the same fresh number, which makes the text unmodified; numbers are not
  // reused, so a later edit cannot match it by chance.
  version_ = savedVersion_ = nextVersion_++;
  ++changes_;
}

void EditBuffer::rebuildLines() {
  starts_.assign(1, 0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    char c = text_[i];
    if (c == '\r') {
      if (i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
      starts_.push_back(i + 1);
    } else if (c == '\n') {
      starts_.push_back(i + 1);
    }
  }
}

std::size_t EditBuffer::lineEnd(std::size_t line) const {
  if (line + 1 >= starts_.size()) return text_.size();
  std::size_t e = starts_[line + 1];
  if (e >= 2 && text_[e - 2] == '\r' && text_[e - 1] == '\n') return e - 2;
  return e - 1;
}

std::size_t EditBuffer::lineOf(std::size_t pos) const {
  return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), pos) -
                                  starts_.begin()) -
         1;
}

std::string_view EditBuffer::lineText(std::size_t line) const {
  return std::string_view(text_).substr(starts_[line], lineEnd(line) - starts_[line]);
}

static std::size_t advance(std::size_t col, char c) {
  // A tab moves to the next multiple of 8, from column 3 to 8 and from 8 to 16.
  return c == '\t' ? (col / EditBuffer::kTabWidth + 1) * EditBuffer::kTabWidth : col + 1;
}

std::size_t EditBuffer::columnOf(std::size_t pos) const {
  std::size_t col = 0;
  for (std::size_t i = starts_[lineOf(pos)]; i < pos; ++i) col = advance(col, text_[i]);
  return col;
}

std::size_t EditBuffer::posAtColumn(std::size_t line, std::size_t column) const {
  std::size_t i = starts_[line], end = lineEnd(line), col = 0;
  while (i < end) {
    std::size_t next = advance(col, text_[i]);
    // A column inside a tab gives the position of the tab itself, and one beyond the line gives
    // the line's end.
    if (next > column) break;
    col = next;
    ++i;
  }
  return i;
}

std::size_t EditBuffer::widestLine() const {
  // Measuring reads the whole text, so the result is kept until the change count moves on.
  if (widestAt_ != changes_) {
    widest_ = 0;
    for (std::size_t l = 0; l < starts_.size(); ++l) {
      std::size_t col = 0;
      for (char c : lineText(l)) col = advance(col, c);
      widest_ = std::max(widest_, col);
    }
    widestAt_ = changes_;
  }
  return widest_;
}

TextRange EditBuffer::selection() const {
  return {std::min(cursor_, anchor_), std::max(cursor_, anchor_)};
}

std::string EditBuffer::selectedText() const {
  TextRange r = selection();
  return text_.substr(r.begin, r.end - r.begin);
}

std::size_t EditBuffer::snap(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  // A position between CR and LF moves back before the CR, so the cursor cannot split the pair.
  if (pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n') --pos;
  return pos;
}

std::size_t EditBuffer::prevChar(std::size_t pos) const {
  if (pos == 0) return 0;
  if (pos >= 2 && text_[pos - 1] == '\n' && text_[pos - 2] == '\r') return pos - 2;
  return pos - 1;
}

std::size_t EditBuffer::nextChar(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  // A break is stepped over whole, two bytes for CR LF; any other character has break length 0 and
  // counts as 1.
  return pos + breakLength(pos) + (breakLength(pos) == 0 ? 1 : 0);
}

std::size_t EditBuffer::breakLength(std::size_t pos) const {
  if (pos >= text_.size()) return 0;
  if (text_[pos] == '\r') return pos + 1 < text_.size() && text_[pos + 1] == '\n' ? 2 : 1;
  return text_[pos] == '\n' ? 1 : 0;
}

void EditBuffer::setCursor(std::size_t pos, bool extend) {
  cursor_ = snap(pos);
  if (!extend) anchor_ = cursor_;
  goalValid_ = false;
  lastRun_ = Run::None;
}

void EditBuffer::select(std::size_t anchor, std::size_t cursor) {
  anchor_ = snap(anchor);
  cursor_ = snap(cursor);
  goalValid_ = false;
  lastRun_ = Run::None;
}

void EditBuffer::move(Motion m, bool extend, std::size_t pageLines) {
  std::size_t pos = cursor_;
  std::size_t line = lineOf(pos);
  bool vertical =
      m == Motion::Up || m == Motion::Down || m == Motion::PageUp || m == Motion::PageDown;
  switch (m) {
    case Motion::Left:
      pos = prevChar(pos);
      break;
    case Motion::Right:
      pos = nextChar(pos);
      break;
    case Motion::WordLeft:
      while (pos > 0 && !isWordChar(static_cast<unsigned char>(text_[pos - 1]))) --pos;
      while (pos > 0 && isWordChar(static_cast<unsigned char>(text_[pos - 1]))) --pos;
      break;
    case Motion::WordRight:
      while (pos < text_.size() && isWordChar(static_cast<unsigned char>(text_[pos]))) ++pos;
      while (pos < text_.size() && !isWordChar(static_cast<unsigned char>(text_[pos]))) ++pos;
      break;
    case Motion::LineStart:
      pos = starts_[line];
      break;
    case Motion::LineEnd:
      pos = lineEnd(line);
      break;
    case Motion::TextStart:
      pos = 0;
      break;
    case Motion::TextEnd:
      pos = text_.size();
      break;
    case Motion::Up:
    case Motion::Down:
    case Motion::PageUp:
    case Motion::PageDown: {
      // The goal column is taken only at the first of several vertical moves. Going down from
      // column 20 through a line of 5 characters therefore returns to column 20 on the next long
      // line.
      if (!goalValid_) goalColumn_ = columnOf(cursor_);
      std::size_t n =
          m == Motion::Up || m == Motion::Down ? 1 : std::max<std::size_t>(pageLines, 1);
      if (m == Motion::Up || m == Motion::PageUp)
        line = line > n ? line - n : 0;
      else
        line = std::min(line + n, starts_.size() - 1);
      pos = posAtColumn(line, goalColumn_);
      break;
    }
  }
  std::size_t goal = goalColumn_;
  setCursor(pos, extend);
  if (vertical) {
    // setCursor has just dropped the goal, so a vertical move must set it again afterwards.
    goalColumn_ = goal;
    goalValid_ = true;
  }
}

void EditBuffer::apply(std::size_t begin, std::size_t end, std::string_view s) {
  text_.replace(begin, end - begin, s);
  rebuildLines();
  ++changes_;
}

void EditBuffer::edit(std::size_t begin, std::size_t end, std::string_view s, Run run) {
  // An empty edit, such as backspace at the start of the text, leaves no undo step and does not
  // count as a change.
  if (begin == end && s.empty()) return;
  if (undoEnabled_) {
    // Changes join the last step within a replace call, or when they continue the same run. Moving
    // the cursor resets lastRun_, so typing after that starts a new step.
    bool merge = grouping_ ||
                 (run != Run::None && lastRun_ == run && !undo_.empty() && undo_.back().run == run);
    if (!merge) {
      // The step keeps cursor, anchor and version from before its first change; merged changes
      // leave them alone.
      undo_.push_back({{}, cursor_, anchor_, version_, run});
      if (undo_.size() > kUndoDepth) undo_.pop_front();
    }
    // The removed text must be copied before apply overwrites it.
    undo_.back().changes.push_back({begin, text_.substr(begin, end - begin), std::string(s)});
  }
  version_ = nextVersion_++;
  apply(begin, end, s);
  cursor_ = anchor_ = begin + s.size();
  goalValid_ = false;
  lastRun_ = run;
}

void EditBuffer::insert(std::string_view s) {
  TextRange r = selection();
  edit(r.begin, r.end, s, Run::None);
}

void EditBuffer::insertText(std::string_view s, bool selectText) {
  TextRange r = selection();
  edit(r.begin, r.end, s, Run::None);
  if (selectText) anchor_ = r.begin;
}

void EditBuffer::typeChar(unsigned char c, bool overwrite) {
  std::string s(1, static_cast<char>(c));
  TextRange r = selection();
  // A selection is replaced as a whole even in overwrite mode. At a line break or at the end of
  // the text the character is inserted instead.
  if (r.begin == r.end && overwrite && r.begin < text_.size() && breakLength(r.begin) == 0)
    r.end = r.begin + 1;
  edit(r.begin, r.end, s, Run::Typing);
}

void EditBuffer::newLine() {
  TextRange r = selection();
  // A line break counts as typing, so undo takes back several typed lines in one step.
  edit(r.begin, r.end, eol_, Run::Typing);
}

void EditBuffer::backspace() {
  if (hasSelection()) return deleteSelection();
  edit(prevChar(cursor_), cursor_, {}, Run::Deleting);
}

void EditBuffer::deleteChar() {
  if (hasSelection()) return deleteSelection();
  edit(cursor_, nextChar(cursor_), {}, Run::Deleting);
}

void EditBuffer::deleteLine() {
  std::size_t line = lineOf(cursor_);
  std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] : text_.size();
  // The range includes the line's break, so the next line moves up; the last line has none, and
  // the break before it stays.
  edit(starts_[line], end, {}, Run::None);
}

void EditBuffer::deleteSelection() {
  TextRange r = selection();
  edit(r.begin, r.end, {}, Run::None);
}

void EditBuffer::replace(TextRange r, std::string_view s) {
  lastRun_ = Run::None;
  edit(std::min(r.begin, text_.size()), std::min(r.end, text_.size()), s, Run::None);
}

bool EditBuffer::undo() {
  if (!canUndo()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // Each position refers to the text as it was when that change was made, so the changes are
  // reversed from last to first.
  for (auto c = step.changes.rbegin(); c != step.changes.rend(); ++c)
    text_.replace(c->pos, c->inserted.size(), c->removed);
  rebuildLines();
  ++changes_;
  cursor_ = step.cursor;
  anchor_ = step.anchor;
  // The old version returns with the old text, so undoing back to the saved state makes it
  // unmodified again.
  version_ = step.versionBefore;
  goalValid_ = false;
  lastRun_ = Run::None;
  return true;
}

void EditBuffer::setUndoEnabled(bool on) {
  undoEnabled_ = on;
  // Steps recorded earlier would not fit a text that is then edited without recording.
  if (!on) undo_.clear();
}

bool EditBuffer::find(std::string_view pattern, uint16_t options, std::size_t from,
                      TextRange& found) const {
  std::size_t n = pattern.size();
  if (n == 0 || n > text_.size()) return false;
  bool exact = options & efCaseSensitive;
  auto same = [exact](char a, char b) {
    return exact
               ? a == b
               : foldCase(static_cast<unsigned char>(a)) == foldCase(static_cast<unsigned char>(b));
  };
  auto word = [this](std::size_t i) { return isWordChar(static_cast<unsigned char>(text_[i])); };
  auto it = text_.begin() + static_cast<std::ptrdiff_t>(std::min(from, text_.size()));
  while (true) {
    it = std::search(it, text_.end(), pattern.begin(), pattern.end(), same);
    if (it == text_.end()) return false;
    std::size_t at = static_cast<std::size_t>(it - text_.begin());
    // For whole words, the characters next to the match must not be word characters; the start and
    // end of the text count as boundaries.
    if (!(options & efWholeWordsOnly) ||
        ((at == 0 || !word(at - 1)) && (at + n == text_.size() || !word(at + n)))) {
      found = {at, at + n};
      return true;
    }
    // The search resumes one byte further, not behind the rejected match, so an overlapping match
    // is still found.
    ++it;
  }
}

bool EditBuffer::search(std::string_view pattern, uint16_t options) {
  TextRange found;
  if (!find(pattern, options, hasSelection() ? selection().end : cursor_, found)) return false;
  select(found.begin, found.end);
  return true;
}

bool EditBuffer::replaceFrom(std::string_view pattern, std::string_view replacement,
                             uint16_t options, const std::function<ReplaceAnswer()>& prompt,
                             std::size_t* replaced) {
  // A selection that is itself a match (found just before) is replaced first.
  std::size_t pos = cursor_;
  TextRange sel = selection(), m;
  // The selection counts as a match only if searching from its start finds exactly the same range;
  // otherwise the replacing starts at the cursor.
  if (hasSelection() && find(pattern, options, sel.begin, m) && m == sel) pos = sel.begin;
  bool any = false;
  std::size_t count = 0;
  if (undoEnabled_) {
    // An empty step is opened first, and grouping_ makes edit add every replacement to it.
    undo_.push_back({{}, cursor_, anchor_, version_, Run::None});
    if (undo_.size() > kUndoDepth) undo_.pop_front();
    grouping_ = true;
  }
  while (find(pattern, options, pos, m)) {
    any = true;
    select(m.begin, m.end);
    ReplaceAnswer a = (options & efPromptOnReplace) && prompt ? prompt() : ReplaceAnswer::Yes;
    if (a == ReplaceAnswer::Cancel) break;
    if (a == ReplaceAnswer::Yes) {
      edit(m.begin, m.end, replacement, Run::None);
      // Continuing behind the replacement keeps its own text from being matched again; replacing
      // "a" by "aa" would otherwise never end.
      pos = m.begin + replacement.size();
      ++count;
    } else {
      setCursor(m.end);
      pos = m.end;
    }
    if (!(options & efReplaceAll)) break;
  }
  if (grouping_) {
    grouping_ = false;
    // When nothing was replaced, the empty step is removed, so undo does not spend a call on it.
    if (undo_.back().changes.empty()) undo_.pop_back();
  }
  lastRun_ = Run::None;
  if (replaced) *replaced = count;
  return any;
}

}  // namespace fw
