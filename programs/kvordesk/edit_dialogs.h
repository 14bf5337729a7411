// The dialogs of the editor windows: the runner every file dialog goes
// through, the editor's dialog hook with its Russian messages, and the find
// and replace dialogs laid out for the editor's records.
#pragma once

#include <cstdint>
#include <string>

#include "framework/framework.h"

namespace kvordesk {

// validView, setData, modal on the desktop, getData unless cancelled, destroy.
uint16_t execDialog(fw::TDialog* d, void* data);
uint16_t doEditDialog(int dialog, void* info);
fw::TDialog* createFindDialog();
fw::TDialog* createReplaceDialog();
// A file name for a message: as code page 866, long paths shortened.
std::string messageName(const std::string& path);
// "Ошибка чтения файла NAME." and its kin, shown in an error box.
void fileError(int kind, const std::string& path);

}  // namespace kvordesk
