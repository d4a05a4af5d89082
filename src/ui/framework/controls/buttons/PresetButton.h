// The visible body of a standard button: its looks, and a caption or an icon kept within its paddings.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class PresetButton : public SelectableWidget {
    COMPONENT(PresetButton, SelectableWidget)

public:
    /// The Popup styles have an arrow at their right end, which is a button of its own.
    NESTED_ENUM(Style, Solid, SolidSmall, SolidPopup, Border, BorderSmall, BorderPopup, Alert, Flat, FlatPopup);
    NESTED_ENUM(Effect, None, Emphasis);

    /// False for a body that has no label. A font size of 0 keeps the template's.
    bool SetText(const std::string& text, int fontSize);
    /// False for a body that has no sprite. With a size of 0 the icon fits the free space.
    bool SetIcon(const std::string& icon, int size);
    /// A limit of 0 is none.
    glm::ivec2 GetPreferredSize(int minWidth, int maxWidth, int minHeight, int maxHeight);
    UISound::ClickType ClickSoundType() const { return _clickSoundType; }

private:
    void OnInit() override;
    void UpdateContentsSize();
    glm::ivec2 Paddings() const { return {_leftPadding + _rightPadding, _bottomPadding + _topPadding}; }

    Ref<UISprite> _iconSprite;
    Ref<UILabel> _textLabel;
    int _leftPadding = 10;
    int _rightPadding = 10;
    int _bottomPadding = 10;
    int _topPadding = 10;
    UISound::ClickType _clickSoundType = UISound::ClickType::ButtonDefault;
    int _iconSize = 0;
    Vector2 _prevSize;
};

} // namespace Tarvish
