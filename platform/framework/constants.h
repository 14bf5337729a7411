// The numbers of the view layer: event classes, view state and option bits,
// grow and drag modes, window flags, standard commands and key codes.
#pragma once

#include <cstdint>

namespace fw {

// Event classes and masks.
inline constexpr uint16_t evNothing = 0x0000, evMouseDown = 0x0001, evMouseUp = 0x0002,
                          evMouseMove = 0x0004, evMouseAuto = 0x0008, evKeyDown = 0x0010,
                          evCommand = 0x0100, evBroadcast = 0x0200;
inline constexpr uint16_t evMouse = 0x000F, evKeyboard = 0x0010, evMessage = 0xFF00;
inline constexpr uint16_t positionalEvents = evMouse, focusedEvents = evKeyboard | evCommand;

// Mouse buttons.
inline constexpr uint8_t mbLeftButton = 0x01, mbRightButton = 0x02;

// State bits; 0x2000, 0x4000 and 0x8000 are left to a graphics back end.
inline constexpr uint16_t sfVisible = 0x0001, sfCursorVis = 0x0002, sfCursorIns = 0x0004,
                          sfShadow = 0x0008, sfActive = 0x0010, sfSelected = 0x0020,
                          sfFocused = 0x0040, sfDragging = 0x0080, sfDisabled = 0x0100,
                          sfModal = 0x0200, sfDefault = 0x0400, sfExposed = 0x0800;

// Option bits; 0x4000 and 0x8000 are left to a graphics back end.
inline constexpr uint16_t ofSelectable = 0x0001, ofTopSelect = 0x0002, ofFirstClick = 0x0004,
                          ofFramed = 0x0008, ofPreProcess = 0x0010, ofPostProcess = 0x0020,
                          ofBuffered = 0x0040, ofTileable = 0x0080, ofCenterX = 0x0100,
                          ofCenterY = 0x0200, ofCentered = 0x0300, ofValidate = 0x0400;

// Grow modes: which edges follow the owner's lower-right corner.
inline constexpr uint8_t gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08,
                         gfGrowAll = 0x0F, gfGrowRel = 0x10;

// Drag modes; 0x04 and 0x08 are left to a graphics back end.
inline constexpr uint8_t dmDragMove = 0x01, dmDragGrow = 0x02, dmLimitLoX = 0x10, dmLimitLoY = 0x20,
                         dmLimitHiX = 0x40, dmLimitHiY = 0x80, dmLimitAll = 0xF0;

// Window flags and numbers.
inline constexpr uint8_t wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08;
inline constexpr int16_t wnNoNumber = 0;
// Window palettes.
enum : int16_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

// Standard commands (0..255 can be disabled; larger ones are always enabled).
inline constexpr uint16_t cmValid = 0, cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5,
                          cmResize = 6, cmNext = 7, cmPrev = 8, cmHelp = 9, cmOK = 10,
                          cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14, cmCut = 20,
                          cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24, cmTile = 25,
                          cmCascade = 26, cmDosShell = 36, cmSave = 80, cmSaveAs = 81, cmFind = 82,
                          cmReplace = 83, cmSearchAgain = 84;
// Broadcasts of the layer itself.
inline constexpr uint16_t cmReceivedFocus = 50, cmReleasedFocus = 51, cmCommandSetChanged = 52,
                          cmScrollBarChanged = 53, cmScrollBarClicked = 54, cmSelectWindowNum = 55,
                          cmListItemSelected = 56, cmRecordHistory = 60, cmGrabDefault = 61,
                          cmReleaseDefault = 62;

// Key codes: scan code << 8 | character, as the keyboard delivers them, plus
// the distinct codes given to Ins and Del with Shift or Ctrl held.
inline constexpr uint16_t kbNoKey = 0, kbEsc = 0x011B, kbBack = 0x0E08, kbTab = 0x0F09,
                          kbShiftTab = 0x0F00, kbEnter = 0x1C0D, kbSpace = 0x3920,
                          kbCtrlIns = 0x0400, kbShiftIns = 0x0500, kbCtrlDel = 0x0600,
                          kbShiftDel = 0x0700, kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00,
                          kbF4 = 0x3E00, kbF5 = 0x3F00, kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200,
                          kbF9 = 0x4300, kbF10 = 0x4400, kbShiftF6 = 0x5900, kbCtrlF5 = 0x6200,
                          kbAltF3 = 0x6A00, kbHome = 0x4700, kbUp = 0x4800, kbPgUp = 0x4900,
                          kbLeft = 0x4B00, kbRight = 0x4D00, kbEnd = 0x4F00, kbDown = 0x5000,
                          kbPgDn = 0x5100, kbIns = 0x5200, kbDel = 0x5300, kbCtrlLeft = 0x7300,
                          kbCtrlRight = 0x7400, kbCtrlHome = 0x7700, kbCtrlEnd = 0x7500,
                          kbCtrlPgUp = 0x8400, kbCtrlPgDn = 0x7600, kbAlt1 = 0x7800,
                          kbAlt9 = 0x8000, kbAltX = 0x2D00, kbAltF = 0x2100, kbAltE = 0x1200,
                          kbAltW = 0x1100;

}  // namespace fw
