// The dialogs of the econometric program's bundle: the message dialogs, the
// new-model, report-saving, about, file and change-directory dialogs, laid out in pixels and built
// with the layer's own controls (labels measure themselves in SysFont, which
// must be set).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gw/icon.h"
#include "gw/resource_file.h"

namespace gw_bundle {

// The icon or picture of an art file by name.
using IconSource = std::function<std::unique_ptr<gw::TGwImage>(const std::string& art)>;

void AddDialogs(gw::TGwBundleWriter& w, const IconSource& icon);

}  // namespace gw_bundle
