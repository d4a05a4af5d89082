// Something that can take a ui:// link, or the rest of one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class IUriInvokable {
public:
    virtual ~IUriInvokable() = default;

    /// The first token of the links addressed to it, such as "Shop"; empty if there are none.
    virtual std::string_view UriKey() const { return {}; }
    /// Handles the tokens from `start` on. Returns how many it used.
    virtual int InvokeUri(std::span<const std::string> tokens, int start) = 0;
    /// The patterns of the paths that it accepts.
    virtual std::vector<std::string> CollectUri() = 0;
};

} // namespace Tarvish
