/*
 * Gives an icon its queue number, place and picture, and puts numbers and colours back so that the
 * widget can serve another repetition.
 */
#include "ui/screens/interaction/InteractionQueueIconWidget.h"

#include "logic/items/ItemIcon.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionQueueIconWidget, _iconTexture, _border, _shadow);

namespace {
constexpr float ShadowAlpha = 0.6f;
}

// Leaves PrevIndex alone, so the icon's earlier place is still known after the call.
void InteractionQueueIconWidget::Set(int queueId, int index, const ItemIcon& icon) {
    Id = queueId;
    Index = index;
    _iconTexture->SetIcon(icon);
}

void InteractionQueueIconWidget::Reset() {
    PrevIndex = Id = Index = -1;
    _iconTexture->SetColor(PresetColor::UIWhite);
    if (_border) _border->SetColor(PresetColor::UIBlack);
    if (_shadow) {
        _shadow->SetColor(PresetColor::UIBlack);
        // Set after the colour, so that the colour's own alpha cannot replace it.
        _shadow->SetAlpha(ShadowAlpha);
    }
}

} // namespace Tarvish
