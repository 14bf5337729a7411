// The resource bundle: stored objects with a sorted index of keys, found in
// a stand-alone file, after a DOS program image or at the end of a program
// file through its back link. Shared copies (get) stay cached for the whole
// run, so a dialog fetched twice is the same object; load gives a fresh copy
// owned by the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gw/stream.h"

namespace gw {

class TGwResourceFile {
 public:
  struct Item {
    uint32_t pos = 0, size = 0;
    std::string key;
    TStreamable* obj = nullptr;
    uint16_t useCount = 0;
  };

  explicit TGwResourceFile(TStream stream);
  // The file's bytes; an unreadable file gives an empty index.
  static std::unique_ptr<TGwResourceFile> open(const std::string& path);
  ~TGwResourceFile();
  TGwResourceFile(const TGwResourceFile&) = delete;
  TGwResourceFile& operator=(const TGwResourceFile&) = delete;

  int count() const { return static_cast<int>(items_.size()); }
  const Item& item(int i) const { return items_[i]; }
  const Item* find(std::string_view key) const;
  size_t bundleStart() const { return base_; }

  TStreamable* get(std::string_view key);
  void release(TStreamable* p);
  TStreamable* load(std::string_view key);
  // Drops cached objects nobody holds until `size` bytes can be had: 2 when
  // they can afterwards, else 1 (the answers of a heap-error function).
  int freeUnused(uint32_t size);

 private:
  bool locate();
  bool loadIndex(uint32_t indexPos, uint32_t resSize);
  TStreamable* read(const Item& it);
  void dispose(Item& it);

  TStream s_;
  size_t base_ = 0;
  std::vector<Item> items_;
};

// The largest block the heap could give (for freeUnused); tests replace it.
extern size_t (*MaxAvail)();

// The layer's resource file (null: every access gives null).
extern TGwResourceFile* ResourceFile;
TStreamable* GetResource(std::string_view key);
void ReleaseResource(TStreamable* p);
TStreamable* LoadResource(std::string_view key);

// Writes a bundle: the objects in the order added, then the sorted index and
// the back link. The same objects give the same bytes.
class TGwBundleWriter {
 public:
  void add(std::string key, const TStreamable& obj);
  std::vector<uint8_t> finish() const;

 private:
  struct Entry {
    std::string key;
    std::vector<uint8_t> record;
  };
  std::vector<Entry> entries_;
};

}  // namespace gw
