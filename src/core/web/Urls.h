// Reading web addresses that come from elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish::Urls {

/// Whether it is an http or https address.
bool IsWeb(std::string_view url);
/// The host of a web address, with its port and without its user part; empty when it is none.
std::string HostOf(std::string_view url);

} // namespace Tarvish::Urls
