#include "data/items/PrototypePreset.h"

#include "core/formatting/Format.h"
#include "core/web/Http.h"
#include "data/util/TableHost.h"

namespace Tarvish::Yaml {

void PrototypePreset::Request(const std::string& prototypeId, int level,
                              Callback<void(std::optional<PrototypePreset>)> response) {
    if (!response || prototypeId.empty()) return;
    const std::string url =
        Strings::Format("{0}/prototypes/{1}/{2}", TableHost::Current().GatewayUrl(), prototypeId, level);
    Http::RequestYml<PrototypePreset>(url, {Forever(), [prototypeId, response](std::optional<PrototypePreset> preset) {
                                                if (preset) preset->PrototypeId = prototypeId;
                                                response(std::move(preset));
                                            }});
}

} // namespace Tarvish::Yaml
