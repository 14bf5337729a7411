// The model file (*.MDL, 967 bytes): the signature, the sizes, the data table
// as typed and as 6-byte reals, the column moments, the last value texts and
// the set of enabled commands. The reader checks every field and refuses a
// file it cannot take whole; loading recomputes the coefficients and
// indicators from the table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/command_set.h"
#include "message.h"
#include "model.h"

namespace voradex {

inline constexpr size_t kModelFileSize = 967;
inline constexpr std::string_view kModelSignature = "VORADEX.1.0.MDL.DATA";
inline constexpr std::string_view kModelFileMask = "*.MDL";

// The progress of loading and saving: steps of 300 ms.
inline constexpr int kLoadSteps = 16;
inline constexpr int kSaveSteps = 20;
inline constexpr int kProgressStepMs = 300;

// The file's bytes; bytes past a text's length are written as 0.
std::string EncodeModelFile(const Model& m, const fw::TCommandSet& commands);

struct LoadedModel {
  Model Record;                   // coefficients and indicators recomputed
  bool Built = false;             // the recomputation succeeded
  fw::TCommandSet SavedCommands;  // the command set as the file holds it
};

// The file's bytes as a model, or nothing when they are not a model file:
// not exactly 967 bytes, another signature, sizes outside n 1..4 and
// N n+2..10, a text longer than 9 characters, a negative variance.
std::optional<LoadedModel> DecodeModelFile(std::string_view bytes);

struct LoadOutcome {
  LoadedModel Loaded;
  fw::TCommandSet Commands;  // the command set to make current
};

// Reads the file: the model and the command set to make current (see
// `CommandsAfterLoad`), or the message to show (nothing is changed then).
std::variant<LoadOutcome, Message> ReadModelFile(const std::string& path,
                                                 const fw::TCommandSet& current);
// Writes the file through a temporary renamed over it; nothing, or the message.
std::optional<Message> WriteModelFile(const std::string& path, const Model& m,
                                      const fw::TCommandSet& commands);

}  // namespace voradex
