/*
 * Answers the questions of one skill list entry by gathering over its bundles. The counts,
 * extremes and the read mark go through AllBundles, so a named group and a lone bundle are treated
 * alike. The bundles are borrowed, so they must outlive the group.
 */
#include "logic/skills/SkillDisplayGroup.h"

#include "logic/skills/SkillTree.h"

#include <algorithm>
#include <climits>

namespace Tarvish::Logic::Skill {

std::vector<Bundle*> Group::AllBundles() const {
    return Skill ? std::vector<Bundle*>{Skill} : Skills;
}

bool Group::Contains(std::string_view bundleId) const {
    return std::ranges::any_of(Skills, [bundleId](const Bundle* bundle) { return bundle->Id == bundleId; });
}

// A named group has no single bundle to ask, so it gets the value that comes last in an ascending
// order.
int Group::RenderPrioirty() const {
    return Skill ? Skill->RenderPriority() : INT_MAX;
}

int Group::GetLearnableCount() const {
    int count = 0;
    for (const auto* bundle : AllBundles()) count += bundle->GetLearnableCount();
    return count;
}

int Group::HighestLevel() const {
    int highest = 0;
    for (const auto* bundle : AllBundles()) highest = std::max(highest, bundle->HighestLevel());
    return highest;
}

int Group::NearestNextAvailableCategoryLevel() const {
    // An empty group returns this start value, as no bundle lowers it.
    int nearest = 1000000;
    for (const auto* bundle : AllBundles()) nearest = std::min(nearest, bundle->NearestNextAvailableCategoryLevel());
    return nearest;
}

bool Group::HasNew() const {
    return std::ranges::any_of(AllBundles(), &Bundle::HasNew);
}

void Group::SetRead() {
    for (const auto* bundle : AllBundles()) {
        for (const auto* skill : bundle->AllSkills()) {
            for (const auto& node : skill->Nodes()) node->IsNew = false;
        }
    }
}

void Group::Sort() {
    // The stable sort leaves bundles that compare equal in the order they were added.
    if (!Skill) std::ranges::stable_sort(Skills, [](const Bundle* a, const Bundle* b) { return Comparison(*a, *b); });
}

bool Group::Comparison(const Bundle& a, const Bundle& b) {
    // The lower priority value comes first; a tie is settled by the category level of the base's
    // level 1, so 3 goes before 7.
    if (a.RenderPriority() != b.RenderPriority()) return a.RenderPriority() < b.RenderPriority();
    if (!a.Base || !b.Base || !a.Base->Get(1) || !b.Base->Get(1)) return false;
    return a.Base->Get(1)->CategoryLevel < b.Base->Get(1)->CategoryLevel;
}

} // namespace Tarvish::Logic::Skill
