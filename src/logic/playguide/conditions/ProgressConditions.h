// The flow conditions that watch progress, places and the guide: levels, categories, islands, points of interest,
// objects, estates, missions, quests and menus.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Region.h"
#include "core/shared/System.h"
#include "logic/menu/MenuType.h"
#include "logic/playguide/FlowCondition.h"
#include "logic/playguide/PlayGuideSystem.h"

#include <vector>

namespace Tarvish {
class Artifact;
}
namespace Tarvish::Logic::Skill {
class Category;
}
namespace Tarvish::Messages {
struct QuestRewardResults;
struct Rewarded;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::PlayGuide {

/// The player's level rises to `Param`, or rises at all; it looks once when registered.
class LevelUpCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;
    virtual void OnLevelUp() { Interrupt(); }

private:
    void OnLevelChanged(int previous, int current);
};

/// A rift is explored after a level-up in the sense of the above.
class LevelUpAndFindRiftCondition : public LevelUpCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;
    void OnLevelUp() override { _levelUp = true; }

private:
    void OnExplored(Shared::System::PointOfInterest type, Point2 tile);

    bool _levelUp = false;
};

/// A skill category, named before ":" in `Param`, reaches the level after it.
class CategoryLevelUpCondition : public FlowCondition {
public:
    explicit CategoryLevelUpCondition(std::string_view param);

protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void Test(const Logic::Skill::Category& category);

    std::string _category;
    int _level = 0;
};

/// What the kinds that look once each time the guide begins share.
class GuideBeginCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;
    virtual void OnBegun(GuideRole previous, GuideRole current) = 0;
};

/// The guide begins on an island of at least a level, with a major biome.
class CurrentRegionCondition : public GuideBeginCondition {
public:
    /// The level, perhaps followed by ":" and a biome.
    explicit CurrentRegionCondition(std::string_view param);

protected:
    void OnBegun(GuideRole previous, GuideRole current) override;

private:
    int _level = 0;
    Shared::Region::Biome _biome = Shared::Region::Biome::Invalid;
};

/// The guide begins on a rural island right after a risky one.
class ReturnFromUnstableCondition : public GuideBeginCondition {
protected:
    void OnBegun(GuideRole previous, GuideRole current) override;
};

/// The guide begins on an instance island after another kind of island.
class WarpRushBegin : public GuideBeginCondition {
protected:
    void OnBegun(GuideRole previous, GuideRole current) override;
};

/// The guide begins while the player's own estate expires within `Param` days, or has expired.
class PrivateEstateExpirationCondition : public GuideBeginCondition {
protected:
    void OnBegun(GuideRole previous, GuideRole current) override;
};

/// The map learns of a point of interest of its type; warpholes count from the second.
class FindPointOfInterestCondition : public FlowCondition {
protected:
    explicit FindPointOfInterestCondition(Shared::System::PointOfInterest type) : _type(type) {}
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnExplored(Shared::System::PointOfInterest type, Point2 tile);

    Shared::System::PointOfInterest _type;
};

class FindWarpholeCondition : public FindPointOfInterestCondition {
public:
    FindWarpholeCondition() : FindPointOfInterestCondition(Shared::System::PointOfInterest::Warphole) {}
};
class FindCraterCondition : public FindPointOfInterestCondition {
public:
    FindCraterCondition() : FindPointOfInterestCondition(Shared::System::PointOfInterest::Crater) {}
};
class FindCrackCondition : public FindPointOfInterestCondition {
public:
    FindCrackCondition() : FindPointOfInterestCondition(Shared::System::PointOfInterest::Crack) {}
};

/// The player stops near a placed object of the types, or one is placed near the player.
class FindImmovableCondition : public FlowCondition {
public:
    /// Entity types separated by "|", perhaps followed by ":" and a radius; 600 without one.
    explicit FindImmovableCondition(std::string_view param);

protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnMoveEnded();
    void OnAdded(Artifact* artifact);

    std::vector<int> _types;
    float _radius = 600;
};

/// The player owns no personal island.
class NoPersonalRegion : public FlowCondition {
protected:
    void OnRegister() override;
};

/// A faction mission, or the one that `Param` names, is completed.
class MissionCompleteCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnRewarded(const Messages::Rewarded& rewarded);
};

/// The reward of the quest that `Param` names has been taken.
class QuestReward : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnRewarded(const Messages::QuestRewardResults& results);
};

/// The screen of a menu entry is opened.
class MenuOpenCondition : public FlowCondition {
public:
    explicit MenuOpenCondition(MenuType menu) : _menuType(menu) {}

protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnOpened(MenuType menu);

    MenuType _menuType;
};

} // namespace Tarvish::Logic::PlayGuide
