// Binary file streams.
#include "framework/streams.h"

#include <cstring>

namespace fw {

// Writes and reads the binary format over C stdio, with a sticky ok_ flag carrying failure.
// Strings and words go through writeBytes and readBytes, which write nothing or fill with zeros
// once the stream is not good. Callers can therefore run a whole sequence and test good() or the
// writer's close() at the end.
bool ofpstream::open(const std::string& name) {
  close();
  f_ = std::fopen(name.c_str(), "wb");
  ok_ = f_ != nullptr;
  return ok_;
}

bool ofpstream::close() {
  if (!f_) return ok_;
  // Buffered bytes may fail to reach the disk only here, so earlier successful writes prove
  // nothing until close returns true.
  if (std::fflush(f_) != 0) ok_ = false;
  if (std::fclose(f_) != 0) ok_ = false;
  f_ = nullptr;
  return ok_;
}

void ofpstream::writeBytes(const void* p, size_t n) {
  if (!good() || n == 0) return;
  if (std::fwrite(p, 1, n, f_) != n) ok_ = false;
}

void ofpstream::writeString(const char* s) {
  size_t n = s ? std::strlen(s) : 0;
  if (n > 254) n = 254;
  uint8_t len = static_cast<uint8_t>(n);
  writeBytes(&len, 1);
  writeBytes(s, n);
}

void ofpstream::writeWord(uint16_t w) {
  uint8_t b[2] = {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)};
  writeBytes(b, 2);
}

bool ifpstream::open(const std::string& name) {
  close();
  f_ = std::fopen(name.c_str(), "rb");
  ok_ = f_ != nullptr;
  return ok_;
}

void ifpstream::close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

bool ifpstream::atEnd() {
  if (!f_) return true;
  // stdio reports the end only after a read has hit it, so one byte is taken and pushed back.
  int c = std::fgetc(f_);
  if (c == EOF) return true;
  std::ungetc(c, f_);
  return false;
}

void ifpstream::readBytes(void* p, size_t n) {
  if (!good()) {
    std::memset(p, 0, n);
    return;
  }
  size_t got = std::fread(p, 1, n, f_);
  if (got != n) {
    ok_ = false;
    std::memset(static_cast<uint8_t*>(p) + got, 0, n - got);
  }
}

void ifpstream::readString(char* buf, size_t maxLen) {
  if (maxLen == 0) return;
  buf[0] = 0;
  uint8_t len = 0;
  readBytes(&len, 1);
  if (!good() || len == 255) return;
  // One byte is held back for the terminator: length 7 with maxLen 4 keeps 3, and the loop below
  // discards 4 so the next read starts at the next field.
  size_t keep = len < maxLen - 1 ? len : maxLen - 1;
  readBytes(buf, keep);
  buf[good() ? keep : 0] = 0;
  for (size_t i = keep; i < len && good(); ++i) {
    char skip;
    readBytes(&skip, 1);
  }
  if (!good()) buf[0] = 0;
}

uint16_t ifpstream::readWord() {
  uint8_t b[2] = {0, 0};
  readBytes(b, 2);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

}  // namespace fw
