// The game's logging facade. It has only the levels that the error reporter cares about.
#pragma once

#include <exception>
#include <source_location>
#include <string_view>

namespace Tarvish {

class Node;

namespace Debug {

/// Whether developer tools and marks are on. By default they are in every build but the optimised one.
bool IsDebugBuild();
void SetDebugBuild(bool isDebugBuild);

void LogError(std::string_view message, std::source_location where = std::source_location::current());
/// Names the node that the error is about.
void LogError(std::string_view message, const Node* context,
              std::source_location where = std::source_location::current());
void LogException(const std::exception& exception, std::source_location where = std::source_location::current());

} // namespace Debug
} // namespace Tarvish
