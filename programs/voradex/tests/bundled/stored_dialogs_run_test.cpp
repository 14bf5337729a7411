// Runs of the program carrying its resource bundle: the stored load dialog
// draws with its 2-pixel border (the close box inside it from (182, 67)) and
// shows its scroll bar, with no files and with more than a list of them.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/script_run.h"

int voradex_main();

namespace {

namespace fs = std::filesystem;

// The snapshot's pixels: our own PNG writer's single IDAT of 8-bit RGB rows,
// each after a filter byte 0.
class Picture {
 public:
  explicit Picture(const std::string& png) {
    size_t at = 8;
    std::string idat;
    while (at + 8 <= png.size()) {
      const auto* b = reinterpret_cast<const unsigned char*>(png.data() + at);
      const size_t n = size_t(b[0]) << 24 | size_t(b[1]) << 16 | size_t(b[2]) << 8 | b[3];
      const std::string type = png.substr(at + 4, 4);
      if (type == "IHDR") {
        const auto* d = b + 8;
        width_ = int(d[0]) << 24 | int(d[1]) << 16 | int(d[2]) << 8 | d[3];
        height_ = int(d[4]) << 24 | int(d[5]) << 16 | int(d[6]) << 8 | d[7];
      } else if (type == "IDAT") {
        idat += png.substr(at + 8, n);
      }
      at += 12 + n;
    }
    rows_.resize(size_t(height_) * (1 + 3 * size_t(width_)));
    uLongf len = rows_.size();
    ok_ = width_ > 0 && uncompress(rows_.data(), &len, reinterpret_cast<const Bytef*>(idat.data()),
                                   idat.size()) == Z_OK;
  }
  bool ok() const { return ok_; }
  // The pixel as 0xRRGGBB.
  uint32_t at(int x, int y) const {
    const uint8_t* p = &rows_[size_t(y) * (1 + 3 * size_t(width_)) + 1 + 3 * size_t(x)];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }

 private:
  int width_ = 0, height_ = 0;
  bool ok_ = false;
  std::vector<uint8_t> rows_;
};

constexpr uint32_t kBlack = 0x000000, kGrey = 0xAAAAAA;

class BundledRun : public ::testing::Test {
 protected:
  fs::path dir, before;
  void SetUp() override {
    before = fs::current_path();
    dir = fs::temp_directory_path() / ("voradex-bundled-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(dir);
  }
  static Picture loadDialog() {
    auto r = testing_support::run_script("voradex", &voradex_main, "F3 wait:50 snap:l");
    EXPECT_EQ(r.status, 3) << r.err << r.script_error;
    return Picture(r.snap("l").png);
  }
};

TEST_F(BundledRun, TheStoredLoadDialogKeepsItsFrameAndShowsItsBar) {
  for (int files : {0, 16}) {
    for (int i = 0; i < files; ++i) std::ofstream(dir / ("m" + std::to_string(i) + ".mdl")) << "x";
    Picture p = loadDialog();
    ASSERT_TRUE(p.ok()) << files;
    // The dialog is centred at (180, 65); its close box's face starts 2
    // pixels in, inside the title bar's outline.
    EXPECT_EQ(p.at(182, 67), kGrey) << files;
    EXPECT_NE(p.at(181, 67), kGrey) << files;
    EXPECT_NE(p.at(182, 66), kGrey) << files;
    // The list's bar, outlined from (430, 149) to (446, 234).
    for (int y = 149; y <= 234; ++y) EXPECT_EQ(p.at(430, y), kBlack) << files << " row " << y;
  }
}

}  // namespace
