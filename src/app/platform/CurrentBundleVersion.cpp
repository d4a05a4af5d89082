/*
 * Reads the version text from the content and pads it to a common shape.
 */
#include "app/platform/CurrentBundleVersion.h"

#include "engine/base/Strings.h"
#include "engine/io/Content.h"

namespace Tarvish::CurrentBundleVersion {

std::string GetClientVersion() {
    const auto text = Content::Read("client_version.txt");
    if (!text) return {};
    const std::string_view version = Trimmed(*text);
    // First and last dot coincide when there is at most one: "1.4" becomes "1.4.0", "5" becomes
    // "5.0", and "1.4.2" stays.
    return Concat(version, version.find('.') == version.rfind('.') ? ".0" : "");
}

} // namespace Tarvish::CurrentBundleVersion
