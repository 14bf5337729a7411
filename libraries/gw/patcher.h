// Redirection of the framework's replaceable view routines: each record
// remembers what a slot of the routine table held before, can put it back
// for the length of a call (suspend/resume, toggle) and restores every slot
// when the layer ends.
#pragma once

#include <cstddef>
#include <cstring>

namespace gw {

struct TGwPatch {
  TGwPatch* next = nullptr;
  void* target = nullptr;  // the slot
  unsigned char saved[sizeof(void (*)())] = {};
  bool suspended = false;
};

// The first record of the list (null when none).
TGwPatch* Patches();

// Redirects the slot to `replacement`. Nothing when the slot already holds
// it. A slot that has a record keeps that one record (re-activated), so a
// second installation never leaves the slot redirected after RemovePatches.
void PatchSlot(void* slot, const void* replacementBytes);
void TogglePatch(void* slot);
void SuspendPatch(void* slot);
void ResumePatch(void* slot);
void RemovePatches();

template <typename F>
void PatchCode(F* slot, F replacement) {
  static_assert(sizeof(F) == sizeof(void (*)()));
  PatchSlot(slot, &replacement);
}

}  // namespace gw
