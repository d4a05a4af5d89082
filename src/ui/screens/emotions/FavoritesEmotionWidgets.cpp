/*
 * Adds a star to the emoticon and motion cells: the base class binds the emotion and its click,
 * and SetStar then shows whether it is a favourite and whether the player has it.
 */
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"

#include "logic/social/emotions/Emotion.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(FavoritesEmoticonWidget, _starMarkSprite);
DEFINE_COMPONENT(FavoritesMotionWidget, _favoritesSelection, _starMarkSprite);

namespace {

constexpr auto StarOn = "autoguide_icon_star_active";
constexpr auto EmoticonStarOff = "craft_icon_star_disable_big";
constexpr auto MotionStarOff = "autoguide_icon_star_active2";
constexpr float FadedAlpha = 0.3f;

void SetStar(UISprite& star, bool favorite, bool available, const char* off) {
    star.SetSpriteName(favorite ? StarOn : off);
    Color color = star.GetColor();
    color.a = available ? 1 : FadedAlpha;
    star.SetColor(color);
}

} // namespace

void FavoritesEmoticonWidget::Set(Logic::Social::Emoticon* emoticon, Callback<> clicked) {
    EmoticonWidget::Set(emoticon, std::move(clicked));
    SetStar(*_starMarkSprite, emoticon && emoticon->Favorite(), emoticon && emoticon->Available(), EmoticonStarOff);
}

void FavoritesMotionWidget::OnAwake() {
    MotionWidget::OnAwake();
    // Subscribed once, while Set swaps the callback it calls, so rebinding a cell does not pile up
    // handlers.
    _favoritesSelection->Clicked.Add(this, [this] {
        if (_favoritesClicked) _favoritesClicked();
    });
}

void FavoritesMotionWidget::Set(Logic::Social::Motion* data, Callback<> favoritesClicked, Callback<> motionClicked) {
    MotionWidget::Set(data, std::move(motionClicked));
    if (data && data->IsEquipmentsMotion()) {
        _favoritesSelection->GetNode()->SetActive(false);
        // Cells are reused, so the callback of the motion bound before must go along with the
        // star.
        _favoritesClicked = {};
        return;
    }
    // Turns the star back on for a cell that last held an equipment motion.
    _favoritesSelection->GetNode()->SetActive(true);
    _favoritesClicked = std::move(favoritesClicked);
    SetStar(*_starMarkSprite, data && data->Favorite(), data && data->Available(), MotionStarOff);
}

} // namespace Tarvish
