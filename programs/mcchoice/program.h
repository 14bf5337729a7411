// mcchoice's frame: title, main-menu loop, the task menu and exit.
#pragma once

namespace mcchoice {

int Run();

}  // namespace mcchoice
