// Every component that the code looks for by its class, and that only a template would place, is placed by some
// template: otherwise the search finds nothing, and what hangs on it never happens.
#include "Census.h"

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Tarvish::Testing {

namespace {

/// The class's own name, without its namespaces.
std::string Unqualified(const std::string& name) {
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// The component classes that the code names in searches of that kind, with one place where each is searched for.
std::map<std::string, std::string> SearchedFor() {
    std::map<std::string, std::string> searched;
    for (const auto& [name, where] : Census::InSources(
             "<", R"((?:Scene::Find|Scene::FindAll|Get|GetInChildren|GetAllInChildren|GetInParents)<([\w:]+)>\()"))
        if (ComponentType::Named(Unqualified(name))) searched.try_emplace(Unqualified(name), where);
    return searched;
}

/// The classes that the code adds to nodes itself, or makes as the one instance of a manager.
std::set<std::string> MadeByCode() {
    std::set<std::string> made;
    for (const auto& [name, where] :
         Census::InSources("Add", R"((?:Add|GetOrAdd|AddMissingComponent|AddChild)<([\w:]+)>\()"))
        made.insert(Unqualified(name));
    for (const auto& [name, where] : Census::InSources("::", R"(([\w]+)::(?:Instance|Exist|Create|HasInstance)\()"))
        made.insert(name);
    return made;
}

bool AnyDerivesFrom(const std::set<std::string>& classes, const ComponentType& base) {
    return std::ranges::any_of(classes, [&](const std::string& name) {
        const ComponentType* type = ComponentType::Named(name);
        return type && type->DerivesFrom(base);
    });
}

// Classes that are searched for and that no template places. The first are optional by design: the code does without
// them. The rest are faults still to mend, and the list may only shrink.
const std::set<std::string> SearchedForAndNeverPlaced = {
    // A model's own cross-fade times; without them its clips fade by the animation player's default.
    "AnimationBlendingController",
};

} // namespace

TEST(ContentComponents, EveryClassThatTheCodeSearchesForIsPlacedOrMadeByCode) {
    std::set<std::string> placed;
    Census::ForEachTemplateComponent(
        [&](const std::string&, const Component& component) { placed.emplace(component.GetType().Name()); });
    ASSERT_GT(placed.size(), 100u);
    const std::set<std::string> made = MadeByCode();
    const auto searched = SearchedFor();
    ASSERT_GT(searched.size(), 50u);

    std::set<std::string> absent;
    for (const auto& [name, where] : searched) {
        const ComponentType& type = *ComponentType::Named(name);
        if (!AnyDerivesFrom(placed, type) && !AnyDerivesFrom(made, type) && !SearchedForAndNeverPlaced.contains(name))
            absent.insert(Concat(name, " (", where, ")"));
    }
    EXPECT_EQ(absent, std::set<std::string>{});
}

} // namespace Tarvish::Testing
