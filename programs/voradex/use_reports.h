// The reports of the commands that use a built model: the value of Y for the
// X typed (116), the estimate of Y with its 95 % band (134) and the X that
// makes Y not less (132) or not more (133) than the Y typed. They read the
// values the value dialog stored (`ParamValues`). A result that is not a
// finite number gives a message instead of a report.
#pragma once

#include <variant>

#include "message.h"
#include "model.h"
#include "report.h"

namespace voradex {

std::variant<Report, Message> UseModel(const Model& m);
std::variant<Report, Message> EstimateYByX(const Model& m);
// A failed search gives the message after which the value dialog comes back.
std::variant<Report, Message> OptimizeXByY(const Model& m, bool NotMore);

}  // namespace voradex
