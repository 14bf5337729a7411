// RunMainMenu.
#include "common/main_menu.h"

#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/screen.h"

namespace recognition {

void RunMainMenu(const kit::Profile& profile, const kit::MenuItems& items,
                 const std::function<void(int)>& act) {
  kit::Start(profile);
  kit::SetNormal();
  kit::ShowTitle();
  const int exit_item = static_cast<int>(items.size());
  int last = 1;
  for (;;) {
    kit::SetNormal();
    kit::ClrScr();
    int choice = kit::BarMenu(2, items, last);
    kit::SetNormal();
    last = choice;
    if (choice == exit_item)
      kit::ConfirmExit();
    else
      act(choice);
  }
}

}  // namespace recognition
