// TProgram and TApplication: the root group that owns the desktop, the menu
// bar and the status line, reads events, runs idle work between them and
// holds the one pending event.
#pragma once

#include <new>
#include <utility>

#include "framework/group.h"

namespace fw {

class TStatusLine;
class TMenuBar;
class TDeskTop;

// The three builders handed to the program, each given the program's extent.
using StatusLineBuilder = TStatusLine* (*)(TRect);
using MenuBarBuilder = TMenuBar* (*)(TRect);
using DeskTopBuilder = TDeskTop* (*)(TRect);

class TProgram : public TGroup {
 public:
  TProgram(StatusLineBuilder statusLine, MenuBarBuilder menuBar, DeskTopBuilder deskTop);
  ~TProgram() override;

  void run();
  void handleEvent(TEvent& event) override;
  void getEvent(TEvent& event) override;
  void putEvent(TEvent& event) override;
  const TPalette& getPalette() const override;
  virtual void idle();
  virtual void outOfMemory();
  // `p` when it exists and is valid, else null: a view that failed validation
  // is destroyed; a null one (its allocation failed) reports outOfMemory.
  TView* validView(TView* p);
  template <typename T>
  T* validView(T* p) {
    return static_cast<T*>(validView(static_cast<TView*>(p)));
  }
  void shutDown() override;

  // The standard desktop: the extent without its first and last lines.
  static TDeskTop* initDeskTop(TRect r);

  static TProgram* application;
  static TDeskTop* deskTop;
  static TStatusLine* statusLine;
  static TMenuBar* menuBar;
  static TEvent pending;
};

// Allocates a view, null when memory runs out (for validView).
template <typename T, typename... A>
T* tryNew(A&&... args) {
  try {
    return new T(std::forward<A>(args)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

class TApplication : public TProgram {
 public:
  TApplication(StatusLineBuilder statusLine, MenuBarBuilder menuBar, DeskTopBuilder deskTop);
  ~TApplication() override;
  void tile();
  void cascade();
  TRect getTileRect();
};

}  // namespace fw
