/*
 * Lays out one ability's rewards as a ladder of rungs and fills a gauge that runs through them up
 * to the player's value. Set builds the rungs and stores two flags, which OnUpdate reads to decide
 * whether the gauge above the ladder follows the scroll. SetFocus only stores an id, so it takes
 * effect at the next Set.
 */
#include "ui/screens/character/power/RepresentTypeRewardList.h"

#include "core/text/L10N.h"
#include "data/progress/DerivedRewards.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/character/power/RepresentTypeRewardNode.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(RepresentTypeRewardList, _titleLabel, _activeGaugeBg, _scrollList, _selectorWidget);

void RepresentTypeRewardList::OnEnable() {
    Component::OnEnable();
    _titleLabel->SetText(L10N::T::_("전체 보상 목록"));
}

// A rung is reached at 0.5, and neighbours share the gap between them. With rungs at 100 and 200
// and a value of 125, the first gets 0.75 and the second -0.25, which is drawn as empty; at 150
// they get 1 and 0.
float RepresentTypeRewardList::RungRatio(float value, std::span<const Yaml::DerivedRewardData> rewards, size_t index) {
    const float r = static_cast<float>(rewards[index].RequiredValue);
    // Taking -r as the step before the first rung makes a value of 0 give exactly 0: (0 + r) / 2r
    // - 0.5.
    const float p = index == 0 ? -r : static_cast<float>(rewards[index - 1].RequiredValue);
    // A gap under 1 is not divided by; 0.49 keeps the rung just short of reached.
    if (value < r) return r - p < 1 ? 0.49f : (value - p) / (r - p) - 0.5f;
    if (index + 1 == rewards.size()) return 1;
    const float q = static_cast<float>(rewards[index + 1].RequiredValue);
    return q - r < 1 ? 1 : (value - r) / (q - r) + 0.5f;
}

void RepresentTypeRewardList::Set(float value, std::span<const Yaml::DerivedRewardData> rewards, bool reset) {
    _isLastActive = false;
    _isFiratActive = value > 0;
    auto& rungs = _scrollList->Nodes;
    rungs.Init();
    rungs.Set(static_cast<int>(rewards.size()));
    std::optional<int> focused;
    for (size_t index = 0; index < rewards.size(); ++index) {
        auto* rung = rungs.Get<RepresentTypeRewardNode>(static_cast<int>(index));
        const Yaml::DerivedReward* reward = Yaml::DerivedRewards::Get(rewards[index].RewardId);
        rung->Set(std::to_string(rewards[index].RequiredValue),
                  reward ? reward->ToDescription() : rewards[index].RewardId);
        if (_focusRewardId && *_focusRewardId == rewards[index].RewardId) {
            _selectorWidget->GetNode()->SetParent(rung->GetNode());
            _selectorWidget->GetNode()->SetLocalPosition({0, 0, 0});
            focused = static_cast<int>(index);
        }
        const float ratio = RungRatio(value, rewards, index);
        if (value >= static_cast<float>(rewards[index].RequiredValue) && index + 1 == rewards.size())
            _isLastActive = true;
        rung->SetGaugeRatio(ratio);
    }
    _selectorWidget->GetNode()->SetActive(focused.has_value());
    _activeGaugeBg->SetFillAmount(_isLastActive ? 1 : 0);
    // Without a reset the values are redrawn but the scroll stays where the player left it.
    if (!reset) return;
    _scrollList->ResetPosition();
    constexpr float Room = 50;
    if (focused && *focused >= 1) _scrollList->MoveToVisibleArea(*focused, true, Room, Room);
}

void RepresentTypeRewardList::OnUpdate() {
    // The gauge above the first rung follows an overscroll at the top.
    if (!_isFiratActive || _isLastActive) return;
    const float offset = _scrollList->CurrentOffset();
    // The floor of 1 keeps the division valid for a view without length. An offset of -50 in a
    // view of 500 fills 0.01 + 0.1 = 0.11.
    const float length = std::max(1.0f, _scrollList->ViewLength());
    _activeGaugeBg->SetFillAmount(offset < 0 ? 0.01f - offset / length : 0);
}

} // namespace Tarvish::UI::Popup
