// The favourites screen, where the player picks the motions and emoticons of the selector's quick slots: a tab for
// each kind, the favourites and then the others owned or for sale, a star on each; a motion plays on the own figure.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class IconTabList;
class PageEmoticons;
class PageMotions;
class PlayerPreviewWidget;

namespace Logic::Social {
class Motion;
}

class EmotionFavoritesGroup : public UIBase {
    COMPONENT(EmotionFavoritesGroup, UIBase)

public:
    static constexpr int MotionTab = 0;
    static constexpr int EmoticonTab = 1;

    std::string_view UriKey() const override { return "Emotion"; }
    void SelectTab(int index);
    int SelectedTab() const { return _selectedTab; }
    /// The motion of that key on the own figure, in a popup of its own.
    static void ShowMotionPreviewPopup(const std::string& motion);
    /// The motion shown on the figure; null for none.
    Logic::Social::Motion* PreviewedMotion() const;
    PlayerPreviewWidget& Preview() const;

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;
    void AddUriMethods(UriMethods& methods) override;

private:
    void Refresh(bool reset);
    void RefreshBadges();
    void MotionPreviewUri(const std::string& motion);

    Link<IconTabList> _tabList;
    Link<PageMotions> _pageMotions;
    Link<PageEmoticons> _pageEmoticons;
    int _selectedTab = MotionTab;
};

} // namespace Tarvish
