// TGroup: a view made of subviews in z-order (front first, `last` at the
// back), with the focused `current` one, event routing in three phases,
// modal execution and data transfer in insertion order.
#pragma once

#include <functional>

#include "framework/view.h"

namespace fw {

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  void shutDown() override;

  TView* first() const { return last ? last->next : nullptr; }
  void insert(TView* p);
  void insertBefore(TView* p, TView* target);
  void remove(TView* p);
  bool contains(const TView* p) const;
  // Subviews front to back; the callback may not delete others than itself.
  void forEach(const std::function<void(TView*)>& action);
  TView* firstThat(const std::function<bool(TView*)>& test) const;
  // Subviews in insertion order (back to front).
  template <typename F>
  void forEachInserted(F f) const;
  int indexOf(const TView* p) const;  // 1-based from the back, 0 when absent
  TView* at(int index) const;

  uint16_t execView(TView* p);
  uint16_t execute() override;
  void endModal(uint16_t command) override;
  virtual void eventError(TEvent& event);

  void handleEvent(TEvent& event) override;
  void draw() override;
  void redraw();
  void drawSubViews(TView* p, TView* bottom);
  void changeBounds(const TRect& bounds) override;
  void setState(uint16_t aState, bool enable) override;
  void resetCursor() override;
  void awaken() override;

  enum selectMode { normalSelect, enterSelect, leaveSelect };
  void setCurrent(TView* p, selectMode mode);
  void selectNext(bool forwards);
  bool focusNext(bool forwards);
  void resetCurrent();

  size_t dataSize() override;
  void getData(void* rec) override;
  void setData(const void* rec) override;
  bool valid(uint16_t command) override;

  void getBuffer();
  void freeBuffer() {}
  void lock() { ++lockFlag; }
  void unlock() {
    if (lockFlag) --lockFlag;
  }

  enum phaseType { phFocused, phPreProcess, phPostProcess };

  TView* last = nullptr;
  TView* current = nullptr;
  TRect clip;  // where drawing may go, own coordinates; the extent except while repairing
  phaseType phase = phFocused;
  uint16_t endState = 0;
  int lockFlag = 0;
  void* buffer = nullptr;
  unsigned changes = 0;  // bumped on every insert and remove
};

template <typename F>
void TGroup::forEachInserted(F f) const {
  if (!last) return;
  // Back to front: last, then each one in front of it.
  TView* views[512];
  int n = 0;
  TView* p = last;
  do {
    p = p->next;
    if (n < 512) views[n++] = p;
  } while (p != last);
  // views[] is front..back; walk it backwards.
  for (int i = n - 1; i >= 0; --i) f(views[i]);
}

}  // namespace fw
