// The two pages of the favourites screen. Each holds the favourites, then the others owned or for sale, a star on
// each cell; on the motions' page a motion plays on the own figure.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class EmotionContentWidget;
class FavoritesMotionWidget;
class PlayerPreviewWidget;

namespace Logic::Social {
class Emoticon;
class Motion;
} // namespace Logic::Social

class PageEmoticons : public Component {
    COMPONENT(PageEmoticons, Component)

public:
    void Refresh(bool reset);

private:
    void ClickFavorite(Logic::Social::Emoticon* emoticon, bool isFavorite);

    Link<EmotionContentWidget> _favorites;
    Link<EmotionContentWidget> _others;
};

class PageMotions : public Component {
    COMPONENT(PageMotions, Component)

public:
    static constexpr float PreviewScale = 0.6f;

    void Refresh(bool reset);
    /// On the own figure; none hides it.
    void PlayMotion(Logic::Social::Motion* motion);
    Logic::Social::Motion* PreviewedMotion() const { return _previewed; }
    PlayerPreviewWidget& Preview() const { return *_playerPreview; }

private:
    void ClickMotion(Logic::Social::Motion* motion);
    void ClickFavorite(Logic::Social::Motion* motion, bool isFavoriteNow);
    void OpenShop();

    Link<EmotionContentWidget> _favorites;
    Link<EmotionContentWidget> _others;
    Link<PlayerPreviewWidget> _playerPreview;
    Link<FavoritesMotionWidget> _favoriteShortcut;
    Logic::Social::Motion* _previewed = nullptr;
};

} // namespace Tarvish
