// Number fields at the cursor: an integer in a range and one real.
#pragma once

#include <functional>
#include <string>

namespace kit {

// Edits an integer at the cursor (digits and Backspace) until it lies in
// lo..hi or Esc is pressed; a refused value clears the field silently. On
// Esc `escaped` is set and `value` holds what the text said (0 if empty).
// Ends the screen line.
void ReadIntInRange(int lo, int hi, int& value, bool& escaped);

struct RealFieldOptions {
  bool minus = false;  // "-" types into the field
  bool alt_q = false;  // Alt-Q ends the program (status 0)
  bool point = true;   // "." types into the field
  bool f10 = false;    // F10 ends the field
};

enum class FieldEnd { kEnter, kEsc, kF10 };

// One pass of a number field at (x0, y0): eleven blanks clear it, then the
// characters the options let in are typed at its end (Backspace takes the
// last back) until Enter, Esc or (where taken) F10.
FieldEnd ReadNumberText(int x0, int y0, std::string& text, const RealFieldOptions& options = {});

// Edits one real at the cursor (digits, ".", Backspace; Enter or Esc end it).
// A text that is not a number gives 0; a number beyond the real's range is
// refused: the field is cleared and read again (after Esc it gives 0). Ends
// the screen line.
void ReadRealField(double& value, bool& escaped, RealFieldOptions options = {});

// As ReadRealField, but the field is cleared and read again while its text is
// not a number (an empty text gives 0) or `accept` refuses the value; Esc
// ends it at once.
void ReadCheckedRealField(double& value, bool& escaped, const std::function<bool(double)>& accept,
                          RealFieldOptions options = {});

}  // namespace kit
