// The favourites screen, where the player picks the motions and emoticons of the selector's quick slots: a tab for
// each kind, the favourites and then the others owned or for sale, a star on each; a motion plays on the own figure.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class FavoritesEmoticonWidget;
class FavoritesMotionWidget;
class IconTabList;
class PlayerPreviewWidget;
class SelectableButton;
class UILabel;

namespace Logic::Social {
class Emoticon;
class Motion;
} // namespace Logic::Social

class EmotionFavoritesGroup : public UIBase {
    COMPONENT(EmotionFavoritesGroup, UIBase)

public:
    static constexpr float PreviewScale = 0.6f;
    static constexpr int MotionTab = 0;
    static constexpr int EmoticonTab = 1;

    void SelectTab(int index);
    int SelectedTab() const { return _selectedTab; }
    /// The motion shown on the figure; null for none.
    Logic::Social::Motion* PreviewedMotion() const { return _previewed; }
    PlayerPreviewWidget& Preview() const { return *_playerPreview; }

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    void Refresh(bool reset);
    void RefreshEmoticons();
    void RefreshMotions(bool reset);
    void RefreshBadges();
    void ClickEmoticonFavorite(Logic::Social::Emoticon* emoticon, bool isFavorite);
    void ClickMotionFavorite(Logic::Social::Motion* motion, bool isFavoriteNow);
    void ClickMotion(Logic::Social::Motion* motion);
    void PlayMotion(Logic::Social::Motion* motion);
    void OpenShop();

    Link<IconTabList> _tabList;
    Link<Node> _pageMotions;
    Link<Node> _pageEmoticons;
    // Each page: the favourites' title, cells and blank line; then the others' title and cells.
    Link<UILabel> _favoriteEmoticonsTitle;
    Link<UILabel> _otherEmoticonsTitle;
    Link<UILabel> _emoticonsBlank;
    ListObjectPool<FavoritesEmoticonWidget> _favoriteEmoticons;
    ListObjectPool<FavoritesEmoticonWidget> _otherEmoticons;
    Link<UILabel> _favoriteMotionsTitle;
    Link<UILabel> _otherMotionsTitle;
    Link<UILabel> _motionsBlank;
    ListObjectPool<FavoritesMotionWidget> _favoriteMotions;
    ListObjectPool<FavoritesMotionWidget> _otherMotions;
    Link<SelectableButton> _shopButton;
    Link<PlayerPreviewWidget> _playerPreview;
    Link<FavoritesMotionWidget> _favoriteShortcut;

    int _selectedTab = MotionTab;
    Logic::Social::Motion* _previewed = nullptr;
};

} // namespace Tarvish
