// History: for each id, the strings typed earlier into input lines, kept for
// the run. THistory is the icon beside a line: Down in the line or a click
// opens the list, and choosing copies the entry into the line; the line's
// text is recorded when its dialog closes other than by Cancel.
#pragma once

#include <string>
#include <vector>

#include "framework/input_line.h"

namespace fw {

// Most recent first, without repeats, at most kHistoryDepth per id.
inline constexpr std::size_t kHistoryDepth = 20;
void historyAdd(uint8_t id, const std::string& s);
const std::vector<std::string>& historyList(uint8_t id);
void historyClear();

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);
  void draw() override;
  void handleEvent(TEvent& event) override;
  const TPalette& getPalette() const override;
  bool valid(uint16_t command) override;
  void shutDown() override;
  // Opens the list under the line; true when an entry was chosen.
  bool openList();

  TInputLine* link;
  uint8_t historyId;
};

}  // namespace fw
