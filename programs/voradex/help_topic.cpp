// Wrapping and walking the lines of a help topic (see help_topic.h).
#include "help_topic.h"

#include <algorithm>

namespace voradex {
namespace {

// Breaks a topic's paragraphs into display lines and finds text and references in them. LineLength
// alone decides where a line ends, and LineCount, LineText and RefPosition all walk the paragraphs
// with it, so their line numbers agree at one width. SetWrapWidth changes the breaks and therefore
// drops the remembered line.
constexpr size_t kScanLimit = 256;

bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

}  // namespace

THelpTopic::THelpTopic(std::vector<Paragraph> paragraphs, std::vector<CrossRef> refs)
    : paragraphs_(std::move(paragraphs)), refs_(std::move(refs)) {}

THelpTopic THelpTopic::NotAvailable() {
  return THelpTopic({{"\r No help available in this context.", false}}, {});
}

void THelpTopic::SetWrapWidth(int width) {
  width_ = std::max(width, 1);
  cached_line_ = 0;
}

// Gives at least 1 for a `pos` inside the text, which the walking loops need to end. At width 8,
// "alpha beta" is cut by going back from index 8 to the blank at 5, so the line has 6 characters.
// A blank just past the width still belongs to the line, making it width + 1; a word with no blank
// is cut at the width.
size_t THelpTopic::LineLength(const Paragraph& p, size_t pos) const {
  const std::string& t = p.Text;
  size_t end = std::min(t.size(), pos + kScanLimit);
  size_t cr = t.find('\r', pos);
  size_t length = (cr != std::string::npos && cr < end) ? cr - pos + 1 : end - pos;
  size_t w = static_cast<size_t>(width_);
  if (!p.Wrap || length < w) return length;
  // Back from the character after the width to a blank; the line ends after it.
  size_t b = pos + w;
  if (b >= t.size()) return t.size() - pos;
  while (b > pos && !IsBlank(t[b])) --b;
  return b > pos ? b - pos + 1 : w;
}

int THelpTopic::LineCount() const {
  int lines = 0;
  for (const auto& p : paragraphs_)
    for (size_t pos = 0; pos < p.Text.size(); pos += LineLength(p, pos)) ++lines;
  return lines;
}

std::string THelpTopic::LineText(int line) const {
  if (line < 1) return {};
  int n = 1;
  size_t para = 0, pos = 0;
  // The walk resumes from the remembered line when the wanted one is the same or later; an earlier
  // one starts again from the top.
  if (cached_line_ >= 1 && line >= cached_line_) {
    n = cached_line_;
    para = cached_paragraph_;
    pos = cached_offset_;
  }
  for (; para < paragraphs_.size(); ++para, pos = 0) {
    const auto& p = paragraphs_[para];
    for (; pos < p.Text.size(); ++n) {
      size_t len = LineLength(p, pos);
      if (n == line) {
        cached_line_ = n;
        cached_paragraph_ = para;
        cached_offset_ = pos;
        std::string text = p.Text.substr(pos, len);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return text;
      }
      pos += len;
    }
  }
  return {};
}

std::optional<THelpTopic::RefPos> THelpTopic::RefPosition(int i) const {
  if (i < 1 || i > RefCount()) return std::nullopt;
  const CrossRef& ref = refs_[i - 1];
  long start = 0;  // characters before the current line
  int line = 0;
  for (const auto& p : paragraphs_) {
    for (size_t pos = 0; pos < p.Text.size();) {
      size_t len = LineLength(p, pos);
      ++line;
      // Offsets include CRs and blanks at line ends. With lines of 7 and 1 characters before it,
      // offset 13 lies in the third line at column 13 - 8 - 1 = 4. An offset of 0 or less matches
      // no line.
      if (ref.Offset > start && ref.Offset <= start + static_cast<long>(len))
        return RefPos{line, static_cast<int>(ref.Offset - start - 1), ref.Length, ref.Target};
      start += static_cast<long>(len);
      pos += len;
    }
  }
  return std::nullopt;
}

}  // namespace voradex
