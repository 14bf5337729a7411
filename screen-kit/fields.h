// Number fields at the cursor: an integer in a range and one real.
#pragma once

#include <functional>

namespace kit {

// Edits an integer at the cursor (digits and Backspace) until it lies in
// lo..hi or Esc is pressed; a refused value clears the field silently. On
// Esc `escaped` is set and `value` holds what the text said (0 if empty).
// Ends the screen line.
void ReadIntInRange(int lo, int hi, int& value, bool& escaped);

struct RealFieldOptions {
  bool minus = false;  // "-" types into the field
  bool alt_q = false;  // Alt-Q ends the program (status 0)
};

// Edits one real at the cursor (digits, ".", Backspace; Enter or Esc end it).
// A text that is not a number gives 0. Ends the screen line.
void ReadRealField(double& value, bool& escaped, RealFieldOptions options = {});

// As ReadRealField, but the field is cleared and read again while its text is
// not a number (an empty text gives 0) or `accept` refuses the value; Esc
// ends it at once.
void ReadCheckedRealField(double& value, bool& escaped, const std::function<bool(double)>& accept,
                          RealFieldOptions options = {});

}  // namespace kit
