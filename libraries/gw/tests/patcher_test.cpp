// Redirection records over the framework's routine table.
#include "gw/patcher.h"

#include <gtest/gtest.h>

#include "framework/routines.h"

namespace {

int calls = 0;
void replacement() { ++calls; }
void other() { calls += 10; }

class Patcher : public ::testing::Test {
 protected:
  void TearDown() override {
    gw::RemovePatches();
    fw::restoreDefaultRoutines();
  }
  fw::ViewRoutines& r = fw::routines();
};

TEST_F(Patcher, RedirectSuspendResumeRemove) {
  auto original = r.hideMouse;
  gw::PatchCode(&r.hideMouse, &replacement);
  ASSERT_NE(gw::Patches(), nullptr);
  EXPECT_EQ(r.hideMouse, &replacement);
  gw::TogglePatch(&r.hideMouse);
  EXPECT_EQ(r.hideMouse, original);
  gw::TogglePatch(&r.hideMouse);  // twice: as before
  EXPECT_EQ(r.hideMouse, &replacement);
  EXPECT_FALSE(gw::Patches()->suspended);
  gw::ResumePatch(&r.hideMouse);  // active already: nothing
  EXPECT_EQ(r.hideMouse, &replacement);
  gw::SuspendPatch(&r.hideMouse);
  gw::SuspendPatch(&r.hideMouse);  // suspended already: nothing
  EXPECT_EQ(r.hideMouse, original);
  EXPECT_TRUE(gw::Patches()->suspended);
  gw::TogglePatch(&r.showMouse);  // no record: nothing
  // Removing while suspended leaves the routine's own pointer.
  gw::RemovePatches();
  EXPECT_EQ(r.hideMouse, original);
  EXPECT_EQ(gw::Patches(), nullptr);
}

TEST_F(Patcher, SelfRedirectionAndReinstallation) {
  auto original = r.showMouse;
  gw::PatchCode(&r.showMouse, original);  // onto itself: no record
  EXPECT_EQ(gw::Patches(), nullptr);
  gw::PatchCode(&r.showMouse, &replacement);
  gw::SuspendPatch(&r.showMouse);
  // A second installation re-uses the record, so removal restores the original.
  gw::PatchCode(&r.showMouse, &other);
  EXPECT_EQ(r.showMouse, &other);
  EXPECT_EQ(gw::Patches()->next, nullptr);
  r.showMouse();
  EXPECT_EQ(calls, 10);
  gw::RemovePatches();
  EXPECT_EQ(r.showMouse, original);
}

}  // namespace
