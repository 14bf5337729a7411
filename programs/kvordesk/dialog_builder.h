// Dialogs made from their layouts: one view per control, in the layout's
// order, labels linked to the controls they name.
#pragma once

#include <vector>

#include "framework/framework.h"
#include "init_layout.h"

namespace kvordesk {

// A dialog of type D (constructed from the layout's bounds and title) holding
// the layout's controls; null when it cannot be made. `views`, when given,
// receives the view of each control by its index in the layout.
template <class D>
D* buildDialog(const DialogLayout& layout, std::vector<fw::TView*>* views = nullptr);

}  // namespace kvordesk
