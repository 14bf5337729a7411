// PackTexts and UnpackTexts.
#include "dialog_record.h"

#include <algorithm>
#include <cstring>

namespace voradex {

// Packs texts into one flat record of consecutive fixed-size slots and reads them back. Both
// directions advance by the full slot size and stop at the record's end.
std::vector<char> PackTexts(std::size_t size, std::span<const std::size_t> slots,
                            const std::vector<std::string>& texts) {
  std::vector<char> rec(size, 0);
  std::size_t at = 0;
  for (std::size_t i = 0; i < texts.size() && i < slots.size() && at < rec.size(); ++i) {
    // A slot of 10 takes at most 9 characters, leaving its last byte zero.
    std::size_t room = std::min(slots[i] - 1, rec.size() - at);
    std::memcpy(&rec[at], texts[i].data(), std::min(texts[i].size(), room));
    at += slots[i];
  }
  return rec;
}

std::vector<std::string> UnpackTexts(std::span<const char> record,
                                     std::span<const std::size_t> slots) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t s : slots) {
    if (at >= record.size()) break;
    // Bounded by slot and record, so a text without a zero cannot run on.
    out.emplace_back(&record[at], strnlen(&record[at], std::min(s, record.size() - at)));
    at += s;
  }
  return out;
}

}  // namespace voradex
