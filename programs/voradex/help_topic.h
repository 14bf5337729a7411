// A topic of the help file: its paragraphs (each wrapped to the view's width
// or kept in its stored lines) and its cross-references, read line by line
// at the current wrap width.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voradex {

class THelpTopic {
 public:
  struct Paragraph {
    std::string Text;  // CP866; CR ends a line inside the paragraph
    bool Wrap = false;
  };
  struct CrossRef {
    uint16_t Target = 0;  // context of the topic it leads to
    int16_t Offset = 0;   // first character, from 1 over the paragraphs' texts
    uint8_t Length = 0;
  };
  struct RefPos {
    int Line = 0;    // from 1, as `LineText` counts
    int Column = 0;  // from 0
    int Length = 0;
    uint16_t Target = 0;
  };

  THelpTopic() = default;
  THelpTopic(std::vector<Paragraph> paragraphs, std::vector<CrossRef> refs);
  // One unwrapped paragraph: CR, then " No help available in this context.".
  static THelpTopic NotAvailable();

  void SetWrapWidth(int width);
  int WrapWidth() const { return width_; }
  int LineCount() const;
  std::string LineText(int line) const;  // from 1; empty past the end
  int RefCount() const { return static_cast<int>(refs_.size()); }
  // Reference i from 1; nothing when there is no such reference or its
  // offset lies outside the text.
  std::optional<RefPos> RefPosition(int i) const;

  const std::vector<Paragraph>& Paragraphs() const { return paragraphs_; }
  const std::vector<CrossRef>& CrossRefs() const { return refs_; }

 private:
  // Length of the wrapped line at `pos` of paragraph `p`, its CR included.
  size_t LineLength(const Paragraph& p, size_t pos) const;

  std::vector<Paragraph> paragraphs_;
  std::vector<CrossRef> refs_;
  int width_ = 78;
  // The last line read, so that reading lines in order does not restart.
  mutable int cached_line_ = 0;
  mutable size_t cached_paragraph_ = 0, cached_offset_ = 0;
};

}  // namespace voradex
