// The help compiler (see help_compiler.h).
#include "help_compiler.h"

#include <algorithm>
#include <map>
#include <optional>

#include "help_book.h"
#include "pc/cp866.h"

namespace voradex {
namespace {

// Compiles the help source in two stages: Run reads it line by line into topics, then checks
// contexts and references across all of them, and Write lays out the bytes if no error was
// recorded. Text collects in one open paragraph, which EndParagraph moves into the last topic.
// Errors do not stop the reading, so one run reports as many as it can. Reference offsets are
// fixed while text is added, so the topic's length must be kept exact at every paragraph end.
struct Topic {
  uint16_t context = 0;
  int line = 0;
  std::vector<THelpTopic::Paragraph> paragraphs;
  std::vector<THelpTopic::CrossRef> refs;
  // Runs parallel to refs: entry i is the source line of reference i, kept because targets can be
  // checked only after the whole source is read.
  std::vector<int> ref_lines;
  size_t length = 0;  // bytes of the finished paragraphs
};

// Writes the low `size` bytes of v, lowest first, as Reader::Uint in help_book.cpp takes them:
// 10000 in 2 bytes becomes 0x10 0x27.
void PutUint(std::string& out, uint32_t v, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

class Compiler {
 public:
  HelpCompileResult Run(std::string_view source);

 private:
  void Error(const std::string& what) {
    errors_.push_back("line " + std::to_string(line_) + ": " + what);
  }
  std::optional<std::string> ToCp866(std::string_view utf8);
  void StartParagraph(bool wrap);
  void EndParagraph();
  void AddText(std::string_view utf8);  // with its references
  std::string Write();

  std::vector<Topic> topics_;
  // The paragraph being filled. Its text is not yet counted in the topic's length.
  std::optional<THelpTopic::Paragraph> open_;
  std::vector<std::string> errors_;
  // The line that Error reports. The checks after reading set it back to the line of the topic or
  // reference at fault.
  int line_ = 0;
};

// Gives the whole text or nothing. Each character becomes one byte, so sizes and offsets taken
// from the result count characters on screen.
std::optional<std::string> Compiler::ToCp866(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t u = pc::cp866::decode_utf8(utf8, i);
    // The two special characters are mapped before the code page is asked, so their bytes do not
    // depend on its table.
    int c = u == U'≈' ? 0xF7 : u == U'²' ? 0xFD : pc::cp866::from_unicode(u);
    if (c < 0 || u == U'\uFFFD') {
      Error("a character that code page 866 does not hold");
      return std::nullopt;
    }
    out += static_cast<char>(c);
  }
  return out;
}

// Consecutive lines of the same kind stay in one paragraph; a change of kind closes the open one.
// Needs a topic in topics_.
void Compiler::StartParagraph(bool wrap) {
  if (open_ && open_->Wrap == wrap) return;
  EndParagraph();
  Topic& t = topics_.back();
  // Paragraphs after the first are set off by an empty line.
  if (!t.paragraphs.empty() && t.paragraphs.back().Text != "\r") {
    t.paragraphs.push_back({"\r", false});
    t.length += 1;
  }
  open_ = THelpTopic::Paragraph{"", wrap};
}

void Compiler::EndParagraph() {
  if (!open_) return;
  Topic& t = topics_.back();
  // Run adds a blank after each source line to join it to the next; the last one gives way to the
  // CR that ends the paragraph.
  if (open_->Wrap && !open_->Text.empty() && open_->Text.back() == ' ') open_->Text.pop_back();
  if (open_->Wrap) open_->Text += '\r';
  t.length += open_->Text.size();
  t.paragraphs.push_back(std::move(*open_));
  open_.reset();
}

// Alternates between plain text up to the next "{" and the reference that starts there. Needs an
// open paragraph. A malformed reference drops the rest of the line.
void Compiler::AddText(std::string_view utf8) {
  Topic& t = topics_.back();
  std::string& text = open_->Text;
  for (size_t i = 0; i < utf8.size();) {
    size_t open = utf8.find('{', i);
    if (open == std::string_view::npos) open = utf8.size();
    if (auto plain = ToCp866(utf8.substr(i, open - i))) text += *plain;
    if (open == utf8.size()) break;
    size_t bar = utf8.find('|', open), close = utf8.find('}', open);
    if (bar == std::string_view::npos || close == std::string_view::npos || bar > close) {
      Error("a reference is written {text|context}");
      return;
    }
    auto label = ToCp866(utf8.substr(open + 1, bar - open - 1));
    std::string number(utf8.substr(bar + 1, close - bar - 1));
    // Only digits reach stol, and at most six of them, so it cannot throw; 1234567 is read as
    // 123456, which the range check still refuses.
    long target = number.empty() || number.find_first_not_of("0123456789") != std::string::npos
                      ? -1
                      : std::stol(number.substr(0, 6));
    if (!label || label->empty() || label->size() > 255 || target < 1 || target > 65535) {
      Error("a reference needs a text of 1 to 255 characters and a context 1..65535");
      return;
    }
    // Offsets count from 1 over the finished paragraphs and the open text. After "@1 Intro" the
    // title takes 7 bytes and the separator 1; in "See {Model|2}" the label then starts at 8 + 4 +
    // 1 = 13.
    size_t offset = t.length + text.size() + 1;
    if (offset > 32767) Error("the topic is too long for its references");
    t.refs.push_back({static_cast<uint16_t>(target), static_cast<int16_t>(offset),
                      static_cast<uint8_t>(label->size())});
    t.ref_lines.push_back(line_);
    text += *label;
    i = close + 1;
  }
}

HelpCompileResult Compiler::Run(std::string_view source) {
  while (!source.empty()) {
    ++line_;
    size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line[0] == ';') continue;
    if (!line.empty() && line[0] == '@') {
      // The last paragraph must be closed before the new topic is pushed, since EndParagraph
      // writes into topics_.back().
      if (!topics_.empty()) EndParagraph();
      size_t blank = line.find(' ');
      std::string number(line.substr(1, blank == std::string_view::npos ? line.npos : blank - 1));
      long context = number.empty() || number.find_first_not_of("0123456789") != std::string::npos
                         ? -1
                         : std::stol(number.substr(0, 6));
      if (context < 1 || context > 65535) Error("a topic needs a context 1..65535");
      // A topic with a bad context is still added, so that the lines after it have a place to go
      // and are checked too.
      topics_.push_back({static_cast<uint16_t>(std::max(context, 0L)), line_, {}, {}, {}, 0});
      if (blank != std::string_view::npos) {
        // The title is an unwrapped paragraph of its own, with a leading blank, closed at once so
        // that "|" lines below do not join it.
        StartParagraph(false);
        AddText(" ");
        AddText(line.substr(blank + 1));
        open_->Text += '\r';
        EndParagraph();
      }
      continue;
    }
    if (topics_.empty()) {
      if (!line.empty()) Error("text before the first topic");
      continue;
    }
    if (line.empty()) {
      // Ends wrapped text only. Between "|" lines an empty line is dropped and the paragraph goes
      // on; a lone "|" is what stores an empty line.
      if (open_ && open_->Wrap) EndParagraph();
      continue;
    }
    if (line[0] == '|') {
      StartParagraph(false);
      AddText(line.substr(1));
      open_->Text += '\r';
    } else {
      StartParagraph(true);
      AddText(line);
      open_->Text += ' ';
    }
  }
  if (!topics_.empty()) EndParagraph();
  HelpCompileResult result;
  // Filled for all topics before any reference is checked, because a reference may lead to a topic
  // further down the source.
  std::map<uint16_t, int> seen;
  for (const auto& t : topics_) {
    line_ = t.line;
    if (!seen.emplace(t.context, t.line).second) Error("a second topic of this context");
  }
  if (!seen.count(1)) errors_.push_back("no topic 1, the one the viewer opens");
  for (const auto& t : topics_) {
    for (size_t i = 0; i < t.refs.size(); ++i) {
      line_ = t.ref_lines[i];
      if (!seen.count(t.refs[i].Target)) Error("a reference to a topic that does not exist");
    }
  }
  result.Errors = errors_;
  if (errors_.empty()) result.Bytes = Write();
  return result;
}

std::string Compiler::Write() {
  std::string out = "FBHF";
  PutUint(out, 0, 4);  // length, filled in at the end
  PutUint(out, 0, 4);  // index position
  // The map yields contexts in ascending order, whatever their order in the source, as the binary
  // search of THelpBook::FindTopic needs. Positions count from the start of the file; the first
  // topic is at 12.
  std::map<uint16_t, uint32_t> positions;
  for (const auto& t : topics_) {
    positions[t.context] = static_cast<uint32_t>(out.size());
    PutUint(out, kHelpTopicType, 2);
    PutUint(out, static_cast<uint32_t>(t.paragraphs.size()), 2);
    for (const auto& p : t.paragraphs) {
      PutUint(out, static_cast<uint32_t>(p.Text.size()), 2);
      PutUint(out, p.Wrap ? 1 : 0, 1);
      out += p.Text;
    }
    PutUint(out, static_cast<uint32_t>(t.refs.size()), 2);
    for (const auto& r : t.refs) {
      PutUint(out, r.Target, 2);
      PutUint(out, static_cast<uint16_t>(r.Offset), 2);
      PutUint(out, r.Length, 1);
    }
  }
  uint32_t index_pos = static_cast<uint32_t>(out.size());
  PutUint(out, kHelpIndexType, 2);
  PutUint(out, static_cast<uint32_t>(positions.size()), 2);
  PutUint(out, static_cast<uint32_t>(positions.size()), 2);
  for (const auto& [context, pos] : positions) PutUint(out, context, 2);
  for (const auto& [context, pos] : positions) PutUint(out, pos, 4);
  std::string length, index;
  // The stored length leaves out the signature and the length field itself, 8 bytes. Both
  // replacements are exactly 4 bytes for 4, so the positions already written stay right.
  PutUint(length, static_cast<uint32_t>(out.size() - 8), 4);
  PutUint(index, index_pos, 4);
  out.replace(4, 4, length);
  out.replace(8, 4, index);
  return out;
}

}  // namespace

HelpCompileResult CompileHelp(std::string_view source) { return Compiler().Run(source); }

}  // namespace voradex
