// The star cells of the favourites screen: an emoticon cell whose whole face toggles the favourite, and a motion cell
// whose body previews the motion and whose star toggles it (no star for a motion that the equipment brings).
#pragma once

#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/MotionWidget.h"

namespace Tarvish {

class FavoritesEmoticonWidget : public EmoticonWidget {
    COMPONENT(FavoritesEmoticonWidget, EmoticonWidget)

public:
    void Set(Logic::Social::Emoticon* emoticon, Callback<> clicked) override;

private:
    Link<UISprite> _starMarkSprite;
};

class FavoritesMotionWidget : public MotionWidget {
    COMPONENT(FavoritesMotionWidget, MotionWidget)

public:
    void Set(Logic::Social::Motion* data, Callback<> favoritesClicked, Callback<> motionClicked);

protected:
    void OnAwake() override;

private:
    Link<Selectable> _favoritesSelection;
    Link<UISprite> _starMarkSprite;
    Callback<> _favoritesClicked;
};

} // namespace Tarvish
