// The byte stream and the type registry of stored objects.
#include "gw/stream.h"

#include <cstring>
#include <map>

#include "framework/view.h"

namespace gw {
namespace {

// Reads and writes objects as a type number followed by the fields each type stores. Loaders are
// registered here by number; get looks one up and hands it the stream, and put is the reverse.
// Errors are sticky: once ok_ is false, reads yield zeros and writes do nothing, so a loader can
// read all its fields and check once at the end.
std::map<uint16_t, StreamLoader>& registry() {
  // Created on first use, so types may register during static initialisation of other source
  // files.
  static std::map<uint16_t, StreamLoader> r;
  return r;
}

}  // namespace

void TStream::seek(size_t pos) {
  // A position equal to the size is valid, since that is where appending starts. A failed seek
  // leaves the position alone.
  if (pos > data_.size())
    ok_ = false;
  else
    pos_ = pos;
}

void TStream::read(void* p, size_t n) {
  if (n == 0) return;
  if (!ok_ || remaining() < n) {
    ok_ = false;
    // The buffer is cleared on failure, so readByte, readWord and readLong never return
    // uninitialised bytes.
    std::memset(p, 0, n);
    return;
  }
  if (n) std::memcpy(p, data_.data() + pos_, n);
  pos_ += n;
}

void TStream::skip(size_t n) {
  if (!ok_ || remaining() < n)
    ok_ = false;
  else
    pos_ += n;
}

uint8_t TStream::readByte() {
  uint8_t b;
  read(&b, 1);
  return b;
}

uint16_t TStream::readWord() {
  uint8_t b[2];
  read(b, 2);
  // The low byte comes first: 34 12 reads as 0x1234.
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t TStream::readLong() {
  uint8_t b[4];
  read(b, 4);
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

std::string TStream::readStr() {
  uint8_t n = readByte();
  std::string s(n, '\0');
  read(s.data(), n);
  return ok_ ? s : std::string();
}

void TStream::write(const void* p, size_t n) {
  if (!ok_ || n == 0) return;
  // Writing in the middle overwrites what is there; the data grows only when the end is passed.
  if (pos_ + n > data_.size()) data_.resize(pos_ + n);
  if (n) std::memcpy(data_.data() + pos_, p, n);
  pos_ += n;
}

void TStream::writeByte(uint8_t b) { write(&b, 1); }
void TStream::writeWord(uint16_t w) {
  uint8_t b[2] = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)};
  write(b, 2);
}
void TStream::writeLong(uint32_t l) {
  uint8_t b[4] = {static_cast<uint8_t>(l), static_cast<uint8_t>(l >> 8),
                  static_cast<uint8_t>(l >> 16), static_cast<uint8_t>(l >> 24)};
  write(b, 4);
}
void TStream::writeStr(std::string_view s) {
  // The length is stored in one byte, so a longer text is cut to its first 255 characters.
  size_t n = s.size() > 255 ? 255 : s.size();
  writeByte(static_cast<uint8_t>(n));
  write(s.data(), n);
}

TStreamable* TStream::get() {
  uint16_t id = readWord();
  // Type 0 stands for a null object and is not an error, so callers must look at ok() to tell it
  // from a failure.
  if (!ok_ || id == 0) return nullptr;
  auto it = registry().find(id);
  if (it == registry().end()) {
    // The record carries no length, so an unknown type cannot be skipped and the stream is given
    // up.
    ok_ = false;
    return nullptr;
  }
  TStreamable* p = it->second(*this);
  if (!p || !ok_) {
    // An object whose loader ran past the data is dropped here, so the caller gets a complete
    // object or null.
    delete p;
    ok_ = false;
    return nullptr;
  }
  return p;
}

void TStream::put(const TStreamable* p) {
  if (!p) {
    writeWord(0);
    return;
  }
  writeWord(p->streamId());
  p->store(*this);
}

// emplace keeps the first loader registered for a number; a later one for the same number is
// ignored.
void RegisterType(uint16_t id, StreamLoader load) { registry().emplace(id, load); }
bool TypeRegistered(uint16_t id) { return registry().count(id) != 0; }

// The order and widths must match StoreViewFields. Coordinates go through int16_t so that negative
// origins survive.
void LoadViewFields(TStream& s, fw::TView& v) {
  auto i16 = [&] { return static_cast<int16_t>(s.readWord()); };
  v.origin.x = i16();
  v.origin.y = i16();
  v.size.x = i16();
  v.size.y = i16();
  v.cursor.x = i16();
  v.cursor.y = i16();
  v.growMode = s.readByte();
  v.dragMode = s.readByte();
  v.helpCtx = s.readWord();
  v.state = s.readWord();
  v.options = s.readWord();
  v.eventMask = s.readWord();
  // A negative size fails the stream, which makes the calling loader reject the whole view.
  if (v.size.x < 0 || v.size.y < 0) s.fail();
}

void StoreViewFields(TStream& s, const fw::TView& v) {
  auto w = [&](int x) { s.writeWord(static_cast<uint16_t>(x)); };
  w(v.origin.x);
  w(v.origin.y);
  w(v.size.x);
  w(v.size.y);
  w(v.cursor.x);
  w(v.cursor.y);
  s.writeByte(v.growMode);
  s.writeByte(v.dragMode);
  w(v.helpCtx);
  w(v.state);
  w(v.options);
  w(v.eventMask);
}

}  // namespace gw
