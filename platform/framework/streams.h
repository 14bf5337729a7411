// Binary file streams: length-prefixed strings (one length byte, 0..254)
// and little-endian 16-bit words. Reads are bounded by the caller's field;
// any short read or failed write leaves the stream failed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace fw {

class ofpstream {
 public:
  ofpstream() = default;
  explicit ofpstream(const std::string& name) { open(name); }
  ~ofpstream() { close(); }
  ofpstream(const ofpstream&) = delete;
  ofpstream& operator=(const ofpstream&) = delete;

  bool open(const std::string& name);
  // Flushes and closes; false when anything failed since open.
  bool close();
  bool good() const { return f_ != nullptr && ok_; }

  void writeString(const char* s);  // at most 254 bytes are kept
  void writeWord(uint16_t w);
  void writeBytes(const void* p, size_t n);

 private:
  std::FILE* f_ = nullptr;
  bool ok_ = false;
};

class ifpstream {
 public:
  ifpstream() = default;
  explicit ifpstream(const std::string& name) { open(name); }
  ~ifpstream() { close(); }
  ifpstream(const ifpstream&) = delete;
  ifpstream& operator=(const ifpstream&) = delete;

  bool open(const std::string& name);
  void close();
  bool good() const { return f_ != nullptr && ok_; }
  bool atEnd();

  // Reads one string into buf (room for maxLen bytes with the terminator):
  // the first maxLen - 1 bytes are kept, the rest skipped; a length byte of
  // 255 reads as an empty string.
  void readString(char* buf, size_t maxLen);
  uint16_t readWord();
  void readBytes(void* p, size_t n);

 private:
  std::FILE* f_ = nullptr;
  bool ok_ = false;
};

}  // namespace fw
