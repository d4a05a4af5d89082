// The walk-throughs of screens that open from the main menu: while its screen is closed each points at the menu button
// and the menu's entry, and once it is open at the controls of its own phases.
#pragma once

#include "core/shared/Attendance.h"
#include "core/shared/Region.h"
#include "core/shared/Skill.h"
#include "logic/equipment/EquipSystem.h"
#include "ui/screens/playguide/locators/LocatorMenu.h"

#include <memory>
#include <string>

namespace Tarvish {

class SlotContainer;

class ItemData;
class RouteInfoTooltip;

namespace UI::PlayGuide::ClickTarget {

/// The crafting menu, the recipe selector and the crafting screen; also the build screen's materials.
class LocatorCraft : public LocatorMenu {
public:
    LocatorCraft(bool isCraft, bool isTutorial) : _isCraft(isCraft), _isTutorial(isTutorial) {}

protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    /// A recipe ready to craft, or a site ready to be built.
    bool IsReadyToCraft(const SlotContainer* container) const;

    bool _isCraft = true;
    bool _isTutorial = false;
    std::string _category;
    std::string _recipe;
};

/// An item of a tag in the bag, then its use button.
class LocatorInventory : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    std::string _tag;
    std::string _itemId;
};

/// An equipment slot of the character screen, an item for it, and the equip button.
class LocatorEquip : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    EquipSystem::Slot _slot{};
    std::string _tagExpression;
};

class LocatorEstate : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;
};

/// The skill screen's learning-guide button.
class LocatorLearningGuide : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;
};

/// A skill's category, group and node of its next level, then the learn button.
class LocatorSkill : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    std::string _skillId;
    std::string _subId;
    Shared::Skill::Category _category = Shared::Skill::Category::Invalid;
};

/// The faction screen's support page, then its request button.
class LocatorFactionSupportRequest : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;
};

/// A quest category's tab, then a to-do's receive button.
class LocatorQuest : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    std::string _category;
    std::string _todoId;
};

/// An attendance calendar's tab, then one of its rewards.
class LocatorEvent : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    Shared::Attendance::CategoryType _category = Shared::Attendance::CategoryType::Invalid;
    int _index = 0;
};

/// The island the player's level is ready for on the estate screen, then the sail button of its route.
class LocatorRecommendedRegion : public LocatorMenu {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    static Shared::Region::Role RecommendedRole();
    RouteInfoTooltip* RouteTooltip();

    Ref<RouteInfoTooltip> _routeTooltip;
};

} // namespace UI::PlayGuide::ClickTarget

} // namespace Tarvish
