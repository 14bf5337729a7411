// A dialog's data record as the resource dialogs lay it out: NUL-ended texts,
// each in a slot of its own size, one after the other.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace voradex {

// A record of `size` bytes holding `texts` in slots of `slots` bytes: each
// text cut to its slot less the NUL, the rest zero; texts beyond the slots or
// the record are dropped.
std::vector<char> PackTexts(std::size_t size, std::span<const std::size_t> slots,
                            const std::vector<std::string>& texts);
// The texts of the slots of `record`, each up to its NUL or the slot's end;
// slots beyond the record give none.
std::vector<std::string> UnpackTexts(std::span<const char> record,
                                     std::span<const std::size_t> slots);

}  // namespace voradex
