// One key of the on-screen piano: it sounds while held, and shows itself down while held or chosen by the editor.
#pragma once

#include "engine/base/Event.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class MusicKeyboardItem : public UIWidget, public virtual PointerHandler {
    COMPONENT(MusicKeyboardItem, UIWidget)

public:
    Event<MusicKeyboardItem&, bool> Pressed;

    int Midi() const { return _midi; }
    bool IsPress() const { return _isPress; }
    bool IsSelect() const { return _isSelect; }

    void Initialize(int midi);
    void Press(bool press);
    void Select(bool select);
    void ResetState();

    void OnPress(bool pressed) override { Pressed.Raise(*this, pressed); }
    /// The keyboard plays; it does not scroll under a finger.
    bool KeepsDrags() const override { return true; }

private:
    void RefershState();

    Link<UISprite> _face;
    Ref<UILabel> _midiLabel;
    Color _unpressColor = Color::FromRgb(0xffffff);
    Color _pressColor = Color::FromRgb(0xf5bd4a);

    int _midi = 0;
    bool _isPress = false;
    bool _isSelect = false;
};

} // namespace Tarvish
