// The bag screen over plain items, without a session: for tests of what the bag does with them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Tarvish::Testing {

/// Starts the bag's and the message box's screens, fills the bag with one item of each (id, prototype) and opens it.
void OpenBagOf(std::initializer_list<std::pair<std::string_view, std::string_view>> items);

} // namespace Tarvish::Testing
