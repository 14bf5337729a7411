// voradex: start-up of the econometric modelling program. The program's
// directory holds its help file; its resources are bundled in its own file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app_model_app.h"
#include "gw/application.h"
#include "gw/bgi_driver.h"
#include "gw/resource_file.h"
#include "report_window.h"

namespace {

std::string OwnPath() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

}  // namespace

int voradex_main() {
  gw::RegisterGwTypes();
  voradex::RegisterReport();
  std::string self = OwnPath();
  std::string dir = std::filesystem::path(self).parent_path().string();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  // The program file is read only: a running executable cannot be opened
  // for writing.
  if (self.empty() || !std::ifstream(self, std::ios::binary)) {
    std::fputs("Ошибка доступа к ресурсам в файле VORADEX.EXE.\n", stdout);
    std::fflush(stdout);
    return 1;
  }
  auto resources = gw::TGwResourceFile::open(self);
  gw::ResourceFile = resources.get();
  // Released on every way out, also when the program is ended from inside run().
  struct ResourceGuard {
    ~ResourceGuard() { gw::ResourceFile = nullptr; }
  } guard;
  std::unique_ptr<gw::TStreamable> driver(gw::LoadResource("BGIDRIVER70"));
  int graphDriver = 3, graphMode = 1;
  gw::InitGraphics(graphDriver, graphMode, "");
  {
    voradex::TModelApp app(dir);
    app.SetDriver(std::move(driver));
    app.run();
    app.shutDown();
  }
  driver.reset();
  gw::DoneGraphics();
  return 0;
}
