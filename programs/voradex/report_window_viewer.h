// TReportViewer: the scrolling text pane of a report window, its lines plain
// CP866 strings drawn black on white in character cells of the view's font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/scroller.h"
#include "gw/stream.h"

namespace voradex {

class TReportViewer : public fw::TScroller, public gw::TStreamable {
 public:
  static constexpr uint16_t kStreamId = 50000;

  TReportViewer(const fw::TRect& bounds, fw::TScrollBar* hScrollBar, fw::TScrollBar* vScrollBar);

  void InsertLine(int index, std::string_view line);
  void AddLine(std::string_view line) { InsertLine(static_cast<int>(lines_.size()), line); }
  void AddParagraph(std::string_view line) {
    AddLine(line);
    AddLine("");
  }
  const std::vector<std::string>& Lines() const { return lines_; }

  void draw() override;
  void changeBounds(const fw::TRect& bounds) override;
  void setState(uint16_t aState, bool enable) override;
  bool valid(uint16_t) override { return true; }
  // The scroller's record, then the lines as a string collection.
  uint16_t streamId() const override { return kStreamId; }
  void store(gw::TStream& s) const override;
  static gw::TStreamable* load(gw::TStream& s);

  // Visible columns and rows in cells of the view's font.
  fw::TPoint Cells() const;
  void UpdateLimits();

 private:
  std::vector<std::string> lines_;
  int longest_ = 0;
};

}  // namespace voradex
