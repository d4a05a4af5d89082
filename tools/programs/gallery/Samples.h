// Sample data for the gallery. A screen that is empty without some registers it in a file of this folder:
//
//     const bool registered = Gallery::AddSample("ui/screens/mail/MailGroup", [](Node& screen) { ... });
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Gallery {

struct Sample {
    /// The template's name, without "_PC".
    std::string Template;
    /// Tells several pictures of one template apart.
    std::string Variant;
    /// Runs after a screen has been opened, or any other template instantiated. That of a popup shows it.
    std::function<void(Node&)> Fill;
    /// Why this template may draw next to nothing in the gallery; empty for one that must show something.
    std::string Blank = {};
    /// The screen refuses the plain opening: only the sample's own entry, with what it needs, opens it.
    bool OwnEntry = false;
    /// Runs after the picture, to undo what the sample leaves behind that closing the screens does not.
    std::function<void(Node&)> Tidy = {};
};

inline std::vector<Sample>& Samples() {
    static std::vector<Sample> samples;
    return samples;
}

inline bool AddSample(std::string name, std::function<void(Node&)> fill, std::string variant = {}) {
    Samples().push_back({std::move(name), std::move(variant), std::move(fill)});
    return true;
}

/// A sample spelt out field by field.
inline bool AddSample(Sample sample) {
    Samples().push_back(std::move(sample));
    return true;
}

/// For a screen that opens only through an entry of its own, which the sample calls.
inline bool AddEntrySample(std::string name, std::function<void(Node&)> fill, std::string variant = {}) {
    Samples().push_back({std::move(name), std::move(variant), std::move(fill), {}, true});
    return true;
}

/// A sample whose `tidy` undoes, after the picture, what it would leave for the next ones.
inline bool AddSample(std::string name, std::function<void(Node&)> fill, std::function<void(Node&)> tidy) {
    Samples().push_back({std::move(name), {}, std::move(fill), {}, false, std::move(tidy)});
    return true;
}

/// A sample that rightly draws little, such as one small control at the screen's edge: `reason` says what it shows.
inline bool AddSmallSample(std::string name, std::function<void(Node&)> fill, std::string variant, std::string reason) {
    Samples().push_back({std::move(name), std::move(variant), std::move(fill), std::move(reason)});
    return true;
}

/// Lets a template that the gallery cannot fill pass with next to nothing in its pictures.
inline bool AllowBlank(std::string name, std::string reason) {
    Samples().push_back({std::move(name), {}, {}, std::move(reason)});
    return true;
}

/// The first such component at or below the node of that name. Throws when there is none.
template <class T>
T& Part(Node& screen, std::string_view name) {
    return *Ref(Ref(screen.FindDescendant(name))->GetInChildren<T>(Inactive::Include));
}

} // namespace Gallery

} // namespace Tarvish
