// Writing and checked reading of the task file's item stream.
#include "task_file.h"

#include <cstring>
#include <memory>

#include "task_text.h"

namespace kvordesk {

namespace {

// Puts the accepted task into a byte stream and reads such a stream back. One traversal, items,
// fixes the order for both directions: with Writer it walks Accepted, a set of references to the
// live records, and with Reader it fills a separate TaskSnapshot. A failed read stops the walk,
// and only a snapshot parsed to its last byte is copied over the global records by
// commitLoadedTask.
template <std::size_t N>
void putString(std::string& out, const char (&field)[N]) {
  // Stopping at N - 1 keeps the length within what Reader::str accepts, even if the field has no
  // zero byte; the widest field, 128, gives at most 127, which fits the single length byte.
  std::size_t n = strnlen(field, N - 1);
  out += static_cast<char>(n);
  out.append(field, n);
}

void putWord(std::string& out, uint16_t w) {
  out += static_cast<char>(w & 0xFF);
  out += static_cast<char>(w >> 8);
}

// The items in file order, over one snapshot; `Io` writes or reads them.
template <class Io, class Snap>
bool items(Io& io, Snap& t) {
  // From the first false on, no further item is touched, so a Reader stays at the item that
  // failed.
  bool ok =
      io.str(t.data.Usl) && io.str(t.data.Krit) && io.str(t.data.Alt) && io.word(t.data.Ocen, 3);
  for (auto* r : {&t.usl, &t.alt, &t.ver})
    for (int i = 0; ok && i < kMaxCount; ++i) ok = io.str(r->Txt[i]);
  auto krit = [&](auto& k) {
    // The count comes from the record's own array, so one lambda serves all eight record types.
    constexpr int n = sizeof k.Napr / sizeof k.Napr[0];
    for (int i = 0; ok && i < n; ++i) ok = io.str(k.Txt[i]);
    for (int i = 0; ok && i < n; ++i) ok = io.word(k.Napr[i], 1);
    for (int i = 0; ok && i < n; ++i) ok = io.str(k.Kv[i]);
  };
  krit(t.krit2);
  krit(t.krit3);
  krit(t.krit4);
  krit(t.krit5);
  krit(t.krit6);
  krit(t.krit7);
  krit(t.krit8);
  krit(t.krit9);
  for (int i = 0; ok && i < kPrefCount; ++i) ok = io.str(t.lpr.p[i]);
  for (int c = 0; ok && c < kMaxCount; ++c)
    for (int i = 0; ok && i < kValueCount; ++i) ok = io.str(t.znach[c].a[i]);
  return ok;
}

struct Writer {
  std::string out;
  template <std::size_t N>
  bool str(const char (&f)[N]) {
    putString(out, f);
    return true;
  }
  bool word(const uint16_t& w, uint16_t) {
    putWord(out, w);
    return true;
  }
};

struct Reader {
  std::string_view in;
  template <std::size_t N>
  bool str(char (&f)[N]) {
    if (in.empty()) return false;
    std::size_t n = static_cast<unsigned char>(in[0]);
    // The length is checked against the field and the input before copying: a first byte of 5
    // fails at once, as Usl holds one character.
    if (n > N - 1 || in.size() < 1 + n) return false;
    std::string_view s = in.substr(1, n);
    if (s.find('\0') != std::string_view::npos) return false;
    std::memcpy(f, s.data(), n);
    std::memset(f + n, 0, N - n);
    in.remove_prefix(1 + n);
    return true;
  }
  bool word(uint16_t& w, uint16_t max) {
    if (in.size() < 2) return false;
    // Low byte first, as putWord writes it: bytes 03 00 give 3.
    w = static_cast<uint16_t>(static_cast<unsigned char>(in[0]) | static_cast<unsigned char>(in[1])
                                                                      << 8);
    in.remove_prefix(2);
    return w <= max;
  }
};

// The accepted records seen as one snapshot, by reference.
struct Accepted {
  InitDataDlg& data = initData1;
  InitTextDlg &usl = initTextUsl, &alt = initTextAlt, &ver = initVer;
  InitKritDlg2& krit2 = initTextKrit2;
  InitKritDlg3& krit3 = initTextKrit3;
  InitKritDlg4& krit4 = initTextKrit4;
  InitKritDlg5& krit5 = initTextKrit5;
  InitKritDlg6& krit6 = initTextKrit6;
  InitKritDlg7& krit7 = initTextKrit7;
  InitKritDlg8& krit8 = initTextKrit8;
  InitKritDlg9& krit9 = initTextKrit9;
  InitLprDlg& lpr = initLpr;
  InitZnachDlg (&znach)[kMaxCount] = initZnach;
};

}  // namespace

std::string taskFileBytes() {
  Writer w;
  Accepted a;
  items(w, a);
  // A member of a local object is not moved implicitly, so without std::move the string would be
  // copied.
  return std::move(w.out);
}

bool parseTaskFile(std::string_view bytes, TaskSnapshot& out) {
  Reader r{bytes};
  return items(r, out) && r.in.empty();
}

void commitLoadedTask(const TaskSnapshot& t) {
  initData1 = t.data;
  initTextUsl = t.usl;
  initTextAlt = t.alt;
  initVer = t.ver;
  initTextKrit2 = t.krit2;
  initTextKrit3 = t.krit3;
  initTextKrit4 = t.krit4;
  initTextKrit5 = t.krit5;
  initTextKrit6 = t.krit6;
  initTextKrit7 = t.krit7;
  initTextKrit8 = t.krit8;
  initTextKrit9 = t.krit9;
  initLpr = t.lpr;
  for (int c = 0; c < kMaxCount; ++c) initZnach[c] = initZnachTmp[c] = t.znach[c];
  // The counts are read from initData1, so it must be assigned first.
  numUsl = static_cast<int16_t>(textToInt(text(initData1.Usl)));
  numKrit = static_cast<int16_t>(textToInt(text(initData1.Krit)));
  numAlt = static_cast<int16_t>(textToInt(text(initData1.Alt)));
  flTask = 1;
}

bool loadTaskBytes(std::string_view bytes) {
  auto t = std::make_unique<TaskSnapshot>();
  if (!parseTaskFile(bytes, *t)) return false;
  commitLoadedTask(*t);
  return true;
}

}  // namespace kvordesk
