// The two pages of the favourites screen. Each is a scrolling list of two sections, the favourites and then the others
// owned or for sale, a star on each cell; on the motions' page a motion plays on the own figure.
#pragma once

#include "engine/scene/Component.h"

#include <utility>

namespace Tarvish {

class EmotionContentWidget;
class FavoritesMotionWidget;
class PlayerPreviewWidget;
class QScrollView;

/// The favourites' section and the others', from the page's list.
std::pair<EmotionContentWidget*, EmotionContentWidget*> EmotionSections(QScrollView& list);
/// The list laid out anew: back at its top when reset, else where it was.
void LayOutEmotionSections(QScrollView& list, bool reset);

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

    /// Its two pooled sections.
    Link<QScrollView> _scrollView;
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

    Link<QScrollView> _scrollView;
    Link<PlayerPreviewWidget> _playerPreview;
    Link<FavoritesMotionWidget> _favoriteShortcut;
    Logic::Social::Motion* _previewed = nullptr;
};

} // namespace Tarvish
