/*
 * Draws one rung: Set writes its texts, and SetGaugeRatio splits one ratio over two gauge sprites
 * and colours the rung by whether it is reached.
 */
#include "ui/screens/character/power/RepresentTypeRewardNode.h"

#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(RepresentTypeRewardNode, _pointLabel, _descriptionLabel, _bg1Sprite, _bg2Sprite, _activeSprite);

void RepresentTypeRewardNode::Set(const std::string& point, const std::string& description) {
    _pointLabel->SetText(point);
    _descriptionLabel->SetText(description);
}

void RepresentTypeRewardNode::SetGaugeRatio(float ratio) {
    // The first sprite covers ratios 0 to 0.5 and the second 0.5 to 1: 0.25 fills them 0.5 and 0,
    // 0.75 fills them 1 and 0.5. Clamping absorbs ratios outside 0 to 1.
    _bg1Sprite->SetFillAmount(std::clamp(2 * ratio, 0.0f, 1.0f));
    _bg2Sprite->SetFillAmount(std::clamp(2 * (ratio - 0.5f), 0.0f, 1.0f));
    const bool reached = ratio >= 0.5f;
    constexpr Color Short{0.137f, 0.125f, 0.09f, 1};
    _activeSprite->SetColor(reached ? _bg1Sprite->GetColor() : Short);
    const Color text = reached ? PresetColor::UIYellow : Color(1, 1, 1, 0.5f);
    _pointLabel->SetColor(text);
    _descriptionLabel->SetColor(text);
}

} // namespace Tarvish::UI::Popup
