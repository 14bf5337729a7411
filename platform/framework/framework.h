// The application framework: everything a windowed program includes.
//
// Design
// - Views (TView) are rectangles in plain integer units owned by groups
//   (TGroup) that keep them in z-order; TProgram/TApplication is the root
//   group holding the desktop (TDeskTop with windows), the menu bar and the
//   status line. Drawing goes straight to the machine's text page, cell by
//   cell, through the back end's writeCells: a cell shows only when it lies
//   inside every owner's current clip and no visible view in front covers
//   it; cells under a shadow are darkened. Repairs narrow a group's clip to
//   the damaged rectangle and redraw its subviews (drawUnderRect).
// - Events come from the machine (keys, the mouse queue; auto-repeat and
//   double clicks are made from the mouse state and the clock). The program
//   keeps one pending event (putEvent overwrites it; getEvent returns it
//   first). When nothing is waiting it runs idle(), places the cursor and
//   sleeps in the machine's wait_input until input or the next due tick, so
//   a waiting program uses no CPU. The status line sees every key before the
//   modal view; groups route keys and commands in three phases (pre-process,
//   the focused view, post-process), mouse events to the front view under
//   the mouse and broadcasts to all. Any group can execView a view, nested.
// - The command set (0..255 can be disabled) changes are broadcast at idle
//   (cmCommandSetChanged), so menus, the status line and buttons grey.
// - The view back end (routines.h) is a table of replaceable routines, one
//   slot each, for the 22 view routines a graphics layer redirects and the
//   mouse cursor's hide and show, plus the cell output; text defaults live
//   in text_backend and the class files.
//
// Editions: the layer is spelt as the C++ edition (handleEvent, draw,
// getData...). The second edition's routines map one to one: Init -> the
// constructor, Done -> destroy(), HandleEvent -> handleEvent, Draw -> draw,
// DrawView -> drawView, GetData/SetData/DataSize -> getData/setData/dataSize,
// Valid -> valid, ExecView -> execView, EndModal -> endModal, GetEvent/
// PutEvent/ClearEvent -> getEvent/putEvent/clearEvent, GetColor ->
// getColor, GetPalette -> getPalette, SetState -> setState, Select ->
// select, Insert/Delete -> insert/remove, ForEach/FirstThat -> forEach/
// firstThat, MakeLocal/MakeGlobal -> makeLocal/makeGlobal, Locate -> locate,
// CalcBounds -> calcBounds, ChangeBounds -> changeBounds, DragView ->
// dragView, ResetCursor -> resetCursor, DrawSubViews -> drawSubViews,
// GetBuffer -> getBuffer, Redraw -> redraw, SizeLimits -> sizeLimits,
// InitFrame -> initFrame, StandardScrollBar -> standardScrollBar, SetParams ->
// setParams, Message -> message, NewItem/NewSubMenu/NewLine/NewStatusKey ->
// item/subMenu/newLine/TStatusItem, MessageBox -> messageBox, the fields
// Owner/Next/Origin/Size/Cursor/GrowMode/DragMode/HelpCtx/State/Options/
// EventMask/Last/Current/Clip/Phase/EndState -> the same in lower case.
#pragma once

#include "framework/button.h"
#include "framework/cluster.h"
#include "framework/command_set.h"
#include "framework/constants.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/draw_buffer.h"
#include "framework/event.h"
#include "framework/frame.h"
#include "framework/geometry.h"
#include "framework/group.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/list_viewer.h"
#include "framework/menu.h"
#include "framework/menu_view.h"
#include "framework/message_box.h"
#include "framework/palettes.h"
#include "framework/program.h"
#include "framework/routines.h"
#include "framework/scroll_bar.h"
#include "framework/scroller.h"
#include "framework/static_text.h"
#include "framework/status_line.h"
#include "framework/streams.h"
#include "framework/text_util.h"
#include "framework/view.h"
#include "framework/window.h"
