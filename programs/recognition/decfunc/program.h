// decfunc's main loop, shared by both builds.
#pragma once

#include "variant.h"

namespace decfunc {

int Run(const Variant& v);

}  // namespace decfunc
