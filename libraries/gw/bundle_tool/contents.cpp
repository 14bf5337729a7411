// What the bundle holds: fonts, cursors, icons, the about picture and the
// graphics driver, under the keys the program asks for.
#include "gw/bundle_tool/contents.h"

#include <memory>
#include <stdexcept>

#include "gw/bgi_driver.h"
#include "gw/bitmap_font.h"
#include "gw/bundle_tool/art.h"
#include "gw/bundle_tool/dialogs.h"
#include "gw/bundle_tool/raster_file.h"
#include "gw/bundle_tool/sysfont.h"
#include "gw/icon.h"
#include "gw/image.h"
#include "gw/raster_font.h"
#include "gw/resource_file.h"
#include "gw/stroke_font.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/host_files.h"
#include "pc/machine.h"

namespace gw_bundle {

namespace {

// A status other than Ok becomes an exception that carries the path, so a missing source stops the
// build instead of giving an empty item.
std::string readFile(const std::string& path) {
  std::string bytes;
  if (pc::files::read_file(path, bytes) != pc::files::ReadStatus::Ok)
    throw std::runtime_error("cannot read " + path);
  return bytes;
}

// The system font's record keeps the height code 1 (14 rows).
class StoredSysFont : public gw::TStreamable {
 public:
  // Keeps a reference, so the font must outlive this wrapper; it is meant as a temporary inside
  // one add call.
  explicit StoredSysFont(const gw::TGwBitmapFont& f) : font_(f) {}
  // Borrowing the font's own id files the record under the bitmap font's type, so it is read back
  // as that type.
  uint16_t streamId() const override { return font_.streamId(); }
  void store(gw::TStream& s) const override {
    const int h = font_.cellHeight;
    // The byte count of the glyph data comes first: 256 * 14 = 3584 for the system font.
    s.writeWord(static_cast<uint16_t>(256 * h));
    // In memory row r of all 256 characters lies together; the record wants character after
    // character, so the loops swap the two orders.
    for (int c = 0; c < 256; ++c)
      for (int r = 0; r < h; ++r) s.writeByte(font_.data[size_t(r) * 256 + c]);
    s.writeByte(1);
  }

 private:
  const gw::TGwBitmapFont& font_;
};

// An icon holding its own bitmaps.
class OwnedIcon : public gw::TGwIcon {
 public:
  OwnedIcon(const fw::TRect& bounds, gw::Bitmap m, gw::Bitmap p)
      : gw::TGwIcon(bounds, nullptr, nullptr, nullptr),
        mask_(std::move(m)),
        picture_(std::move(p)) {
    // The base starts with null pointers because the bitmaps are constructed after it. They are
    // pointed at the owned bytes here, and an empty bitmap becomes null, meaning no such part.
    mask = mask_.empty() ? nullptr : mask_.data();
    picture = picture_.empty() ? nullptr : picture_.data();
  }

 private:
  gw::Bitmap mask_, picture_;
};

template <typename T>
std::unique_ptr<T> checked(T* p, const char* what) {
  if (!p) throw std::runtime_error(std::string(what) + " refused by its reader");
  return std::unique_ptr<T>(p);
}

Art art(const Sources& src, const std::string& name) {
  std::string path = src.artDir + "/" + name;
  return ParseArt(readFile(path), path);
}

// Finds the baseline of a bare glyph set as the lowest inked row of "Z", which has a flat foot and
// no descender. If its last ink is in row 11, the result is 11; a blank glyph gives the bottom
// row.
int zBottom(const uint8_t* glyphs, int height) {
  for (int r = height - 1; r > 0; --r)
    if (glyphs['Z' * height + r]) return r;
  return height - 1;
}

}  // namespace

namespace {

// The objects are made as the program makes them: on a machine in EGA
// graphics with the view layer's routines (graphic frames, bars that stay
// shown), then stored.
class ViewLayerMachine {
 public:
  // The previous machine is remembered before it is replaced, so the destructor can put it back.
  ViewLayerMachine() : before_(pc::current_machine()) {
    pc::set_machine(&machine_);
    gw::InitViewLayer(13);
  }
  ~ViewLayerMachine() {
    // The view layer is shut down while its machine is still current; the member machine itself is
    // destroyed after this body, when nothing points to it as current.
    gw::DoneViewLayer();
    pc::set_machine(before_);
  }
  ViewLayerMachine(const ViewLayerMachine&) = delete;
  ViewLayerMachine& operator=(const ViewLayerMachine&) = delete;

