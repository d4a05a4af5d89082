// The link methods of one screen, and the matcher that picks the one a link means.
#pragma once

#include "ui/framework/links/IUriInvokable.h"

#include <functional>
#include <utility>

namespace Tarvish {

class UriMethods final : public IUriInvokable {
public:
    /// `pattern` is the key tokens followed by a placeholder for each of the method's string parameters:
    /// `Add("Commodity/{id}", this, &ShopGroup::CommodityUri)`. Of two with the same shape the first one counts.
    template <class T, class Result, class Class, class... Parameters>
    void Add(std::string_view pattern, T* target, Result (Class::*method)(Parameters...)) {
        Add(pattern, sizeof...(Parameters), [target, method](Arguments arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (target->*method)(arguments[Index]...);
            }(std::index_sequence_for<Parameters...>());
        });
    }

    int InvokeUri(std::span<const std::string> tokens, int start) override;
    std::vector<std::string> CollectUri() override;

private:
    using Arguments = std::span<const std::string>;

    struct UriMethod {
        std::string Pattern;
        std::vector<std::string> Tokens;
        std::size_t ParamCount = 0;
        std::function<void(Arguments)> Method;
    };

    void Add(std::string_view pattern, std::size_t paramCount, std::function<void(Arguments)> method);

    /// More tokens first, then more parameters, so that a key wins over an argument.
    std::vector<UriMethod> _methods;
};

} // namespace Tarvish
