// THelpPane: the scrolling text of a help topic with its cross-references,
// which Tab, Shift+Tab, Enter and the mouse select and follow.
#pragma once

#include <vector>

#include "framework/scroller.h"
#include "help_topic.h"
#include "help_viewer_nav.h"

namespace voradex {

class THelpBook;

class THelpPane : public fw::TScroller {
 public:
  THelpPane(const fw::TRect& bounds, fw::TScrollBar* hScrollBar, fw::TScrollBar* vScrollBar,
            THelpBook& book, uint16_t context);

  virtual void ShowTopic(uint16_t context);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void changeBounds(const fw::TRect& bounds) override;

  const THelpTopic& Topic() const { return topic_; }
  int Selected() const { return selected_; }
  // Visible columns and rows in cells of the view's font.
  fw::TPoint Cells() const;

 private:
  void UpdateLimits(int width);
  std::vector<HelpRefPlace> References() const;
  void Select(int selected);

  THelpBook& book_;
  THelpTopic topic_;
  int selected_ = 1;
};

}  // namespace voradex
