// Stored objects of the layer: a little-endian byte stream held in memory,
// the registry of stream type ids with their loaders, and the view fields
// every stored view begins with. Reads past the end fail the stream and give
// zeros; a failed stream stays failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TView;
}

namespace gw {

class TStream;

// An object that can be put on a stream under its registered type id.
class TStreamable {
 public:
  virtual ~TStreamable() = default;
  virtual uint16_t streamId() const = 0;
  virtual void store(TStream& s) const = 0;
};

class TStream {
 public:
  TStream() = default;
  explicit TStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  size_t getPos() const { return pos_; }
  size_t getSize() const { return data_.size(); }
  size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
  void seek(size_t pos);
  const std::vector<uint8_t>& bytes() const { return data_; }

  uint8_t readByte();
  uint16_t readWord();
  uint32_t readLong();
  void read(void* p, size_t n);
  // Skips n bytes; fails when fewer remain.
  void skip(size_t n);
  // Length byte and characters.
  std::string readStr();

  void writeByte(uint8_t b);
  void writeWord(uint16_t w);
  void writeLong(uint32_t l);
  void write(const void* p, size_t n);
  void writeStr(std::string_view s);

  // A type id and the object's fields; id 0 is the null object. An unknown
  // id or a failed load fails the stream and gives null.
  TStreamable* get();
  void put(const TStreamable* p);

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
  bool ok_ = true;
};

using StreamLoader = TStreamable* (*)(TStream&);
// Registers a type id once; a second registration of the id is ignored.
void RegisterType(uint16_t id, StreamLoader load);
bool TypeRegistered(uint16_t id);

// The 22 bytes every stored view starts with: origin, size and cursor as
// 16-bit pairs, grow and drag mode bytes, help context, state, options and
// event mask words.
void LoadViewFields(TStream& s, fw::TView& v);
void StoreViewFields(TStream& s, const fw::TView& v);

}  // namespace gw
