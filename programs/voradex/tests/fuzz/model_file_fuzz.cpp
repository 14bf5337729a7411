// Fuzz target: any bytes through the model-file reader, and what it accepts
// through the reports and the writer, which must give the same bytes back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "voradex/build_report.h"
#include "voradex/check_reports.h"
#include "voradex/model_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto loaded = voradex::DecodeModelFile(bytes);
  if (!loaded) return 0;
  const auto& m = loaded->Record;
  if (loaded->Built) {
    voradex::ReportBuildResults(m);
    voradex::CheckAdequacy(m);
    voradex::CheckCoefficients(m);
    voradex::CheckDetermination(m);
    voradex::ShowElasticity(m);
  }
  auto again = voradex::DecodeModelFile(voradex::EncodeModelFile(m, loaded->SavedCommands));
  if (!again || again->Record.ModelTexts != m.ModelTexts || again->Built != loaded->Built)
    std::abort();
  return 0;
}
