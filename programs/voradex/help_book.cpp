// Reading the help file (see help_book.h).
#include "help_book.h"

#include <optional>
#include <string_view>

namespace voradex {
namespace {

// Little-endian reads that fail, instead of reading on, at the end of the bytes.
class Reader {
 public:
  Reader(std::string_view bytes, size_t at) : b_(bytes), at_(at), ok_(at <= bytes.size()) {}
  bool ok() const { return ok_; }
  // Once a read runs short ok_ stays false and each later read gives 0, so a caller may read
  // several fields and test ok() once. The bound is tested by subtracting at_ from the size, which
  // cannot wrap, as at_ lies within the bytes while ok_ holds.
  uint32_t Uint(int size) {
    uint32_t v = 0;
    if (!ok_ || b_.size() - at_ < static_cast<size_t>(size)) {
      ok_ = false;
      return 0;
    }
    for (int i = 0; i < size; ++i)
      v |= static_cast<uint32_t>(static_cast<uint8_t>(b_[at_ + i])) << (8 * i);
    at_ += size;
    return v;
  }
  std::string Bytes(size_t n) {
    if (!ok_ || b_.size() - at_ < n) {
      ok_ = false;
      return {};
    }
    std::string s(b_.substr(at_, n));
    at_ += n;
    return s;
  }

 private:
  std::string_view b_;
  size_t at_;
  bool ok_;
};

std::optional<THelpTopic> ReadTopic(std::string_view bytes, size_t at) {
  Reader r(bytes, at);
  if (r.Uint(2) != kHelpTopicType) return std::nullopt;
  std::vector<THelpTopic::Paragraph> paragraphs(r.Uint(2));
  for (auto& p : paragraphs) {
    size_t size = r.Uint(2);
    p.Wrap = r.Uint(1) != 0;
    p.Text = r.Bytes(size);
    // Leaves at the first paragraph that is cut short; the count before it may be as high as 65535
    // whatever the file holds.
    if (!r.ok()) return std::nullopt;
  }
  std::vector<THelpTopic::CrossRef> refs(r.Uint(2));
  for (auto& ref : refs) {
    ref.Target = static_cast<uint16_t>(r.Uint(2));
    ref.Offset = static_cast<int16_t>(r.Uint(2));
    ref.Length = static_cast<uint8_t>(r.Uint(1));
  }
  if (!r.ok()) return std::nullopt;
  return THelpTopic(std::move(paragraphs), std::move(refs));
}

}  // namespace

THelpBook::THelpBook(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() <= 4 || bytes_.compare(0, 4, "FBHF") != 0) return;
  // Byte 8 follows the signature and a 4-byte field that is not read here. Any return below leaves
  // the index empty, and FindTopic then finds nothing.
  Reader header(bytes_, 8);
  size_t index_pos = header.Uint(4);
  Reader r(bytes_, index_pos);
  if (!header.ok() || r.Uint(2) != kHelpIndexType) return;
  size_t used = r.Uint(2), stored = r.Uint(2);
  if (!r.ok() || used > stored) return;
  // All stored entries are read, not just the used ones, because the positions start after the
  // last stored context: with 2 used of 4 stored, 8 bytes of contexts come first. The unused tails
  // are cut off afterwards.
  std::vector<uint16_t> contexts(stored);
  std::vector<int32_t> positions(stored);
  for (auto& c : contexts) c = static_cast<uint16_t>(r.Uint(2));
  for (auto& p : positions) p = static_cast<int32_t>(r.Uint(4));
  if (!r.ok()) return;
  contexts.resize(used);
  positions.resize(used);
  contexts_ = std::move(contexts);
  positions_ = std::move(positions);
}

// With contexts 1, 5, 9, asking for 6 moves lo to 2 and gives the topic of 9, while asking for 10
// leaves lo at 3, past the end. The search needs contexts_ in ascending order.
THelpTopic THelpBook::FindTopic(uint16_t context) const {
  // Lower bound over the used entries.
  int lo = 0, hi = static_cast<int>(contexts_.size()) - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (context > contexts_[mid]) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (context == contexts_[mid]) lo = mid;
    }
  }
  if (lo >= static_cast<int>(contexts_.size()) || positions_[lo] <= 0)
    return THelpTopic::NotAvailable();
  auto topic = ReadTopic(bytes_, static_cast<size_t>(positions_[lo]));
  return topic ? std::move(*topic) : THelpTopic::NotAvailable();
}

}  // namespace voradex
