// Graphic check boxes and radio buttons: items in columns, each a small
// glyph (a circle or a square) and its title with a hot letter, a focus box
// around the selected item, mouse and key handling in pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/cluster.h"
#include "gw/cluster_layout.h"

namespace gw {

class TGwCluster : public fw::TCluster {
 public:
  TGwCluster(const fw::TRect& bounds, std::vector<std::string> items);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const fw::TPalette& getPalette() const override;
  virtual void drawGlyph(const fw::TRect& r, int item, bool pressed);
  virtual void drawItem(const fw::TRect& r, int item, bool pressed);
  virtual fw::TRect getItemRect(int item);
  void drawItemAt(int item, bool pressed) { drawItem(getItemRect(item), item, pressed); }
  ClusterLayout layout();

  uint8_t drawLock = 0;

 protected:
  // The glyph's square left of the title area of r.
  fw::TRect glyphSquare(const fw::TRect& r);
};

class TGwRadioButtons : public TGwCluster {
 public:
  using TGwCluster::TGwCluster;
  bool mark(int item) override { return item == value; }
  void press(int item) override { value = static_cast<uint16_t>(item); }
  void movedTo(int item) override { value = static_cast<uint16_t>(item); }
  void setData(const void* rec) override;
  void drawGlyph(const fw::TRect& r, int item, bool pressed) override;
};

class TGwCheckBoxes : public TGwCluster {
 public:
  using TGwCluster::TGwCluster;
  bool mark(int item) override { return item < 16 && (value & (1u << item)); }
  void press(int item) override {
    if (item < 16) value = static_cast<uint16_t>(value ^ (1u << item));
  }
  void drawGlyph(const fw::TRect& r, int item, bool pressed) override;
};

}  // namespace gw
