// The report window on a stream: written, read and written again to the same
// bytes, with its lines, bars and frame; a damaged record gives nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gw/application.h"
#include "gw/bitmap_font.h"
#include "gw/dialog_stream.h"
#include "gw/event_driver.h"
#include "gw/frame.h"
#include "gw/primitives.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "voradex/report.h"
#include "voradex/report_window.h"

namespace voradex {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes a report window to a stream, reads it back and compares a second writing with the first,
// byte for byte. The fixture installs a machine, display, font and the stream types before the
// test body and takes them down after it. put() makes the bytes for the window, for its copy and
// for the viewer alone. Shortened records must then yield no object.
class ReportStream : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the machine is new too; as a member it
  // outlives TearDown, which clears the global pointer to it.
  pc::Machine m{"voradex"};
  void SetUp() override {
    pc::set_machine(&m);
    gw::SetDisplayCodeForTests(0x1A, 8);
    gw::SetMousePresentForTests(0);
    gw::InitViewLayer(13);
    gw::SysFont = gw::TGwBitmapFont::create(pc::rom_font(14), 14);
    gw::RegisterGwTypes();
    RegisterReport();
  }
  void TearDown() override {
    delete gw::SysFont;
    gw::SysFont = nullptr;
    gw::DoneViewLayer();
    gw::SetMousePresentForTests(-1);
    pc::set_machine(nullptr);
  }
  static Bytes put(const fw::TView& v) {
    gw::TStream s;
    gw::PutView(s, &v);
    return s.bytes();
  }
};

TEST_F(ReportStream, WritesReadsAndWritesTheSameBytes) {
  Report r;
  r.Title = "Отчет";
  r.Width = 400;
  r.Height = 200;
  r.Lines = {"first line", "", "a much longer third line of the report"};
  std::unique_ptr<TReportWindow> w(MakeReportWindow(r));
  const Bytes first = put(*w);
  // The record starts with its type number, low byte first: 0x51 0xC3 reads as 0xC351, which is
  // 50001.
  ASSERT_EQ(first[0] | first[1] << 8, 50001);
  gw::TStream in(first);
  std::unique_ptr<gw::TStreamable> p(in.get());
  auto* back = dynamic_cast<TReportWindow*>(p.get());
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->viewer, nullptr);
  EXPECT_EQ(back->viewer->Lines(), r.Lines);
  EXPECT_NE(back->viewer->hScrollBar, nullptr);
  EXPECT_NE(back->viewer->vScrollBar, nullptr);
  auto* frame = dynamic_cast<gw::TGwFrame*>(back->frame);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->borderWidth, 2);
  EXPECT_EQ(put(*back), first);
  // The viewer alone, and cuts of the window's record.
  const Bytes viewer = put(*back->viewer);
  EXPECT_EQ(viewer[0] | viewer[1] << 8, 50000);
  // Prefixes of 0, 7, 14 and so on bytes, each shorter than the whole record, must give null.
  for (size_t cut = 0; cut < first.size(); cut += 7) {
    gw::TStream s(Bytes(first.begin(), first.begin() + static_cast<long>(cut)));
    EXPECT_EQ(s.get(), nullptr) << cut;
  }
}

}  // namespace
}  // namespace voradex
