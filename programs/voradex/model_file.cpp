// The model file's layout, reader and writer (see model_file.h).
#include "model_file.h"

#include <algorithm>
#include <cstdint>

#include "commands.h"
#include "model_build.h"
#include "pc/host_files.h"
#include "regression.h"
#include "rtl/real48.h"

namespace voradex {
namespace {

// Defines the fixed layout of the model file and converts a model with its command set to these
// bytes and back. The writer appends fields one after another while the reader fetches them by
// offset, so the order of the Put calls in EncodeModelFile must agree with the offsets here.
// Coefficients and indicators are not stored; DecodeModelFile has them computed again from the
// table. ReadModelFile and WriteModelFile add the disk access and turn failures into messages.
constexpr size_t kTextSize = 1 + kMaxCellLength;
constexpr size_t kRealSize = 6;
// One length byte and the 20 characters of the signature come first; two 16-bit sizes then fill
// bytes 21 to 24.
constexpr size_t kSizesAt = 21;
constexpr size_t kTextsAt = 25;
constexpr size_t kValuesAt = kTextsAt + kMaxSamples * kColumns * kTextSize;  // 525
constexpr size_t kMeansAt = kValuesAt + kMaxSamples * kColumns * kRealSize;  // 825
constexpr size_t kParamsAt = kMeansAt + kColumns * kRealSize;                // 855
constexpr size_t kVariancesAt = kParamsAt + kColumns * kTextSize;            // 905
constexpr size_t kCommandsAt = kVariancesAt + kColumns * kRealSize;          // 935
// The last 32 bytes hold 256 command bits. The check catches a changed size at compile time, but
// not a changed order of writing.
static_assert(kCommandsAt + 32 == kModelFileSize);

void PutInt16(std::string& out, int16_t v) {
  out += static_cast<char>(static_cast<uint16_t>(v) & 0xFF);
  out += static_cast<char>(static_cast<uint16_t>(v) >> 8);
}

// A text takes ten bytes whatever its length: "2.5" becomes the byte 3, three characters and six
// zeros. Longer texts are cut to nine characters.
void PutText(std::string& out, const std::string& text) {
  size_t len = std::min(text.size(), kTextSize - 1);
  out += static_cast<char>(len);
  out += text.substr(0, len);
  out.append(kMaxCellLength - len, '\0');
}

void PutReal(std::string& out, double v) {
  // Values that do not fit a 6-byte real are not model data; write 0.
  auto bytes = rtl::Real48::fits(v) ? rtl::Real48::encode(v) : rtl::Real48::Bytes{};
  out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The casts to uint8_t matter where char is signed: a low byte of 0x80 or more would otherwise
// spread its sign over the high byte.
int16_t GetInt16(std::string_view b, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

// A length above nine would read into the next field, so it refuses the file.
bool GetText(std::string_view b, size_t at, std::string& text) {
  size_t len = static_cast<uint8_t>(b[at]);
  if (len > kMaxCellLength) return false;
  text.assign(b.substr(at + 1, len));
  return true;
}

double GetReal(std::string_view b, size_t at) {
  rtl::Real48::Bytes bytes;
  for (size_t i = 0; i < kRealSize; ++i) bytes[i] = static_cast<uint8_t>(b[at + i]);
  return rtl::Real48::decode(bytes);
}

std::string Signature() {
  return static_cast<char>(kModelSignature.size()) + std::string(kModelSignature);
}

}  // namespace

std::string EncodeModelFile(const Model& m, const fw::TCommandSet& commands) {
  std::string out = Signature();
  PutInt16(out, m.SampleCount);
  PutInt16(out, m.FactorCount);
  for (const auto& row : m.ModelTexts)
    for (const auto& cell : row) PutText(out, cell);
  for (const auto& row : m.ModelValues)
    for (double v : row) PutReal(out, v);
  for (double v : m.ColumnMeans) PutReal(out, v);
  for (const auto& t : m.ParamTexts) PutText(out, t);
  for (double v : m.ColumnVariances) PutReal(out, v);
  out.append(reinterpret_cast<const char*>(commands.bytes().data()), commands.bytes().size());
  return out;
}

std::optional<LoadedModel> DecodeModelFile(std::string_view b) {
  // Checking the exact size first keeps the fixed offsets used below inside the buffer.
  if (b.size() != kModelFileSize || b.substr(0, kSizesAt) != Signature()) return std::nullopt;
  LoadedModel loaded;
  Model& m = loaded.Record;
  m.SampleCount = GetInt16(b, kSizesAt);
  m.FactorCount = GetInt16(b, kSizesAt + 2);
  if (m.n() < 1 || m.n() > kMaxFactors || m.N() < m.n() + 2 || m.N() > kMaxSamples)
    return std::nullopt;
  for (int j = 0; j < kMaxSamples; ++j) {
    for (int c = 0; c < kColumns; ++c) {
      // Row 2, column 3 is cell 13, with its text at 25 + 130 = 155 and its value at 525 + 78 =
      // 603.
      size_t cell = j * kColumns + c;
      if (!GetText(b, kTextsAt + cell * kTextSize, m.ModelTexts[j][c])) return std::nullopt;
      m.ModelValues[j][c] = GetReal(b, kValuesAt + cell * kRealSize);
    }
  }
  for (int c = 0; c < kColumns; ++c) {
    m.ColumnMeans[c] = GetReal(b, kMeansAt + c * kRealSize);
    m.ColumnVariances[c] = GetReal(b, kVariancesAt + c * kRealSize);
    if (m.ColumnVariances[c] < 0) return std::nullopt;
    if (!GetText(b, kParamsAt + c * kTextSize, m.ParamTexts[c])) return std::nullopt;
    // An empty or unreadable value text does not refuse the file; its number becomes 0.
    auto v = ParseCell(m.ParamTexts[c]);
    m.ParamValues[c] = v ? *v : 0.0;
  }
  // Command 100 is bit 4 of byte 12 in the set. The counter is wider than a byte because it has to
  // reach 256 to end the loop.
  for (uint16_t k = 0; k < 256; ++k)
    if (static_cast<uint8_t>(b[kCommandsAt + k / 8]) & (1u << (k % 8))) loaded.SavedCommands += k;
  loaded.Built = ComputeIndicators(m);
  return loaded;
}

std::variant<LoadOutcome, Message> ReadModelFile(const std::string& path,
                                                 const fw::TCommandSet& current) {
  std::string bytes;
  if (pc::files::read_file(path, bytes) != pc::files::ReadStatus::Ok) return messages::LoadError();
  auto loaded = DecodeModelFile(bytes);
  if (!loaded) return messages::NotModelFile();
  // Worked out before the return, which moves the loaded record away.
  auto commands =
      CommandsAfterLoad(current, loaded->SavedCommands, loaded->Built, loaded->Record.n());
  return LoadOutcome{std::move(*loaded), commands};
}

std::optional<Message> WriteModelFile(const std::string& path, const Model& m,
                                      const fw::TCommandSet& commands) {
  if (pc::files::save_file(path, EncodeModelFile(m, commands)) != pc::files::SaveStatus::Ok)
    return messages::CreateError();
  return std::nullopt;
}

}  // namespace voradex
