// The help file as a book of topics: the "FBHF" header, the index of
// contexts and the topic objects, read from the file's bytes with every
// position and length checked. A file without the signature, or a topic that
// cannot be read whole, gives the not-available topic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "help_topic.h"

namespace voradex {

inline constexpr uint16_t kHelpTopicType = 10000;
inline constexpr uint16_t kHelpIndexType = 10001;
inline constexpr char kHelpFileName[] = "VORADEX.HLP";

class THelpBook {
 public:
  explicit THelpBook(std::string bytes);
  // The topic of the first context in the index not below `context`.
  THelpTopic FindTopic(uint16_t context) const;
  // The index as read (empty for a file without the signature).
  const std::vector<uint16_t>& Contexts() const { return contexts_; }

 private:
  std::string bytes_;
  std::vector<uint16_t> contexts_;  // the first U entries
  std::vector<int32_t> positions_;
};

}  // namespace voradex
