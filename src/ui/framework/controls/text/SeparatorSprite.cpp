#include "ui/framework/controls/text/SeparatorSprite.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(SeparatorSprite, _sprite);

void SeparatorSprite::SetPresetValue(const std::string& text) {
    if (!text.empty()) _sprite->SetSpriteName(text);
}

LinkLayoutOption SeparatorSprite::UpdateLayout(const TextBuilder&, int size) {
    SetHeight(size);
    const UISpriteData* picture = _sprite->GetAtlasSprite();
    _sprite->SetHeight(picture ? static_cast<int>(picture->FullSize().y * _sprite->PixelSize()) : 2);

    // The rule takes no room in the line, so that it never widens a label that grows with its text.
    if (const auto* label = UIUtility::FindComponentInParent<UILabel>(GetNode())) {
        _sprite->LeftAnchor.Set(label->GetNode(), 0, 0);
        _sprite->RightAnchor.Set(label->GetNode(), 1, 0);
        _sprite->UpdateAnchorsOn = AnchorUpdate::OnChange;
        _sprite->ResetAnchors();
    }
    return {.IsSingle = true};
}

} // namespace Tarvish
