// Build-time font converter: console fonts (PSF1/PSF2 with Unicode tables) to
// code page 866 glyph tables, and stroked fonts (JHF) to our stroke format,
// both written as C++ sources, or to a stroked font file.
//
//   fontgen bitmap OUT.cpp FONT8 FONT14 FONT16
//   fontgen stroke OUT.cpp FONT.jhf
//   fontgen chr OUT.CHR FONT.jhf NAME
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "graph/stroke_font.h"
#include "pc/cp866.h"

namespace {

struct Psf {
  int height = 0;
  std::vector<std::vector<uint8_t>> glyphs;  // rows, 8 pixels wide
  std::map<char32_t, int> by_unicode;
};

std::string read_gz(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path);
  std::string data;
  char buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.append(buf, static_cast<size_t>(n));
  gzclose(f);
  return data;
}

uint32_t le32(const std::string& d, size_t at) {
  if (at + 4 > d.size()) throw std::runtime_error("truncated font");
  return uint32_t(uint8_t(d[at])) | uint32_t(uint8_t(d[at + 1])) << 8 |
         uint32_t(uint8_t(d[at + 2])) << 16 | uint32_t(uint8_t(d[at + 3])) << 24;
}

Psf load_psf(const std::string& path) {
  std::string d = read_gz(path);
  Psf p;
  size_t glyph_at, count, bytes;
  bool psf2 = d.size() >= 32 && le32(d, 0) == 0x864AB572u;
  if (d.size() >= 4 && uint8_t(d[0]) == 0x36 && uint8_t(d[1]) == 0x04) {
    count = (uint8_t(d[2]) & 1) ? 512 : 256;
    p.height = uint8_t(d[3]);
    glyph_at = 4;
    bytes = static_cast<size_t>(p.height);
  } else if (psf2) {
    glyph_at = le32(d, 8);
    count = le32(d, 16);
    bytes = le32(d, 20);
    p.height = static_cast<int>(le32(d, 24));
    if (le32(d, 28) != 8) throw std::runtime_error(path + ": not 8 pixels wide");
  } else {
    throw std::runtime_error(path + ": not a console font");
  }
  if (glyph_at + count * bytes > d.size()) throw std::runtime_error(path + ": truncated");
  for (size_t g = 0; g < count; ++g) {
    auto b = d.begin() + static_cast<long>(glyph_at + g * bytes);
    p.glyphs.emplace_back(b, b + p.height);
  }
  size_t i = glyph_at + count * bytes;
  for (size_t g = 0; g < count && i < d.size();) {
    char32_t u;
    if (psf2) {
      uint8_t b = uint8_t(d[i]);
      if (b == 0xFF) {
        ++g;
        ++i;
        continue;
      }
      if (b == 0xFE) {
        ++i;
        continue;
      }  // sequences follow: skipped up to the next glyph
      std::size_t at = i;
      u = pc::cp866::decode_utf8(d, at);
      i = at;
    } else {
      if (i + 2 > d.size()) break;
      u = char32_t(uint8_t(d[i]) | uint8_t(d[i + 1]) << 8);
      i += 2;
      if (u == 0xFFFF) {
        ++g;
        continue;
      }
      if (u == 0xFFFE) continue;
    }
    p.by_unicode.emplace(u, static_cast<int>(g));
  }
  return p;
}

using Glyph = std::vector<uint8_t>;

Glyph mirror(Glyph g) {
  for (auto& row : g) {
    uint8_t r = 0;
    for (int b = 0; b < 8; ++b)
      if (row & (1 << b)) r = uint8_t(r | (0x80 >> b));
    row = r;
  }
  return g;
}

