// One row of the fatigue detail panel: a strain, a status effect or the island's unstable ground, its rate a minute
// with an arrow, and the causes that make it up.
#pragma once

#include "core/shared/Ability.h"
#include "engine/scene/Component.h"
#include "logic/status/FatigueSystem.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class FatigueMomentumReason;
class UILabel;
class UISprite;
class UIWidget;

namespace Logic {
class StatusEffect;
}
namespace Messages {
struct BiomeFatigue;
}

class FatigueMomentum : public Component {
    COMPONENT(FatigueMomentum, Component)

public:
    static constexpr std::string_view ResistanceIconName = "icon_se_clothes";
    static constexpr std::string_view BiomeFatigueIconName = "icon_se_skin_hardness";
    static constexpr int FatigueLabelMargin = 15;

    /// How a cause's value reads: a share with its sign, a number with its sign, or a plain number.
    enum class ReasonType { SignedPercentage = 0, SignedValue = 1, UnsignedValue = 2 };
    struct FatigueReason {
        std::string Name;
        std::string Icon;
        float Velocity = 0;
        ReasonType Type = ReasonType::SignedPercentage;
    };

    void Set(const FatigueSystem::FatigueVelocity& velocity);
    void Set(const Logic::StatusEffect& effect);
    void Set(const Messages::BiomeFatigue& fatigue, Shared::Ability::Derived resistance);
    /// `velocity` is a second's change.
    void Set(const std::string& title, const std::string& icon, float velocity,
             const std::vector<FatigueReason>* reasons);

    /// Shows a second's change as the change in a minute, to a tenth, with an arrow up in red or down in blue.
    static void ShowVelocity(float velocity, UILabel& label, UISprite& sign);
    static std::string ReasonText(const FatigueReason& reason);

private:
    Link<UIWidget> _infoContainer;
    Link<UISprite> _fatigueIcon;
    Link<UILabel> _fatigueLabel;
    Link<UILabel> _fatigueVelocity;
    Link<UISprite> _velocitySign;
    Link<UIWidget> _fatigueReasonContainer;
    Link<FatigueMomentumReason> _fatigueReasonItem;
    int _reasonMargin = 4;
    ListObjectPool<FatigueMomentumReason> _fatigueReasons;
    std::vector<FatigueReason> _reasonList;
    bool _isInit = false;
};

} // namespace Tarvish
