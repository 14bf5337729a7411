// Clusters of marked items in one or more columns (items fill a column from
// top to bottom, then the next): TRadioButtons (value = index of the marked
// item) and TCheckBoxes (value = bit mask); both transfer a 16-bit word.
#pragma once

#include <string>
#include <vector>

#include "framework/view.h"

namespace fw {

// A chain of item texts: new TSItem("~a~", new TSItem("~b~", nullptr)).
struct TSItem {
  TSItem(std::string_view aValue, TSItem* aNext) : value(aValue), next(aNext) {}
  std::string value;
  TSItem* next;
};

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);
  TCluster(const TRect& bounds, TSItem* items);  // takes the chain and deletes it
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const TPalette& getPalette() const override;
  size_t dataSize() override { return 2; }
  void getData(void* rec) override;
  void setData(const void* rec) override;
  virtual bool mark(int item) = 0;
  virtual void press(int item) = 0;
  virtual void movedTo(int item) { (void)item; }
  void drawBox(std::string_view icon, uint8_t marker);

  int column(int item) const;  // x of the item's column
  int row(int item) const { return item % std::max(1, size.y); }
  int findSel(TPoint local) const;

  uint16_t value = 0;
  int sel = 0;
  std::vector<std::string> strings;
};

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  void draw() override;
  bool mark(int item) override { return item == value; }
  void press(int item) override { value = static_cast<uint16_t>(item); }
  void movedTo(int item) override { value = static_cast<uint16_t>(item); }
};

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  void draw() override;
  bool mark(int item) override { return item < 16 && (value & (1u << item)); }
  void press(int item) override {
    if (item < 16) value = static_cast<uint16_t>(value ^ (1u << item));
  }
};

}  // namespace fw