// Box pieces missing from the 14-row font, from the 16-row glyph: its rows
// above and below the strokes stretch or shrink, and the stroke rows move to
// where the 14-row font keeps them (the doubles on rows 5 and 7, a single on
// row 7; the 16-row font has them on 6 and 8, and 7).
Glyph box_from_taller(const Psf& small, const Psf& tall, char32_t u) {
  auto rows_of = [](const Psf& f, char32_t probe) {
    std::vector<int> rows;
    const Glyph& g = f.glyphs[f.by_unicode.at(probe)];
    for (int y = 0; y < f.height; ++y)
      if (g[static_cast<size_t>(y)] == 0xFF) rows.push_back(y);
    return rows;
  };
  std::vector<int> s2 = rows_of(small, U'═'), t2 = rows_of(tall, U'═');
  std::vector<int> s1 = rows_of(small, U'─'), t1 = rows_of(tall, U'─');
  if (s2.size() != 2 || t2.size() != 2 || s1.size() != 1 || t1.size() != 1)
    throw std::runtime_error("unexpected box strokes");
  const Glyph& src = tall.glyphs[tall.by_unicode.at(u)];
  size_t last = src.size() - 1;
  bool doubled =
      src[static_cast<size_t>(t2[0])] != src[0] && src[static_cast<size_t>(t2[0])] != src[last];
  // Pairs of (row in the small font, row in the tall font) for the strokes.
  std::vector<std::pair<int, int>> strokes;
  if (doubled)
    strokes = {{s2[0], t2[0]}, {s2[0] + 1, t1[0]}, {s2[1], t2[1]}};
  else
    strokes = {{s1[0], t1[0]}};
  Glyph out(static_cast<size_t>(small.height));
  for (int y = 0; y < small.height; ++y) {
    int from = y < strokes.front().first ? 0 : static_cast<int>(last);
    if (!doubled && y < strokes.front().first && y >= s2[0]) from = t2[0];
    for (auto [sy, ty] : strokes)
      if (sy == y) from = ty;
    out[static_cast<size_t>(y)] = src[static_cast<size_t>(from)];
  }
  return out;
}

std::vector<Glyph> cp866_table(const Psf& f, const Psf* taller) {
  std::vector<Glyph> table;
  for (int c = 0; c < 256; ++c) {
    char32_t u = pc::cp866::kToUnicode[static_cast<size_t>(c)];
    if (c < 0x20 && c != 0 && u == 0) u = char32_t(c);
    auto hit = f.by_unicode.find(u);
    if (c == 0 || u == 0) {
      table.emplace_back(static_cast<size_t>(f.height), 0);
    } else if (hit != f.by_unicode.end()) {
      table.push_back(f.glyphs[static_cast<size_t>(hit->second)]);
    } else if (u == U'►' && f.by_unicode.count(U'▶')) {
      table.push_back(f.glyphs[f.by_unicode.at(U'▶')]);
    } else if (u == U'◄' && f.by_unicode.count(U'◀')) {
      table.push_back(f.glyphs[f.by_unicode.at(U'◀')]);
    } else if (u == U'◄' && f.by_unicode.count(U'►')) {
      table.push_back(mirror(f.glyphs[f.by_unicode.at(U'►')]));
    } else if (taller && u >= 0x2500 && u < 0x2580) {
      table.push_back(box_from_taller(f, *taller, u));
    } else {
      throw std::runtime_error("no glyph for code " + std::to_string(c));
    }
  }
  return table;
}

void write_table(std::ostream& out, const char* name, const std::vector<Glyph>& t, int h) {
  out << "extern const uint8_t " << name << "[" << 256 * h << "];\n";
  out << "const uint8_t " << name << "[" << 256 * h << "] = {\n";
  for (size_t c = 0; c < t.size(); ++c) {
    out << " ";
    for (uint8_t b : t[c]) {
      char hex[8];
      std::snprintf(hex, sizeof hex, " 0x%02X,", b);
      out << hex;
    }
    out << "  // " << c << "\n";
  }
  out << "};\n";
}

