// The effects behind one grouped status-effect icon of the HUD: each with its icon, name, description, a draining time
// bar and how long it has left, with the daily reward's hour where it gives one.
#pragma once

#include "logic/status/StatusEffect.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <vector>

namespace Tarvish {

class QScrollView;
class UILabel;
class UISprite;

class StatusEffectGroupItemWidget : public UIWidget {
    COMPONENT(StatusEffectGroupItemWidget, UIWidget)

public:
    void Set(const Logic::StatusEffect& effect);
    /// The bar's fill: full for an effect without end.
    float Progress() const;

protected:
    void OnUpdate() override;

private:
    void UpdateProgress();

    Link<UISprite> _iconSprite;
    Link<UISprite> _progressSprite;
    Link<UILabel> _titleLabel;
    Link<UILabel> _descriptionLabel;
    Link<UILabel> _durationLabel;
    RectLayout _layout;
    std::optional<Logic::StatusEffect> _data;
};

class StatusEffectGroupPopup : public TooltipBase {
    COMPONENT(StatusEffectGroupPopup, TooltipBase)

public:
    void Set(const std::vector<Logic::StatusEffect>& effects);

protected:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnHide() override;

private:
    Link<UILabel> _titleLabel;
    Link<UILabel> _countLabel;
    Link<QScrollView> _scrollList;
    RectLayout _layout;
    std::vector<Logic::StatusEffect> _statusEffects;
};

} // namespace Tarvish
