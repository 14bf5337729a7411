// The stored form of the report window and its viewer.
#include "framework/scroll_bar.h"
#include "gw/dialog_stream.h"
#include "report_window.h"
#include "report_window_viewer.h"

namespace voradex {

// Writes the report window and its viewer to a stream and rebuilds them. The window holds a
// reference to its viewer, which load looks up among the loaded subviews. RegisterReport ties both
// loaders to their stream ids.
void TReportViewer::store(gw::TStream& s) const {
  gw::StoreViewFields(s, *this);
  gw::StoreScrollerFields(s, *this);
  gw::PutStringList(s, lines_);
}

gw::TStreamable* TReportViewer::load(gw::TStream& s) {
  auto* v = new TReportViewer(fw::TRect(0, 0, 0, 0), nullptr, nullptr);
  gw::LoadScrollerFields(s, *v);
  std::vector<std::string> lines = gw::GetStringList(s);
  // Checked before the lines are added: a failed read frees the new viewer and yields null.
  if (!s.ok()) {
    delete v;
    return nullptr;
  }
  // longest_ is not stored; AddLine rebuilds it.
  for (const std::string& line : lines) v->AddLine(line);
  return v;
}

void TReportWindow::store(gw::TStream& s) const {
  gw::StoreWindowRecord(s, *this);
  s.writeWord(viewer ? gw::SubviewRef(*viewer, viewer) : 0);
}

gw::TStreamable* TReportWindow::load(gw::TStream& s) {
  return gw::LoadWindowRecord(
      s, [](const fw::TRect& r, const std::string& title) { return new TReportWindow(r, title); },
      [](gw::TStream& in, fw::TWindow& w, const gw::SubviewList& subs) {
        auto& report = static_cast<TReportWindow&>(w);
        report.viewer = dynamic_cast<TReportViewer*>(gw::SubviewAt(subs, in.readWord()));
        // A window without a viewer must not load, because the Alt+S handling uses the pointer
        // unchecked.
        if (!report.viewer) in.fail();
      });
}

void RegisterReport() {
  gw::RegisterType(TReportViewer::kStreamId, &TReportViewer::load);
  gw::RegisterType(TReportWindow::kStreamId, &TReportWindow::load);
}

}  // namespace voradex
