// The client's version, as servers and reports know it.
#pragma once

#include <string>

namespace Tarvish::CurrentBundleVersion {

/// The content's "client_version", with ".0" added to a short one; empty when there is none.
std::string GetClientVersion();

} // namespace Tarvish::CurrentBundleVersion