int bitmap(const std::string& out_path, const std::string& f8, const std::string& f14,
           const std::string& f16) {
  Psf p8 = load_psf(f8), p14 = load_psf(f14), p16 = load_psf(f16);
  if (p8.height != 8 || p14.height != 14 || p16.height != 16)
    throw std::runtime_error("unexpected font heights");
  std::ostringstream out;
  out << "// Generated by tools/fontgen from the console fonts; do not edit.\n"
      << "#include \"pc/rom_fonts.h\"\n\nnamespace pc::fonts {\n";
  write_table(out, "kRom8x8", cp866_table(p8, &p16), 8);
  write_table(out, "kRom8x14", cp866_table(p14, &p16), 14);
  write_table(out, "kRom8x16", cp866_table(p16, nullptr), 16);
  out << "}  // namespace pc::fonts\n";
  std::ofstream(out_path, std::ios::binary) << out.str();
  return 0;
}

// JHF: per glyph a 5-column number, a 3-column vertex count, then the
// vertices as pairs of letters offset from 'R'; the first pair is the left
// and right extent, " R" lifts the pen. Glyphs run from code 32 in order.
std::vector<std::string> read_jhf(const std::string& jhf) {
  std::ifstream in(jhf);
  if (!in) throw std::runtime_error("cannot open " + jhf);
  std::string line;
  std::vector<std::string> glyphs;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 8) continue;
    int count = std::stoi(line.substr(5, 3));
    std::string data = line.substr(8);
    while (static_cast<int>(data.size()) < count * 2 && std::getline(in, line)) data += line;
    glyphs.push_back(data.substr(0, static_cast<size_t>(count) * 2));
  }
  return glyphs;
}

int stroke(const std::string& out_path, const std::string& jhf) {
  std::vector<std::string> glyphs = read_jhf(jhf);
  std::ostringstream out;
  out << "// Generated by tools/fontgen from a stroked font; do not edit.\n"
      << "#include \"graph/stroke_font.h\"\n\nnamespace graph::fonts {\n"
      << "extern const StrokePoint kStrokePoints[];\n"
      << "const StrokePoint kStrokePoints[] = {\n";
  std::ostringstream index;
  size_t at = 0;
  int top = 0, bottom = 0;
  for (int c = 32; c < 127; ++c) {
    size_t g = static_cast<size_t>(c - 32);
    std::string d = g < glyphs.size() ? glyphs[g] : "RR";
    int left = d[0] - 'R', right = d[1] - 'R';
    size_t first = at;
    for (size_t i = 2; i + 1 < d.size(); i += 2) {
      if (d[i] == ' ' && d[i + 1] == 'R') {
        out << "  {" << int(graph::kPenUp) << ", 0},\n";
      } else {
        int x = d[i] - 'R', y = d[i + 1] - 'R';
        out << "  {" << x << ", " << y << "},\n";
        if (c >= 'A' && c <= 'Z') top = std::min(top, y);
        if (c == 'g' || c == 'p' || c == 'y' || c == 'q' || c == 'j') bottom = std::max(bottom, y);
      }
      ++at;
    }
    index << "  {" << left << ", " << right << ", " << first << ", " << (at - first) << "},  // "
          << (c == 0x5C ? std::string("backslash") : std::string(1, char(c))) << "\n";
  }
  out << "  {" << int(graph::kPenUp) << ", 0}};\n\n"
      << "extern const StrokeGlyph kStrokeGlyphs[95];\n"
      << "const StrokeGlyph kStrokeGlyphs[95] = {\n"
      << index.str() << "};\n"
      << "extern const StrokeMetrics kStrokeMetrics;\n"
      << "const StrokeMetrics kStrokeMetrics = {" << top << ", " << bottom << "};\n"
      << "}  // namespace graph::fonts\n";
  std::ofstream(out_path, std::ios::binary) << out.str();
  return 0;
}

