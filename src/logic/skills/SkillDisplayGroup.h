// The bundles of one category that the skill list shows as one entry: a named sub-category of several bundles, or
// one bundle alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic::Skill {

class Bundle;

class Group {
public:
    /// A named group, whose list starts empty.
    explicit Group(std::string name) : Name(std::move(name)) {}
    /// One bundle shown alone.
    explicit Group(Bundle& single) : Skill(&single) {}

    std::optional<std::string> Name;
    std::vector<Bundle*> Skills;
    Bundle* Skill = nullptr;

    std::vector<Bundle*> AllBundles() const;
    bool Contains(std::string_view bundleId) const;
    int RenderPrioirty() const;
    int GetLearnableCount() const;
    int HighestLevel() const;
    int NearestNextAvailableCategoryLevel() const;
    bool HasNew() const;
    void SetRead();
    void Sort();

    static bool Comparison(const Bundle& a, const Bundle& b);
};

} // namespace Tarvish::Logic::Skill
