// The critical-error and heap-error hooks and the allocation that asks the
// latter.
#include "framework/sys_hooks.h"

#include <cstdlib>
#include <new>

namespace fw {

SysErrorFunc sysErrorFunc = &DefaultSysError;
HeapErrorFunc heapError = nullptr;

int DefaultSysError(int16_t, uint8_t) { return 1; }

int SystemError(int16_t errorCode, uint8_t drive) {
  return sysErrorFunc ? sysErrorFunc(errorCode, drive) : 1;
}

// A heap-error function that keeps answering "again" while nothing comes
// free would hang the program: after this many tries the allocation gives up.
constexpr int kMaxRetries = 16;

void* memAlloc(size_t size) {
  for (int tries = 0;; ++tries) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    const int answer = heapError ? heapError(size) : 1;
    if (answer == 0) throw std::bad_alloc();
    if (answer != 2 || tries == kMaxRetries) return nullptr;
  }
}

void memFree(void* p) { std::free(p); }

}  // namespace fw
