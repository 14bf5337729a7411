// The first screen of a run: the task statement and its nine values.
#pragma once

namespace kortex {

void EnterInitialData();

}  // namespace kortex