// A stroked font file: signature and a line of text ending in 1Ah, the
// header offset, then at the header the character count, the first code,
// the offset of the strokes, top, baseline and bottom; a stroke offset
// (from the strokes) per character, a width byte per character and the
// strokes, two bytes a step: 7-bit x and y (y upwards from the baseline)
// with the operation in the top bits (10 move, 11 draw, 00 end).
int chr(const std::string& out_path, const std::string& jhf, const std::string& name) {
  std::vector<std::string> glyphs = read_jhf(jhf);
  if (glyphs.size() < 95) throw std::runtime_error(jhf + ": fewer than 95 glyphs");
  auto at = [](const std::string& d, size_t i) { return d[i] - 'R'; };
  auto extreme = [&](const std::string& chars, bool lowest) {
    int v = lowest ? 127 : -127;
    for (char c : chars) {
      const std::string& d = glyphs[static_cast<size_t>(c - 32)];
      for (size_t i = 2; i + 1 < d.size(); i += 2)
        if (d[i] != ' ') v = lowest ? std::min(v, at(d, i + 1)) : std::max(v, at(d, i + 1));
    }
    return v;
  };
  // Design y runs downwards; the baseline is where "x" stands.
  const int base = extreme("x", false);
  const int top = base - extreme("ABCDEFGHIKLMNOPRSTUVWXYZ", true);
  const int bottom = base - extreme("gjpqy", false);
  std::vector<uint8_t> strokes, widths;
  std::vector<uint16_t> offsets;
  auto seven = [](int v) {
    if (v < -64 || v > 63) throw std::runtime_error("stroke out of range");
    return static_cast<uint8_t>(v & 0x7F);
  };
  for (size_t g = 0; g < 95; ++g) {
    const std::string& d = glyphs[g];
    const int left = at(d, 0), right = at(d, 1);
    offsets.push_back(static_cast<uint16_t>(strokes.size()));
    widths.push_back(static_cast<uint8_t>(right - left));
    bool pen_up = true;
    for (size_t i = 2; i + 1 < d.size(); i += 2) {
      if (d[i] == ' ' && d[i + 1] == 'R') {
        pen_up = true;
        continue;
      }
      strokes.push_back(static_cast<uint8_t>(seven(at(d, i) - left) | 0x80));
      strokes.push_back(static_cast<uint8_t>(seven(base - at(d, i + 1)) | (pen_up ? 0 : 0x80)));
      pen_up = false;
    }
    strokes.push_back(0);
    strokes.push_back(0);
  }
  std::string text =
      "PK\x08\x08"
      "BGI stroked font " +
      name + ", from the Hershey data\r\n";
  if (text.size() + 3 > 128) throw std::runtime_error("font name too long");
  std::vector<uint8_t> f(text.begin(), text.end());
  f.push_back(0x1A);
  const size_t h = 128;
  f.push_back(static_cast<uint8_t>(h));
  f.push_back(0);
  f.resize(h, 0);
  const size_t n = 95, defs = 16 + 3 * n;
  std::vector<uint8_t> hdr(16, 0);
  hdr[0] = '+';
  hdr[1] = static_cast<uint8_t>(n);
  hdr[4] = 32;
  hdr[5] = static_cast<uint8_t>(defs);
  hdr[6] = static_cast<uint8_t>(defs >> 8);
  hdr[8] = static_cast<uint8_t>(top);
  hdr[9] = 0;
  hdr[10] = static_cast<uint8_t>(bottom);
  f.insert(f.end(), hdr.begin(), hdr.end());
  for (uint16_t o : offsets) {
    f.push_back(static_cast<uint8_t>(o));
    f.push_back(static_cast<uint8_t>(o >> 8));
  }
  f.insert(f.end(), widths.begin(), widths.end());
  f.insert(f.end(), strokes.begin(), strokes.end());
  if (f.size() > 0xFFFF) throw std::runtime_error("font file too large");
  std::ofstream(out_path, std::ios::binary)
      .write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string what = argc > 1 ? argv[1] : "";
    if (what == "bitmap" && argc == 6) return bitmap(argv[2], argv[3], argv[4], argv[5]);
    if (what == "stroke" && argc == 4) return stroke(argv[2], argv[3]);
    if (what == "chr" && argc == 5) return chr(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: fontgen bitmap OUT.cpp FONT8 FONT14 FONT16\n"
                 "       fontgen stroke OUT.cpp FONT.jhf\n"
                 "       fontgen chr OUT.CHR FONT.jhf NAME\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
}
