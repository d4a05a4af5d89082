#include "data/items/PrototypePreset.h"

#include "core/formatting/Format.h"
#include "core/web/Http.h"
#include "data/util/TableHost.h"

namespace Tarvish::Yaml {

void PrototypePreset::Request(const std::string& prototypeId, int level,
                              Callback<void(std::optional<PrototypePreset>)> response) {
    if (!response || prototypeId.empty()) return;
    const TableHost& host = TableHost::Current();
    const std::string url = Strings::Format("{0}/prototypes/{1}/{2}", host.GatewayUrl(), prototypeId, level);
    // Without a gateway there is nobody to ask.
    if (!HttpClient::IsWebAddress(url)) return response(std::nullopt);
    // A preset is one of the gateway's small answers: one that stalls or trickles is given up within their bound, and
    // the screen that waits for it is answered with none.
    Http::RequestYml<PrototypePreset>(url,
                                      {Forever(),
                                       [prototypeId, response](std::optional<PrototypePreset> preset) {
                                           if (preset) preset->PrototypeId = prototypeId;
                                           response(std::move(preset));
                                       }},
                                      Http::SmallAnswer({}, host.IsOnline()));
}

} // namespace Tarvish::Yaml