 private:
  pc::Machine* before_;
  pc::Machine machine_{"gw_bundle"};
};

}  // namespace

std::vector<uint8_t> BuildBundle(const Sources& src) {
  // Declared first, so it is destroyed last: the fonts and the writer below go while this machine
  // is still current, also when an exception unwinds.
  ViewLayerMachine layer;
  gw::TGwBundleWriter w;

  Art about = art(src, "about_icon.art");
  w.add("AboutIcon", gw::TGwImage(fw::TRect(0, 0, about.width, about.height), ArtMask(about),
                                  gw::Bitmap{}, ArtPicture(about)));

  std::vector<uint8_t> driverImage = gw::MakeDriverImage();
  w.add("BGIDRIVER70",
        *checked(gw::TGwBGIDriver::create(driverImage.data(), driverImage.size()), "driver"));

  for (auto [key, file] : {std::pair{"CR_HAND", "cr_hand.art"}, {"CR_STICK", "cr_stick.art"}}) {
    Art a = art(src, file);
    // An icon file parses just as well but has no hot spot or glyph, so the kind is checked here.
    if (!a.cursor) throw std::runtime_error(std::string(file) + ": not a cursor");
    w.add(key, gw::TGwCursor(a.hotX, a.hotY, ArtMask(a), ArtGlyph(a)));
  }

  std::string stroke = readFile(src.strokeFile);
  w.add("FN_SCRIPT",
        *checked(gw::TGwStrokeFont::create(std::vector<uint8_t>(stroke.begin(), stroke.end())),
                 "stroked font"));

  // Makes a fresh icon on every call, since a dialog takes over the one it inserts.
  auto icon = [&](const std::string& file) {
    Art a = art(src, file);
    return std::make_unique<OwnedIcon>(fw::TRect(0, 0, a.width, a.height), ArtMask(a),
                                       ArtPicture(a));
  };
  for (auto [key, file] : {std::pair{"IR_CRITICAL", "ir_critical.art"},
                           {"IR_ERROR", "ir_error.art"},
                           {"IR_INFO", "ir_info.art"},
                           {"IR_QUERY", "ir_query.art"},
                           {"IR_WARNING", "ir_warning.art"}})
    w.add(key, *icon(file));

  const std::vector<uint8_t> tall = ProgramGlyphs(16);
  // The spec holds a bare pointer into `tall`, which therefore has to stay alive until the font
  // file is made.
  RasterFileSpec serif{0x200, tall.data(), 16, zBottom(tall.data(), 16), "SERIF"};
  w.add("SERIF", *checked(gw::TGwRasterFont::create(MakeRasterFontFile(serif)), "SERIF"));

  // One glyph buffer feeds both SYSFONT and WINSYS, so the two fonts show the same shapes.
  std::vector<uint8_t> sys = SystemFontGlyphs();
  auto sysFont = checked(gw::TGwBitmapFont::create(sys.data(), kSysFontHeight), "SYSFONT");
  w.add("SYSFONT", StoredSysFont(*sysFont));

  // The baseline is taken from the bitmap font just made, which keeps text in both fonts on one
  // line.
  RasterFileSpec winsys{0x300, sys.data(), kSysFontHeight, sysFont->baseline, "WINSYS"};
  w.add("WINSYS", *checked(gw::TGwRasterFont::create(MakeRasterFontFile(winsys)), "WINSYS"));

  // The dialogs' labels measure themselves in the system font.
  gw::TGwFont* keep = gw::SysFont;
  // A global is borrowed here. It is restored on the normal path and on the throwing one, because
  // sysFont dies with this function and the pointer would dangle.
  gw::SysFont = sysFont.get();
  try {
    AddDialogs(w, [&](const std::string& file) -> std::unique_ptr<gw::TGwImage> {
      // The about picture is stored as a plain image, not as an icon, so it gets its own branch;
      // the other art names go through the icon maker.
      if (file == "about_icon.art") {
        Art a = art(src, file);
        return std::make_unique<gw::TGwImage>(fw::TRect(0, 0, a.width, a.height), ArtMask(a),
                                              gw::Bitmap{}, ArtPicture(a));
      }
      return icon(file);
    });
  } catch (...) {
    gw::SysFont = keep;
    throw;
  }
  gw::SysFont = keep;

  return w.finish();
}

}  // namespace gw_bundle
