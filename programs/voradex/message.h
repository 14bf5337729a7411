// A message of the program as the message dialogs take it: the dialog kind,
// the CP866 text with CR between its lines, and the number of lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace voradex {

enum MessageKind : int16_t {
  kWarning = 0,
  kError = 1,
  kInformation = 2,
  kConfirmation = 3,
  kCritical = 5,
};

struct Message {
  int16_t Kind = kError;
  std::string Text;  // lines separated by CR (13)
  int16_t Lines = 1;

  static Message Of(int16_t kind, std::initializer_list<std::string_view> lines);
  friend bool operator==(const Message&, const Message&) = default;
};

// The messages the model's computations and files give.
namespace messages {
Message SizesIncomplete();    // a count of 0, negative or not a number
Message TooManyFactors();     // more than four factors
Message SamplesOutOfRange();  // samples below factors + 2 or above ten
Message BadCells();           // a data cell empty, not a number or with an exponent
Message CannotBuild();        // the model cannot be built from the data
Message BadParams();          // a value of the use or optimisation dialogs
Message SearchFailed();       // the search of X found nothing
Message ResultOutOfRange();   // a result that is not a finite number
Message LoadError();          // the model file cannot be opened
Message NotModelFile();       // the model file is refused
Message CreateError();        // the model file cannot be written
Message ReportOpenError();    // the report file cannot be opened or written
}  // namespace messages

}  // namespace voradex
