// Sample data for the gallery. A screen that is empty without some registers it in a file of this folder:
//
//     const bool registered = Gallery::AddSample("ui/screens/mail/MailGroup", [](Node& screen) { ... });
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

class Node;

namespace Gallery {

struct Sample {
    /// The template's name, without "_PC".
    std::string Template;
    /// Tells several pictures of one template apart.
    std::string Variant;
    /// Runs after a screen has been opened, or any other template instantiated. That of a popup shows it.
    std::function<void(Node&)> Fill;
};

inline std::vector<Sample>& Samples() {
    static std::vector<Sample> samples;
    return samples;
}

inline bool AddSample(std::string name, std::function<void(Node&)> fill, std::string variant = {}) {
    Samples().push_back({std::move(name), std::move(variant), std::move(fill)});
    return true;
}

} // namespace Gallery

} // namespace Tarvish
