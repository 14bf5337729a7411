// The laboratory's spine: start-up, the main menu, the sequence of screens,
// the boxes that end a run cut short (with the restart at data entry for
// invalid coefficients) and the exit.
#pragma once

#include <cstddef>

namespace kortex {

int RunLab();
int MainMenu();
[[noreturn]] void ExitToDos();

// The heap budget of the next run (tests use a small one); 0 restores the default.
void set_heap_budget_for_tests(size_t bytes);

}  // namespace kortex
