// Reading and writing the model's data file, byte by byte in the file's
// layout, with every field checked before anything is taken over.
#include "data_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "pc/cp866.h"
#include "pc/dos_view.h"
#include "pc/host_files.h"

namespace altvyb {
namespace {

// Converts the model to and from a fixed-size record that has no field tags, so EncodeFile and
// DecodeFile must walk the members in the same order. Writer appends to a growing vector and
// Reader steps through a span. Loading decodes into a copy, runs model_good over it and assigns it
// to the caller's model last; saving encodes into memory first and hands the bytes over in one
// call.
constexpr char kSignature[8] = {'V', 'R', 'K', '_', 'F', 'I', 'L', 'E'};

class Writer {
 public:
  void byte(uint8_t b) { out.push_back(b); }
  void real(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    // Taking the low byte first fixes the order whatever the host's own is: 1.0f is 0x3F800000 and
    // gives 00 00 80 3F.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  std::vector<uint8_t> out;
};

// Reads advance pos and test no bounds themselves. DecodeFile compares the size with kFileSize
// before it makes a Reader, and the fields it reads must add up to no more than that.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> b) : in(b) {}
  uint8_t byte() { return in[pos++]; }
  float real() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t(in[pos++]) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  void bytes(void* p, size_t n) {
    std::memcpy(p, in.data() + pos, n);
    pos += n;
  }
  std::span<const uint8_t> in;
  size_t pos = 0;
};

// A real an editor of the program could have produced: within [lo, hi].
bool in_range(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// The limits of the editors: estimates and constraints up to 999.99,
// probabilities up to 9.99, weights within 0..1.
constexpr float kMaxValue = 1000, kMaxProbability = 10;

// The whole table is checked, not just the criteria in use. The diagonal is 0, and a cell above it
// adds up to 1 with its mirror: p[0][1] = 0 needs p[1][0] = 1. Exact comparison works because 0,
// 0.5 and 1 have exact binary forms.
bool preferences_good(const float (&p)[kMaxKrit][kMaxKrit]) {
  for (int i = 0; i < kMaxKrit; ++i) {
    if (p[i][i] != 0) return false;
    for (int j = i + 1; j < kMaxKrit; ++j) {
      float v = p[i][j];
      if (v != 0 && v != 0.5f && v != 1) return false;
      if (p[j][i] != 1 - v) return false;
    }
  }
  return true;
}

// The arrays are checked at full size, as the file stores them, so cells beyond the counts must
// hold valid values too.
bool model_good(const VRK& m) {
  if (m.nUsl < 1 || m.nUsl > kMaxUsl || m.nAlter < 1 || m.nAlter > kMaxAlter || m.nKrit < 1 ||
      m.nKrit > kMaxKrit)
    return false;
  if (m.flKrit > 1 || m.flUsl > 1 || m.flStr > 1) return false;
  for (float p : m.Pusl)
    if (!in_range(p, 0, kMaxProbability)) return false;
  if (!preferences_good(m.BinPred)) return false;
  for (auto& u : m.VecO)
    for (auto& row : u)
      for (float v : row)
        if (!in_range(v, 0, kMaxValue)) return false;
  for (auto& k : m.KritOgr) {
    if (k[0] != 0 && k[0] != 1) return false;
    if (!in_range(k[1], 0, kMaxValue) || !in_range(k[2], 0, kMaxValue)) return false;
  }
  // A NUL within the stored bytes keeps later string calls inside the name.
  for (auto& name : m.NaimKrit)
    if (!std::memchr(name, 0, kNameStored)) return false;
  for (auto& unit : m.EdIzm)
    if (!std::memchr(unit, 0, kUnitStored)) return false;
  for (float w : m.Wkrit)
    if (!in_range(w, 0, 1)) return false;
  return true;
}

}  // namespace

std::vector<uint8_t> EncodeFile(const VRK& m) {
  Writer w;
  w.bytes(kSignature, 8);
  for (uint8_t b : {m.nUsl, m.nAlter, m.nKrit, m.flKrit, m.flUsl, m.flStr}) w.byte(b);
  for (float p : m.Pusl) w.real(p);
  for (auto& row : m.BinPred)
    for (float v : row) w.real(v);
  for (auto& u : m.VecO)
    for (auto& row : u)
      for (float v : row) w.real(v);
  for (auto& k : m.KritOgr)
    for (float v : k) w.real(v);
  for (auto& name : m.NaimKrit) w.bytes(name, kNameStored);
  for (auto& unit : m.EdIzm) w.bytes(unit, kUnitStored);
  for (float v : m.Wkrit) w.real(v);
  return w.out;
}

bool DecodeFile(std::span<const uint8_t> bytes, VRK& m) {
  // The size test runs first, so the 8 bytes compared are known to exist.
  if (bytes.size() != kFileSize || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
  Reader r(bytes);
  r.pos = 8;
  VRK got = m;  // results and the members the file does not hold stay
  got.nUsl = r.byte();
  got.nAlter = r.byte();
  got.nKrit = r.byte();
  got.flKrit = r.byte();
  got.flUsl = r.byte();
  got.flStr = r.byte();
  for (float& p : got.Pusl) p = r.real();
  for (auto& row : got.BinPred)
    for (float& v : row) v = r.real();
  for (auto& u : got.VecO)
    for (auto& row : u)
      for (float& v : row) v = r.real();
  for (auto& k : got.KritOgr)
    for (float& v : k) v = r.real();
  for (auto& name : got.NaimKrit) {
    // Clears any slot bytes beyond the stored ones, which would otherwise keep text of the old
    // model.
    std::memset(name, 0, kNameSlot);
    r.bytes(name, kNameStored);
  }
  for (auto& unit : got.EdIzm) {
    std::memset(unit, 0, kUnitSlot);
    r.bytes(unit, kUnitStored);
  }
  for (float& v : got.Wkrit) v = r.real();
  if (!model_good(got)) return false;
  // The results kept from m belong to the earlier inputs, so flRasch goes back to 0, as it does in
  // the input screens.
  got.flRasch = 0;
  m = got;
  return true;
}

FileStatus LoadFile(std::string_view cp866_name, VRK& m) {
  if (cp866_name.empty()) return FileStatus::kNoAccess;
  std::string bytes;
  // The record is the first kFileSize bytes; what an editor added after it is not read.
  if (pc::files::read_file(pc::dos::HostFile(cp866_name), bytes, kFileSize) !=
      pc::files::ReadStatus::Ok)
    return FileStatus::kNoAccess;
  std::span<const uint8_t> record(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  // A record shorter than kFileSize fails the size test in DecodeFile and is reported as kNotData.
  return DecodeFile(record, m) ? FileStatus::kOk : FileStatus::kNotData;
}

FileStatus SaveFile(std::string_view cp866_name, const VRK& m) {
  if (cp866_name.empty()) return FileStatus::kNoAccess;
  std::vector<uint8_t> bytes = EncodeFile(m);
  // This is only a view, so bytes has to live until save_file returns.
  std::string_view chars(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return pc::files::save_file(pc::dos::HostFile(cp866_name), chars) == pc::files::SaveStatus::Ok
             ? FileStatus::kOk
             : FileStatus::kNoAccess;
}

}  // namespace altvyb
