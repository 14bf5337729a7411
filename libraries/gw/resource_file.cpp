// Locating the bundle, reading its index, and the shared and owned copies.
#include "gw/resource_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace gw {

// Finds a resource bundle inside a byte stream, checks its index and builds objects from its
// records by key. The constructor runs locate and loadIndex; if either fails the index stays empty
// and lookups return null. Through get, callers share one counted object per key, which stays
// cached after release until freeUnused or the destructor deletes it, while load builds a separate
// one. The writer produces the layout the reader expects: header, records, sorted index and back
// link.
size_t (*MaxAvail)() = [] { return std::numeric_limits<size_t>::max(); };
TGwResourceFile* ResourceFile = nullptr;

namespace {

constexpr int kMaxHops = 8;  // a chain of images and back links never needs more

// A position too near the end simply does not match, so locate can probe any offset.
bool sig(const TStream& s, size_t at, const char* two) {
  const auto& b = s.bytes();
  return at + 2 <= b.size() && b[at] == uint8_t(two[0]) && b[at + 1] == uint8_t(two[1]);
}

uint32_t le32(const TStream& s, size_t at) {
  const auto& b = s.bytes();
  if (at + 4 > b.size()) return 0;
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

uint16_t le16(const TStream& s, size_t at) {
  const auto& b = s.bytes();
  if (at + 2 > b.size()) return 0;
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Compared as unsigned bytes, so keys with codes above 7Fh sort the same whether char is signed or
// not. The writer, the index check and the search all rely on this one order.
bool keyLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return uint8_t(x) < uint8_t(y); });
}

}  // namespace

TGwResourceFile::TGwResourceFile(TStream stream) : s_(std::move(stream)) {
  if (!locate()) items_.clear();
}

std::unique_ptr<TGwResourceFile> TGwResourceFile::open(const std::string& path) {
  // Opened at its end so that tellg gives the size. A file that cannot be read yields an object
  // without resources, not a null pointer.
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> bytes;
  const std::streamoff size = f ? static_cast<std::streamoff>(f.tellg()) : -1;
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    f.seekg(0);
    if (!f.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
  }
  return std::make_unique<TGwResourceFile>(TStream(std::move(bytes)));
}

// Deletes cached objects whatever their use count, so pointers from get must not outlive the file.
TGwResourceFile::~TGwResourceFile() {
  for (auto& it : items_) {
    delete it.obj;
    it.obj = nullptr;
  }
}

bool TGwResourceFile::locate() {
  size_t size = s_.getSize();
  size_t base = 0;
  // A program file carries its bundle at the end, found from the back link.
  if (size >= 8 && sig(s_, size - 8, "FB") && sig(s_, size - 6, "BL")) {
    uint32_t len = le32(s_, size - 4);
    // The length covers the 12-byte header and the 8-byte link, hence at least 20. A 1000-byte
    // bundle ending a 5000-byte file starts at 4000.
    if (len >= 20 && len <= size) base = size - len;
  }
  for (int hop = 0; hop < kMaxHops; ++hop) {
    if (sig(s_, base, "MZ")) {
      uint32_t pages = le16(s_, base + 4), last = le16(s_, base + 2);
      // The last page may be partly used: 3 pages with 100 bytes in the last give 1536 - 412 =
      // 1124. A last value of 0 means a full page.
      uint32_t image = 512 * pages - ((512 - last % 512) % 512);
      if (image == 0 || base + image >= size) return false;
      base += image;
    } else if (sig(s_, base, "FB") && sig(s_, base + 2, "PR")) {
      base_ = base;
      uint32_t resSize = le32(s_, base + 4), indexPos = le32(s_, base + 8);
      return loadIndex(indexPos, resSize);
    } else if (sig(s_, base, "FB") && sig(s_, base + 2, "BL")) {
      // The length includes the link's own 8 bytes, so going back len - 8 from the link reaches
      // the bundle's start.
      uint32_t len = le32(s_, base + 4);
      if (len <= 8 + 12 || len - 8 > base) return false;  // must step back and make progress
      base -= len - 8;
    } else {
      return false;
    }
  }
  return false;
}

bool TGwResourceFile::loadIndex(uint32_t indexPos, uint32_t resSize) {
  size_t size = s_.getSize();
  if (indexPos < 12 || indexPos > resSize || base_ + resSize > size) return false;
  s_.seek(base_ + indexPos);
  uint16_t n = s_.readWord();
  s_.readWord();  // limit
  s_.readWord();  // delta
  // Collected aside and moved into items_ only after the last check, so a broken index never
  // becomes visible.
  std::vector<Item> items;
  for (uint16_t i = 0; i < n && s_.ok(); ++i) {
    Item it;
    it.pos = s_.readLong();
    it.size = s_.readLong();
    it.key = s_.readStr();
    // Every record lies among the stored objects.
    if (it.pos < 12 || it.size < 2 || it.pos > indexPos || it.size > indexPos - it.pos)
      return false;
    // Keys must rise strictly. That rules out duplicates and lets find use a binary search.
    if (!items.empty() && !keyLess(items.back().key, it.key)) return false;
    items.push_back(std::move(it));
  }
  s_.readByte();  // duplicates
  if (!s_.ok() || s_.getPos() > base_ + resSize) return false;
  items_ = std::move(items);
  return true;
}

