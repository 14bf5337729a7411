// The queueing program: start, the menus of models, the model runs and the end.
#pragma once

namespace smo {

int run();

}  // namespace smo
