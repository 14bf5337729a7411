// The graphic message box: a modal dialog built at run time with the title
// of its kind, the kind's icon from the resource file, the centred text and
// up to six buttons; run on the desktop.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/format_str.h"
#include "framework/group.h"
#include "gw/msgbox_kinds.h"

namespace gw {

class TGwDialog;

// Resource key of a font for message texts (empty: the view's font).
extern std::string MsgBoxFont;

// Runs `view` modally in `group` and selects again the view that was current
// there (the framework leaves it focused but not selected).
uint16_t ExecViewReselect(fw::TGroup* group, fw::TView* view);

// The text is given formatted. The result is the command that ended the box
// (cmCancel for Esc or the close box; cmCancel when there is no desktop).
uint16_t MessageBox(std::string_view msg, uint16_t options);
uint16_t MessageBoxRect(const fw::TRect& r, std::string_view msg, uint16_t options);
TGwDialog* BuildMessageDialog(const fw::TRect& r, std::string_view msg, uint16_t options);
// The same with a parameter record: the text's %-specifiers are filled from
// it first (FormatStr).
uint16_t MessageBox(std::string_view msg, std::span<const fw::FormatArg> params, uint16_t options);
uint16_t MessageBoxRect(const fw::TRect& r, std::string_view msg,
                        std::span<const fw::FormatArg> params, uint16_t options);
TGwDialog* BuildMessageDialog(const fw::TRect& r, std::string_view msg,
                              std::span<const fw::FormatArg> params, uint16_t options);

}  // namespace gw
