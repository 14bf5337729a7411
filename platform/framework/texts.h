// The layer's own words, in one table (code page 866).
#pragma once

#include <string_view>

namespace fw::texts {

std::string_view warningTitle();
std::string_view errorTitle();
std::string_view informationTitle();
std::string_view confirmationTitle();
std::string_view yesButton();
std::string_view noButton();
std::string_view okButton();
std::string_view cancelButton();

}  // namespace fw::texts
