// The help compiler: turns the help source (UTF-8 text) into the help file.
//
// Source: "@N Title" starts the topic of context N (1 is the one the viewer
// opens); lines that follow make paragraphs wrapped to the view, a blank line
// ends one; lines beginning with "|" are kept as they stand (the "|" is
// dropped); "{text|N}" is a cross-reference to the topic of context N; lines
// beginning with ";" are comments. "≈" and "²" become the screen font's bytes
// 0xF7 and 0xFD, everything else its code page 866 character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace voradex {

struct HelpCompileResult {
  std::string Bytes;                // the help file; empty when there are errors
  std::vector<std::string> Errors;  // "line N: what" (UTF-8)
};

HelpCompileResult CompileHelp(std::string_view source);

}  // namespace voradex
