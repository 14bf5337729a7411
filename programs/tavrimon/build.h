// Which build of the choice program is running: `tavrimon` or its earlier
// build `fernat`, which differs in a few screens, the ELECTRE steps and the
// data-file dialogs.
#pragma once

namespace tavrimon {

struct Build {
  bool fernat = false;
};

Build& build();

}  // namespace tavrimon
