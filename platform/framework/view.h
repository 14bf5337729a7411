// TView: a rectangle of the screen that draws itself and handles events; the
// base of every visible thing. Owned by a group, which deletes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/command_set.h"
#include "framework/constants.h"
#include "framework/draw_buffer.h"
#include "framework/event.h"
#include "framework/geometry.h"
#include "framework/routines.h"

namespace fw {

class TGroup;

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Geometry (origin in the owner's coordinates).
  TRect getBounds() const;
  TRect getExtent() const;
  TRect getClipRect() const;
  void setBounds(const TRect& bounds);
  virtual void changeBounds(const TRect& bounds);
  virtual void sizeLimits(TPoint& min, TPoint& max);
  void calcBounds(TRect& bounds, TPoint delta);
  void locate(TRect& bounds);
  void moveTo(int x, int y);
  void growTo(int x, int y);
  void dragView(TEvent& event, uint8_t mode, TRect& limits, TPoint minSize, TPoint maxSize);
  TPoint makeGlobal(TPoint source) const;
  TPoint makeLocal(TPoint source) const;
  bool mouseInView(TPoint mouse) const;
  bool containsMouse(const TEvent& event) const;

  // Drawing.
  virtual void draw();
  void drawView();
  bool exposed() const;
  void drawHide(TView* lastView);
  void drawShow(TView* lastView);
  void drawUnderRect(TRect& r, TView* lastView);
  void drawUnderView(bool doShadow, TView* lastView);
  void writeBuf(int x, int y, int w, int h, const TDrawBuffer& b);
  void writeLine(int x, int y, int w, int h, const TDrawBuffer& b);
  void writeChar(int x, int y, uint8_t c, uint8_t color, int count);
  void writeStr(int x, int y, std::string_view str, uint8_t color);
  virtual const TPalette& getPalette() const;
  uint16_t getColor(uint16_t color);
  uint8_t mapColor(uint8_t index);

  // Cursor.
  void setCursor(int x, int y);
  void showCursor();
  void hideCursor();
  void normalCursor();
  void blockCursor();
  virtual void resetCursor();

  // Events.
  virtual void handleEvent(TEvent& event);
  virtual void getEvent(TEvent& event);
  virtual void putEvent(TEvent& event);
  // Makes `event` the message (what, command, info) and puts it into the
  // queue; clearing it here is the caller's.
  void putMessage(TEvent& event, uint16_t what, uint16_t command, void* info = nullptr);
  void clearEvent(TEvent& event);
  bool eventAvail();
  bool mouseEvent(TEvent& event, uint16_t mask);
  void keyEvent(TEvent& event);

  // State.
  virtual void setState(uint16_t aState, bool enable);
  bool getState(uint16_t aState) const { return (state & aState) == aState; }
  void select();
  void focus();
  void show();
  void hide();
  virtual void awaken() {}
  void makeFirst();
  void putInFrontOf(TView* target);
  TView* nextView() const;
  TView* prevView() const;
  TView* prev() const;
  TView* topView();

  // Modal execution.
  virtual uint16_t execute();
  virtual void endModal(uint16_t command);
  virtual bool valid(uint16_t command);

  // Data transfer: dataSize() bytes per view, in insertion order in groups.
  virtual size_t dataSize();
  virtual void getData(void* rec);
  virtual void setData(const void* rec);

  // Takes the view out of its owner before it is deleted.
  virtual void shutDown();

  // The global command set.
  static bool commandEnabled(uint16_t command);
  static void enableCommand(uint16_t command);
  static void disableCommand(uint16_t command);
  static void enableCommands(const TCommandSet& commands);
  static void disableCommands(const TCommandSet& commands);
  static void getCommands(TCommandSet& commands);
  static void setCommands(const TCommandSet& commands);
  static void setCmdState(const TCommandSet& commands, bool enable);
  static TCommandSet curCommandSet;
  static bool commandSetChanged;

  TGroup* owner = nullptr;
  TView* next = nullptr;
  TPoint origin, size, cursor;
  uint8_t growMode = 0;
  uint8_t dragMode = dmLimitLoY;
  uint16_t helpCtx = 0;
  uint16_t state = sfVisible;
  uint16_t options = 0;
  uint16_t eventMask = evMouseDown | evKeyDown | evCommand;

  static TPoint shadowSize;
  static uint8_t shadowAttr;
  static uint8_t errorAttr;
  static TView* theTopView;  // the modal view while one runs
};

// Shuts a view down and deletes it.
void destroy(TView* p);

// Sends an event to `receiver` at once; returns the info pointer set by the
// view that handled it (its own address), or null when nobody did.
void* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);

}  // namespace fw
