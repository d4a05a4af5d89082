/*
 * Fills one gauge, moves its first cursor to the end of the fill and tints its sprites in one
 * colour.
 */
#include "ui/screens/pets/PetMilestoneGaugeResultWidget.h"

#include "engine/scene/Node.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneGaugeResultWidget, _keyLabel, _valueLabel, _gaugeWidget, _bgGaugeSprite, _upperGaugeSprite,
                 _cursorSprites, _tweener);

void PetMilestoneGaugeResultWidget::Set(const std::string& key, const std::string& value, float ratio, Color color) {
    _keyLabel->SetText(key);
    _valueLabel->SetText(value);
    _upperGaugeSprite->SetFillAmount(ratio);
    if (!_cursorSprites.empty()) {
        Node* cursor = _cursorSprites.front()->GetNode();
        Vector3 position = cursor->LocalPosition();
        const Box2 box = _gaugeWidget->LocalBox();
        const Vector3 left = _gaugeWidget->GetNode()->LocalPosition();
        // Both positions are local, so the cursor and the gauge must share a parent. With the
        // gauge at 10, its box from -100, a width of 200 and a ratio of 0.25, x is 10 - 100 + 50 =
        // -40.
        position.x = left.x + box.Min.x + static_cast<float>(_gaugeWidget->Width()) * ratio;
        cursor->SetLocalPosition(position);
    }
    // The background keeps its own alpha and takes only the hue; the fill and cursors take the
    // colour whole.
    _bgGaugeSprite->SetColor(color.WithAlpha(_bgGaugeSprite->GetAlpha()));
    _upperGaugeSprite->SetColor(color);
    for (const auto& cursor : _cursorSprites) cursor->SetColor(color);
}

float PetMilestoneGaugeResultWidget::Ratio() const {
    return _upperGaugeSprite->GetFillAmount();
}

void PetMilestoneGaugeResultWidget::PlayAnimation(float delay) {
    _tweener->Play(delay);
}

} // namespace Tarvish
