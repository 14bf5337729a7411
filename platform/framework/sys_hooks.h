// The framework's two hooks into the machine's failures: the function asked
// when a drive reports a critical error (a disk not ready, a write-protected
// diskette, a printer out of paper), and the function asked when an
// allocation of the framework finds the heap short.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fw {

// 0 retry the operation, 1 fail it. The framework's own answers 1.
using SysErrorFunc = int (*)(int16_t errorCode, uint8_t drive);
extern SysErrorFunc sysErrorFunc;
int DefaultSysError(int16_t errorCode, uint8_t drive);
// Asks the installed function about a critical error of `drive` (0 = A).
int SystemError(int16_t errorCode, uint8_t drive);

// 0 a run-time error, 1 give null, 2 try the allocation again. None
// installed counts as 1.
using HeapErrorFunc = int (*)(size_t size);
extern HeapErrorFunc heapError;
// `size` bytes from the heap, asking heapError while it cannot give them;
// null when it answers 1, or still "again" after 16 tries (std::bad_alloc
// when it answers 0). Freed with memFree.
void* memAlloc(size_t size);
void memFree(void* p);

}  // namespace fw
