// The workbench's text windows are the framework's editor windows.
#pragma once

#include "framework/edit_window.h"

namespace kvordesk {
using fw::TEditWindow;
}  // namespace kvordesk
