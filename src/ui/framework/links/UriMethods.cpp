/*
 * Keeps a table of link patterns, each split into fixed tokens and a number of parameters. Add
 * keeps the table sorted, and InvokeUri runs the first entry that fits.
 */
#include "ui/framework/links/UriMethods.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "ui/framework/links/UriParser.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

void UriMethods::Add(std::string_view pattern, std::size_t paramCount, std::function<void(Arguments)> method) {
    std::vector<std::string> tokens = UriParser::SplitPath(pattern);
    // Only the fixed tokens stay. InvokeUri takes the parameters from the end of a link, so a
    // pattern has to name them last.
    if (std::erase_if(tokens, [](const std::string& token) { return token.starts_with('{'); }) != paramCount)
        throw std::invalid_argument(Concat("the link pattern \"", pattern, "\" does not match its method"));

    const auto sameShape = [&](const UriMethod& other) {
        return other.ParamCount == paramCount && other.Tokens == tokens;
    };
    // The first method of a shape stays, and a later one is dropped silently.
    if (std::ranges::any_of(_methods, sameShape)) return;

    _methods.push_back({std::string(pattern), std::move(tokens), paramCount, std::move(method)});
    // More fixed tokens go first, so the link Shop, Sale reaches a pattern of both words before
    // one of Shop and a parameter, which would fit too.
    std::ranges::stable_sort(_methods, std::greater(),
                             [](const UriMethod& entry) { return std::pair(entry.Tokens.size(), entry.ParamCount); });
}

int UriMethods::InvokeUri(std::span<const std::string> tokens, int start) {
    const auto rest = tokens.subspan(std::min<std::size_t>(start, tokens.size()));
    for (const UriMethod& method : _methods) {
        if (method.Tokens.size() + method.ParamCount != rest.size()) continue;
        if (!std::ranges::equal(method.Tokens, rest.first(method.Tokens.size()), Strings::EqualsIgnoreCase)) continue;
        method.Method(rest.last(method.ParamCount));
        // A match uses up all that is left, so 0 means no match or that no tokens were left.
        return static_cast<int>(rest.size());
    }
    return 0;
}

std::vector<std::string> UriMethods::CollectUri() {
    std::vector<std::string> patterns;
    for (const UriMethod& method : _methods) patterns.push_back(method.Pattern);
    return patterns;
}

} // namespace Tarvish
