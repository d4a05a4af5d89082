// The ladder of what a derived ability unlocks as it rises, each rung at the value it needs.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <string>

namespace Tarvish {
class QScrollView;
class UILabel;
class UISprite;
class UIWidget;
namespace Yaml {
struct DerivedRewardData;
}
} // namespace Tarvish

namespace Tarvish::UI::Popup {

class RepresentTypeRewardList : public Component {
    COMPONENT(RepresentTypeRewardList, Component)

public:
    void Set(float value, std::span<const Yaml::DerivedRewardData> rewards, bool reset);
    void SetFocus(std::optional<std::string> rewardId) { _focusRewardId = std::move(rewardId); }
    /// The ratio of each rung, as it is shown.
    static float RungRatio(float value, std::span<const Yaml::DerivedRewardData> rewards, size_t index);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Link<UILabel> _titleLabel;
    Link<UISprite> _activeGaugeBg;
    Link<QScrollView> _scrollList;
    Link<UIWidget> _selectorWidget;
    bool _isFiratActive = false;
    bool _isLastActive = false;
    std::optional<std::string> _focusRewardId;
};

} // namespace Tarvish::UI::Popup