const TGwResourceFile::Item* TGwResourceFile::find(std::string_view key) const {
  std::string k(key);
  auto it = std::lower_bound(items_.begin(), items_.end(), k,
                             [](const Item& a, const std::string& b) { return keyLess(a.key, b); });
  if (it == items_.end() || it->key != k) return nullptr;
  return &*it;
}

TStreamable* TGwResourceFile::read(const Item& it) {
  // Each record is read from its own bytes, so a bad one cannot reach the next.
  const auto& b = s_.bytes();
  size_t from = base_ + it.pos;
  TStream rec(std::vector<uint8_t>(b.begin() + from, b.begin() + from + it.size));
  TStreamable* p = rec.get();
  // An object may have been built before the record ran out or failed, so it is deleted and not
  // handed on.
  if (!rec.ok()) {
    delete p;
    return nullptr;
  }
  return p;
}

TStreamable* TGwResourceFile::get(std::string_view key) {
  auto* it = const_cast<Item*>(find(key));
  if (!it) return nullptr;
  if (it->obj) {
    ++it->useCount;
    return it->obj;
  }
  it->obj = read(*it);
  // After a failed read obj stays null, so the next get tries again.
  if (it->obj) it->useCount = 1;
  return it->obj;
}

void TGwResourceFile::release(TStreamable* p) {
  if (!p) return;
  for (auto& it : items_) {
    if (it.obj == p) {
      // At zero the object stays cached for the next get, and only freeUnused may then drop it. A
      // pointer that is not cached is ignored.
      if (it.useCount > 0) --it.useCount;
      return;
    }
  }
}

// The result is not entered in the cache, so the caller has to delete it, and release has no
// effect on it.
TStreamable* TGwResourceFile::load(std::string_view key) {
  const Item* it = find(key);
  return it ? read(*it) : nullptr;
}

void TGwResourceFile::dispose(Item& it) {
  delete it.obj;
  it.obj = nullptr;
}

int TGwResourceFile::freeUnused(uint32_t size) {
  auto free = [](const Item& it) { return it.obj && it.useCount == 0; };
  // The best fit first: a cached object of about the size asked for.
  uint64_t twice = uint64_t(size) * 2;
  for (auto& it : items_) {
    // For a size of 100 this takes the first unused object with a record of 100 to 199 bytes, and
    // drops it even if memory would suffice.
    if (free(it) && it.size >= size && it.size < twice) {
      dispose(it);
      break;
    }
  }
  auto next = [&]() -> Item* {
    for (auto& it : items_)
      if (free(it) && it.size >= size) return &it;
    return nullptr;
  };
  Item* it = next();
  // Starts with an unused object at least as large as the request, then drops any unused ones in
  // index order. If none is large enough, the loop does not run.
  while (it && MaxAvail() < size) {
    dispose(*it);
    it = nullptr;
    for (auto& i : items_)
      if (free(i)) {
        it = &i;
        break;
      }
  }
  // 2 means the request now fits, 1 that it does not.
  return MaxAvail() >= size ? 2 : 1;
}

TStreamable* GetResource(std::string_view key) {
  return ResourceFile ? ResourceFile->get(key) : nullptr;
}

void ReleaseResource(TStreamable* p) {
  if (ResourceFile && p) ResourceFile->release(p);
}

TStreamable* LoadResource(std::string_view key) {
  return ResourceFile ? ResourceFile->load(key) : nullptr;
}

// The object is written out at once, so it need not live until finish.
void TGwBundleWriter::add(std::string key, const TStreamable& obj) {
  TStream s;
  s.put(&obj);
  entries_.push_back({std::move(key), s.bytes()});
}

std::vector<uint8_t> TGwBundleWriter::finish() const {
  TStream s;
  s.write("FBPR", 4);
  // These two fields hold the place of the bundle size and the index position, which are known
  // only at the end.
  s.writeLong(0);
  s.writeLong(0);
  struct Ref {
    std::string key;
    uint32_t pos, size;
  };
  std::vector<Ref> refs;
  for (const auto& e : entries_) {
    refs.push_back(
        {e.key, static_cast<uint32_t>(s.getPos()), static_cast<uint32_t>(e.record.size())});
    s.write(e.record.data(), e.record.size());
  }
  // Only the references are sorted; the records stay in the order added. Keys must be distinct,
  // since loadIndex accepts only a rising order.
  std::sort(refs.begin(), refs.end(),
            [](const Ref& a, const Ref& b) { return keyLess(a.key, b.key); });
  uint32_t indexPos = static_cast<uint32_t>(s.getPos());
  s.writeWord(static_cast<uint16_t>(refs.size()));
  // The limit is the count rounded up to a multiple of 8, so 10 entries give 16.
  s.writeWord(static_cast<uint16_t>((refs.size() + 7) / 8 * 8));
  s.writeWord(8);
  for (const auto& r : refs) {
    s.writeLong(r.pos);
    s.writeLong(r.size);
    s.writeStr(r.key);
  }
  s.writeByte(0);
  // Taken before the back link, so the size leaves those 8 bytes out and the link adds them.
  uint32_t resSize = static_cast<uint32_t>(s.getPos());
  s.write("FBBL", 4);
  s.writeLong(resSize + 8);
  s.seek(4);
  s.writeLong(resSize);
  s.writeLong(indexPos);
  return s.bytes();
}

}  // namespace gw
