// Where the status line's help context comes from.
#include "app_help_context.h"

#include "framework/group.h"
#include "framework/menu_view.h"
#include "framework/program.h"
#include "gw/menus.h"

namespace voradex {

namespace {

// The context of the item selected in `m` or, when none is, in the menus
// it dropped from; nothing when no menu of the chain has an item selected.
bool MenuItemContext(gw::TGwMenuView* m, uint16_t& context) {
  for (; m; m = m->parentMenu) {
    auto& items = m->menu().items;
    if (m->current >= 0 && m->current < static_cast<int>(items.size())) {
      context = items[static_cast<size_t>(m->current)].helpCtx;
      return true;
    }
  }
  return false;
}

}  // namespace

uint16_t CurrentHelpContext() {
  fw::TView* top = fw::TProgram::application ? fw::TProgram::application->topView() : nullptr;
  if (!top) top = fw::TProgram::application;
  uint16_t context = 0;
  if (MenuItemContext(dynamic_cast<gw::TGwMenuView*>(top), context)) return context;
  // The bar runs its loop without being the modal view.
  if (top == fw::TProgram::application &&
      MenuItemContext(dynamic_cast<gw::TGwMenuView*>(fw::TProgram::menuBar), context))
    return context;
  for (fw::TView* v = top; v;) {
    if (v->helpCtx) context = v->helpCtx;
    auto* g = dynamic_cast<fw::TGroup*>(v);
    v = g ? g->current : nullptr;
  }
  return context;
}

}  // namespace voradex
