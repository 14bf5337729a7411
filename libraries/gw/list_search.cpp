// Incremental search by typed prefix.
#include "gw/list_search.h"

namespace gw {

// Matches typed keys against a sorted list by growing or shortening a prefix. ListSearch::key
// builds a candidate from the focused item's text, looks it up with search and keeps the new
// prefix length only if the item found there passes EqualPrefix; focused and cursorX then follow
// that item.
bool EqualPrefix(std::string_view a, std::string_view b, int len) {
  if (static_cast<int>(a.size()) < len || static_cast<int>(b.size()) < len) return false;
  auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
  for (int i = 0; i < len; ++i)
    if (up(a[i]) != up(b[i])) return false;
  return true;
}

bool ListSearch::key(uint8_t ch, bool shift) {
  std::string cur = focused < count ? text(focused) : std::string();
  uint16_t oldPos = searchPos;
  if (ch == 8) {
    if (searchPos == 0) return false;
    --searchPos;
    if (searchPos == 0) shiftNoted = shift;
    cur.resize(std::min<size_t>(cur.size(), searchPos));
  } else if (ch == '.') {
    size_t dot = cur.find('.');
    searchPos = dot == std::string::npos ? 0 : static_cast<uint16_t>(dot);
  } else {
    ++searchPos;
    if (searchPos == 1) shiftNoted = shift;
    // Keeps the matched part in the item's own spelling: with README focused and RE matched,
    // typing a looks up REa.
    cur.resize(std::min<size_t>(cur.size(), searchPos - 1u));
    cur += static_cast<char>(ch);
  }
  int value = search(cur);
  // search returns count when no item qualifies, so the bound is tested before text is called.
  if (value < count && EqualPrefix(text(value), cur, searchPos)) {
    if (value == focused) {
      if (searchPos > oldPos)
        cursorX += width(cur.substr(oldPos, searchPos - oldPos));
      else
        cursorX = width(cur.substr(0, searchPos));
    } else {
      focused = value;
      cursorX = width(cur.substr(0, searchPos));
    }
  } else {
    searchPos = oldPos;
  }
  // A printable key counts as taken even when nothing matched.
  return searchPos != oldPos || ch > 31;
}

}  // namespace gw
