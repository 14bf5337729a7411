// Making a model: the sizes of the new-model dialog, the reset of the record,
// the grammar of a data cell, and the validation of the data grid that
// converts the table, tests the linear dependence and computes the model.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "message.h"
#include "model.h"

namespace voradex {

struct ModelSizes {
  int16_t Factors = 0;  // n
  int16_t Samples = 0;  // N
};

// The new-model dialog's two texts (samples first, as its record holds
// them); a text that is not a whole number counts as 0. Refused sizes give
// the dialog's message, in the order of its checks.
std::variant<ModelSizes, Message> CheckModelSizes(std::string_view samples,
                                                  std::string_view factors);
// A new model of these sizes: every value 0, every cell text and value text
// empty; the moments, coefficients and indicators keep their old values.
void ResetModel(Model& m, ModelSizes sizes);

// A cell or value text as a number, rounded to a 6-byte real: empty texts,
// texts longer than a cell, texts that are not numbers and texts with an
// exponent ("E" or "e") give nothing.
std::optional<double> ParseCell(std::string_view text);

struct BuildResult {
  bool Built = false;
  std::optional<Message> Failure;  // the message to show when not built
  // The table, its values and the moments were replaced although the build
  // failed: the model is then no longer a built one.
  bool TableReplaced = false;
};

// The grid's validation on OK: `grid` holds the typed texts (rows 0..N-1,
// columns 0..n used). A wrong cell leaves the model unchanged.
BuildResult BuildFromTable(Model& m, const TextTable& grid);

}  // namespace voradex
