// Runs a piece of kit code as a headless program for the kit's tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screen-kit/profile.h"
#include "testing/script_run.h"

namespace kit_test {

// Runs `body` under profile `p` with the key script; the body's return is the
// status.
testing_support::RunResult RunKit(const kit::Profile &p, std::function<int()> body,
                                  std::string_view script);

// Attribute at 1-based (x, y) of a snapshot.
int AttrAt(const testing_support::RunResult &r, std::string_view snap, int x, int y);
// UTF-8 text of `len` cells from (x, y), 1-based.
std::string Text(const testing_support::RunResult &r, std::string_view snap, int x, int y, int len);
// UTF-8 text of row y (1-based), trailing blanks removed.
std::string Row(const testing_support::RunResult &r, std::string_view snap, int y);

}  // namespace kit_test
