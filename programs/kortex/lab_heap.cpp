// The laboratory's heap budget (see lab_heap.h).
#include "lab_heap.h"

#include "lab_fault.h"

namespace kortex {

void LabHeap::take(size_t bytes) {
  if (bytes > kMaxBlock || bytes > budget_ - used_)
    throw OutOfLabMemory{static_cast<unsigned>(bytes)};
  used_ += bytes;
}

}  // namespace kortex
