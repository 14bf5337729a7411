// Runs library code as a headless program for the library's tests, and reads
// cells of the text page back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "testing/script_run.h"

namespace text_window_test {

// Runs `body` on a fresh library state with the key script; its return is the
// status.
testing_support::RunResult RunLib(std::function<int()> body, std::string_view script);

// Code page 866 characters of `len` cells from (x, y), 1-based, of the running
// machine's page.
std::string Cells(int x, int y, int len);
int AttrOf(int x, int y);

}  // namespace text_window_test
