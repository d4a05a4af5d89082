// Details one of the character's representative powers: the derived abilities that make it up with the player's value
// of each, and for those that unlock rewards, the ladder of those rewards.
#pragma once

#include "core/shared/Ability.h"
#include "ui/framework/popups/TooltipBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class QScrollView;
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI::Popup {

class RepresentTypeRewards;

class RepresentTypePopup : public TooltipBase {
    COMPONENT(RepresentTypePopup, TooltipBase)

public:
    using RepresentType = Shared::Ability::RepresentType;
    using DerivedType = Shared::Ability::Derived;

    static constexpr int MaxWidthWithRewards = 850, PlainWidth = 540, MaxListWidth = 300, MaxHeight = 740;

    void Set(RepresentType power) { _type = power; }
    /// Picks the power that the ability counts towards; false when one is already set, or none has it.
    bool Derived(DerivedType ability);
    /// Picks the ability and power of that reward; false when an ability is already chosen, or none has it.
    bool FocusReward(const std::string& rewardId);
    bool DragLock() const override { return true; }

    const std::vector<DerivedType>& Deriveds() const { return _deriveds; }
    std::optional<DerivedType> Selected() const { return _selected; }
    bool HasReward() const { return _hasReward; }
    Node& HelpButton() const { return *_helpButton; }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void ResetArguments();
    void Select(std::optional<DerivedType> ability);
    void OnNodeClicked(Node* node);
    void ShowHelp();

    Link<UILabel> _titleLabel;
    Link<Node> _helpButton;
    Link<UIWidget> _scrollViewContainer;
    Link<QScrollView> _scrollView;
    Link<RepresentTypeRewards> _rewards;
    bool _reset = true;
    std::optional<RepresentType> _type;
    std::vector<DerivedType> _deriveds;
    std::optional<DerivedType> _selected;
    bool _hasReward = false;
};

} // namespace Tarvish::UI::Popup
