// The text engine of the editor: the bytes of one text with its line starts,
// the cursor and selection, editing with undo, and find/replace. It knows no
// screen; the editor view draws from it and turns keys into its calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Option bits of the find and replace records.
enum : uint16_t {
  efCaseSensitive = 0x0001,
  efWholeWordsOnly = 0x0002,
  efPromptOnReplace = 0x0004,
  efReplaceAll = 0x0008,
};

// Answer to the replace prompt.
enum class ReplaceAnswer { Yes, No, Cancel };

struct TextRange {
  std::size_t begin = 0, end = 0;
  bool operator==(const TextRange&) const = default;
};

enum class Motion {
  Left,
  Right,
  WordLeft,
  WordRight,
  Up,
  Down,
  PageUp,
  PageDown,
  LineStart,
  LineEnd,
  TextStart,
  TextEnd,
};

class EditBuffer {
 public:
  // Undo keeps this many steps; a run of typing or of deletions is one step.
  static constexpr std::size_t kUndoDepth = 100;
  static constexpr int kTabWidth = 8;

  EditBuffer();

  // Replaces the whole text (a file just read): the cursor goes to the start,
  // undo is emptied, the text counts as unmodified, and the line end new
  // lines get is the first one found in it (CR LF when it has none).
  void setText(std::string bytes);
  const std::string& text() const { return text_; }
  std::size_t size() const { return text_.size(); }
  std::string_view lineEnding() const { return eol_; }

  // Lines: a line ends at CR LF, LF or a lone CR; there is always one line.
  std::size_t lineCount() const { return starts_.size(); }
  std::size_t lineStart(std::size_t line) const { return starts_[line]; }
  // The position of the line's break (or the end of the text).
  std::size_t lineEnd(std::size_t line) const;
  std::size_t lineOf(std::size_t pos) const;
  std::string_view lineText(std::size_t line) const;
  // Screen columns with tabs expanded to stops of kTabWidth.
  std::size_t columnOf(std::size_t pos) const;
  std::size_t posAtColumn(std::size_t line, std::size_t column) const;
  std::size_t widestLine() const;

  // Cursor and selection: the selection runs from the anchor to the cursor.
  std::size_t cursor() const { return cursor_; }
  std::size_t anchor() const { return anchor_; }
  bool hasSelection() const { return cursor_ != anchor_; }
  TextRange selection() const;
  std::string selectedText() const;
  // Moves the cursor (never into a CR LF); `extend` keeps the anchor.
  void setCursor(std::size_t pos, bool extend = false);
  void select(std::size_t anchor, std::size_t cursor);
  // A cursor motion; pages are `pageLines` lines.
  void move(Motion m, bool extend = false, std::size_t pageLines = 1);

  // Editing. Every call that changes the text replaces the selection.
  void insert(std::string_view s);
  // Inserts and, with `selectText`, selects what was inserted.
  void insertText(std::string_view s, bool selectText);
  // A typed character; in overwrite mode it replaces the one under the
  // cursor, except a line break.
  void typeChar(unsigned char c, bool overwrite);
  void newLine();
  void backspace();
  void deleteChar();
  void deleteLine();
  void deleteSelection();
  // Replaces [begin, end) as one step of its own.
  void replace(TextRange r, std::string_view s);

  // Undo: the last step comes back with its cursor and selection.
  bool canUndo() const { return undoEnabled_ && !undo_.empty(); }
  bool undo();
  void setUndoEnabled(bool on);
  std::size_t undoSteps() const { return undo_.size(); }

  // Modified since the last setText or markSaved (undoing back to that
  // state counts as unmodified).
  bool modified() const { return version_ != savedVersion_; }
  void markSaved() { savedVersion_ = version_; }
  // Counts every change; views compare it to know when to redraw.
  uint64_t changeCount() const { return changes_; }

  // Find forward from `from`; an empty pattern finds nothing.
  bool find(std::string_view pattern, uint16_t options, std::size_t from, TextRange& found) const;
  // Find from the cursor (past a selection) and select the match.
  bool search(std::string_view pattern, uint16_t options);
  // Replace from the cursor: without efReplaceAll once, with it up to the
  // end of the text; efPromptOnReplace asks `prompt` with each match
  // selected. Replacements of one call undo as one step. Returns whether a
  // match was found at all; `replaced` counts the replacements.
  bool replaceFrom(std::string_view pattern, std::string_view replacement, uint16_t options,
                   const std::function<ReplaceAnswer()>& prompt, std::size_t* replaced = nullptr);

 private:
  enum class Run { None, Typing, Deleting };
  struct Change {
    std::size_t pos;
    std::string removed, inserted;
  };
  struct Step {
    std::vector<Change> changes;
    std::size_t cursor, anchor;  // before the step
    uint64_t versionBefore;
    Run run;
  };

  void edit(std::size_t begin, std::size_t end, std::string_view s, Run run);
  void apply(std::size_t begin, std::size_t end, std::string_view s);
  void rebuildLines();
  std::size_t snap(std::size_t pos) const;
  std::size_t prevChar(std::size_t pos) const;
  std::size_t nextChar(std::size_t pos) const;
  std::size_t breakLength(std::size_t pos) const;

  std::string text_;
  std::vector<std::size_t> starts_;
  std::string eol_ = "\r\n";
  std::size_t cursor_ = 0, anchor_ = 0;
  std::size_t goalColumn_ = 0;
  bool goalValid_ = false;

  std::deque<Step> undo_;
  bool undoEnabled_ = true;
  bool grouping_ = false;
  Run lastRun_ = Run::None;
  uint64_t version_ = 0, savedVersion_ = 0, nextVersion_ = 1;
  uint64_t changes_ = 0;
  mutable uint64_t widestAt_ = ~uint64_t{0};
  mutable std::size_t widest_ = 0;
};

}  // namespace fw
