// The records of the redirected routine slots, in the order of installation.
#include "gw/patcher.h"

namespace gw {
namespace {

// Keeps a list of redirected slots, one record for each. A record's saved bytes are the original
// while the redirection is active and the replacement while it is suspended, because exchange
// swaps them with the slot.
TGwPatch* gPatches = nullptr;
constexpr size_t kBytes = sizeof(void (*)());

TGwPatch* find(void* slot) {
  for (TGwPatch* p = gPatches; p; p = p->next)
    if (p->target == slot) return p;
  return nullptr;
}

void exchange(TGwPatch& p) {
  unsigned char tmp[kBytes];
  std::memcpy(tmp, p.target, kBytes);
  std::memcpy(p.target, p.saved, kBytes);
  std::memcpy(p.saved, tmp, kBytes);
  p.suspended = !p.suspended;
}

}  // namespace

TGwPatch* Patches() { return gPatches; }

void PatchSlot(void* slot, const void* replacement) {
  if (std::memcmp(slot, replacement, kBytes) == 0) return;
  if (TGwPatch* p = find(slot)) {
    // Brings the original back into `saved` before the slot is overwritten; otherwise it would be
    // lost.
    if (p->suspended) exchange(*p);
    std::memcpy(slot, replacement, kBytes);
    return;
  }
  auto* p = new TGwPatch;
  p->target = slot;
  std::memcpy(p->saved, slot, kBytes);
  std::memcpy(slot, replacement, kBytes);
  TGwPatch** end = &gPatches;
  while (*end) end = &(*end)->next;
  *end = p;
}

void TogglePatch(void* slot) {
  if (TGwPatch* p = find(slot)) exchange(*p);
}

void SuspendPatch(void* slot) {
  TGwPatch* p = find(slot);
  if (p && !p->suspended) exchange(*p);
}

void ResumePatch(void* slot) {
  TGwPatch* p = find(slot);
  if (p && p->suspended) exchange(*p);
}

void RemovePatches() {
  TGwPatch* p = gPatches;
  gPatches = nullptr;
  while (p) {
    // A suspended record holds the replacement in `saved`, so it is swapped first and the copy
    // below then writes the original.
    if (p->suspended) exchange(*p);
    std::memcpy(p->target, p->saved, kBytes);
    TGwPatch* n = p->next;
    delete p;
    p = n;
  }
}

}  // namespace gw
