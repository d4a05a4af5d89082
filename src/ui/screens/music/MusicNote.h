// The bar of one note on the sheet: its start at the left, its length as its width, its pitch's name on it.
#pragma once

#include "logic/music/Music.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class MusicNote : public UIWidget, public virtual PointerHandler {
    COMPONENT(MusicNote, UIWidget)

public:
    Event<MusicNote&> Clicked;

    const Logic::Music::Note& Note() const { return _note; }
    void Set(const Logic::Music::Note& note);
    void OnClick() override { Clicked.Raise(*this); }

private:
    Link<UILabel> _label;
    Link<UISprite> _bgSprite;
    Logic::Music::Note _note;
};

} // namespace Tarvish
