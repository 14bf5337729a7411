// The bundle: its layout as written, where it is found, shared and owned copies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "graph/graph.h"
#include "gw/bgi_driver.h"
#include "gw/bitmap_font.h"
#include "gw/resource_file.h"

namespace {

using namespace gw;

// A small stored object of the tests (type 999): one word.
class Counter : public TStreamable {
 public:
  explicit Counter(uint16_t v) : value(v) { ++alive; }
  ~Counter() override { --alive; }
  uint16_t streamId() const override { return 999; }
  void store(TStream& s) const override { s.writeWord(value); }
  static TStreamable* load(TStream& s) { return new Counter(s.readWord()); }
  uint16_t value;
  static int alive;
};
int Counter::alive = 0;

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

std::vector<uint8_t> sampleBundle() {
  RegisterType(999, &Counter::load);
  TGwBundleWriter w;
  w.add("Zeta", Counter(3));
  w.add("Alpha", Counter(1));
  w.add("FN_SCRIPT", Counter(7));
  w.add("FileLoadDialog", Counter(8));
  w.add("Big", Counter(9));
  return w.finish();
}

TEST(Bundle, LayoutAsWritten) {
  auto b = sampleBundle();
  ASSERT_GE(b.size(), 20u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "FBPR");
  uint32_t r = le32(b, 4), i = le32(b, 8);
  EXPECT_EQ(i, 12u + 5 * 4);  // five records of type id and word
  EXPECT_EQ(std::string(b.begin() + r, b.begin() + r + 4), "FBBL");
  EXPECT_EQ(le32(b, r + 4), r + 8);
  EXPECT_EQ(b.size(), r + 8);
  // Index: count 5, limit 8, delta 8; items sorted byte-wise.
  EXPECT_EQ(b[i] | b[i + 1] << 8, 5);
  EXPECT_EQ(b[i + 2] | b[i + 3] << 8, 8);
  TGwResourceFile f{TStream(b)};
  ASSERT_EQ(f.count(), 5);
  const char* order[] = {"Alpha", "Big", "FN_SCRIPT", "FileLoadDialog", "Zeta"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.item(k).key, order[k]);
  EXPECT_EQ(f.item(4).pos, 12u);  // "Zeta" was stored first
  EXPECT_EQ(f.item(4).size, 4u);
  // Two builds give the same bytes.
  EXPECT_EQ(sampleBundle(), b);
}

TEST(Bundle, SharedAndOwnedCopies) {
  TGwResourceFile f{TStream(sampleBundle())};
  ResourceFile = &f;
  auto* a = GetResource("Alpha");
  ASSERT_NE(a, nullptr);
  static_cast<Counter*>(a)->value = 42;  // state kept while cached
  EXPECT_EQ(GetResource("Alpha"), a);
  EXPECT_EQ(f.find("Alpha")->useCount, 2);
  ReleaseResource(a);
  ReleaseResource(a);
  ReleaseResource(a);  // more releases than gets change nothing
  EXPECT_EQ(f.find("Alpha")->useCount, 0);
  auto* again = GetResource("Alpha");
  EXPECT_EQ(again, a);
  EXPECT_EQ(static_cast<Counter*>(again)->value, 42);
  std::unique_ptr<TStreamable> own(LoadResource("Alpha"));
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own.get(), a);
  EXPECT_EQ(static_cast<Counter*>(own.get())->value, 1);
  for (const char* absent : {"FONT8X14", "IR_STOP", ""}) {
    EXPECT_EQ(GetResource(absent), nullptr);
    EXPECT_EQ(LoadResource(absent), nullptr);
  }
  ResourceFile = nullptr;
  EXPECT_EQ(GetResource("Alpha"), nullptr);
  ReleaseResource(a);
}

TEST(Bundle, FreeUnusedNeverDropsHeldObjects) {
  int before = Counter::alive;
  {
    TGwResourceFile f{TStream(sampleBundle())};
    auto* held = f.get("Alpha");
    f.get("Big");
    f.release(f.get("Zeta"));
    f.release(f.find("Big")->obj);
    ASSERT_EQ(Counter::alive, before + 3);
    static int freed;
    freed = 0;
    MaxAvail = [] { return static_cast<size_t>(freed >= 2 ? 100 : 0); };
    // Each disposal counts as room found once two are gone.
    int start = Counter::alive;
    EXPECT_EQ(f.freeUnused(4), 1);  // only two are free, and room never comes
    freed = start - Counter::alive;
    EXPECT_EQ(Counter::alive, before + 1);
    EXPECT_EQ(f.find("Alpha")->obj, held);
    EXPECT_EQ(f.freeUnused(4), 2);
    MaxAvail = [] { return static_cast<size_t>(-1); };
  }
  EXPECT_EQ(Counter::alive, before);  // the file disposes what it cached
}

