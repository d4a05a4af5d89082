// Splits a ui:// link into its path and named arguments, and starts its dispatch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class IUriInvokable;

namespace UriParser {

inline constexpr std::string_view Prefix = "ui://";

/// `link` comes without the prefix: "Shop/Category/gem?Tab=2". A link that nobody handles does nothing.
void OpenUri(IUriInvokable* target, std::string_view link);

/// An argument of the link opened last, whatever the case of its name; none for one that was given without a value.
std::optional<std::string> GetArgument(std::string_view name, std::optional<std::string> defaultValue = {});

std::vector<std::string> SplitPath(std::string_view path);

} // namespace UriParser

} // namespace Tarvish