TEST(Bundle, FoundAfterImagesAndBackLinks) {
  auto bundle = sampleBundle();
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    size_t start;
    int count;
  };
  std::vector<Case> cases;
  cases.push_back({"alone", bundle, 0, 5});
  // A DOS image of 466 pages with 48 bytes in the last one: 0x3A230 bytes.
  std::vector<uint8_t> mz(0x3A230, 0);
  mz[0] = 'M';
  mz[1] = 'Z';
  mz[2] = 48;
  mz[4] = 466 & 0xFF;
  mz[5] = 466 >> 8;
  auto withMz = mz;
  withMz.insert(withMz.end(), bundle.begin(), bundle.end());
  cases.push_back({"dos image", withMz, 0x3A230, 5});
  std::vector<uint8_t> elf = {0x7F, 'E', 'L', 'F'};
  elf.resize(5000, 0x90);
  auto withElf = elf;
  withElf.insert(withElf.end(), bundle.begin(), bundle.end());
  cases.push_back({"program file", withElf, 5000, 5});
  cases.push_back({"no bundle", elf, 0, 0});
  cases.push_back({"empty", {}, 0, 0});
  // A back link of length 8 at the start must not loop.
  cases.push_back({"short link", {'F', 'B', 'B', 'L', 8, 0, 0, 0}, 0, 0});
  auto damaged = bundle;
  damaged[le32(bundle, 8) + 6] = 0xFF;  // the first item's position far outside
  cases.push_back({"damaged index", damaged, 0, 0});
  auto truncated = withElf;
  truncated.resize(truncated.size() - 30);
  cases.push_back({"cut short", truncated, 0, 0});
  for (auto& c : cases) {
    TGwResourceFile f{TStream(c.file)};
    EXPECT_EQ(f.count(), c.count) << c.name;
    if (c.count) {
      EXPECT_EQ(f.bundleStart(), c.start) << c.name;
      std::unique_ptr<TStreamable> z(f.load("Zeta"));
      ASSERT_NE(z, nullptr) << c.name;
      EXPECT_EQ(static_cast<Counter*>(z.get())->value, 3);
    }
  }
}

TEST(Bundle, DriverObject) {
  RegisterGwBGI();
  auto img = MakeDriverImage();
  // Someone else's image is registered and not owned.
  std::unique_ptr<TGwBGIDriver> d(TGwBGIDriver::create(img.data(), img.size()));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->owns());
  EXPECT_EQ(d->image(), img.data());
  d.reset();
  EXPECT_TRUE(TGwBGIDriver::validImage(img.data(), img.size()));
  // Loaded from a record it owns its copy; a record of size 0 or a foreign blob is refused.
  TStream ok;
  ok.writeWord(1080);
  ok.writeWord(static_cast<uint16_t>(img.size()));
  ok.write(img.data(), img.size());
  TStream zero;
  zero.writeWord(1080);
  zero.writeWord(0);
  TStream foreign;
  foreign.writeWord(1080);
  foreign.writeWord(4);
  foreign.write("PK\x08\x08", 4);
  for (int round = 0; round < 2; ++round) {  // before and after a shell
    ok.seek(0);
    std::unique_ptr<TStreamable> p(ok.get());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(static_cast<TGwBGIDriver*>(p.get())->owns());
    TStream again;
    again.put(p.get());
    EXPECT_EQ(again.bytes(), ok.bytes());
  }
  zero.seek(0);
  EXPECT_EQ(zero.get(), nullptr);
  foreign.seek(0);
  EXPECT_EQ(foreign.get(), nullptr);
  graph::refuse_for_tests(graph::Refusal::Driver, graph::kNoDriver);
  ok = TStream(ok.bytes());
  EXPECT_EQ(ok.get(), nullptr);
  graph::refuse_for_tests(graph::Refusal::Driver, 0);
}

}  // namespace
