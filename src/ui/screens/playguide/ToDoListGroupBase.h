// The to-do column of the HUD: an icon for each card of the to-do list, and the selected card's to-dos beside it.
#pragma once

#include "core/time/DelayedFunction.h"
#include "engine/base/Callback.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class QWidgetScrollView;
class Selectable;
class ToDoDetailWidget;
class ToDoIconNode;
class UILabel;
class UISprite;
class UIWidget;

namespace Logic::PlayGuide {
class ToDoBase;
class ToDoCollection;
} // namespace Logic::PlayGuide

/// Cards fade in and out with their collections; a new or changed card is selected, so that its to-dos show. The
/// player folds the column away and brings it back; news of a card unfolds it by itself, and with nothing to show it
/// folds and the screen fades out. Other HUD screens keep clear of it by its width and width ratio. The cards' icons
/// stand in a list under the notice and web-event buttons that scrolls once they are more than the column has room for;
/// the chosen card's icon is scrolled into sight.
class ToDoListGroupBase : public UIBase {
    COMPONENT(ToDoListGroupBase, UIBase)

public:
    using CollectionPtr = std::shared_ptr<Logic::PlayGuide::ToDoCollection>;
    using WidthRatioListener = Callback<void(float)>;

    /// The column's width, for the screens beside it.
    int ColumnWidth() const;
    /// The button that folds the column away, beside the card.
    const Node* FoldButton() const;

    /// The selected card, or null; tapping the selected icon again deselects it.
    CollectionPtr SelectNode(int index, bool toggle);
    void SelectNodeByCollection(const CollectionPtr& collection);
    bool IsVerticalVisible() const;
    virtual void ShowVertical(bool show);
    void TryHideVertical();
    /// Nothing to show: no card, no new notice and no web event.
    bool CanHideVertical() const;
    /// 0 while the column stands in place, 1 while it is away; the listener hears it at once, and at every change.
    void AddWidthOnChanged(WidthRatioListener listener);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnScreenResized() override;
    virtual void UpdateNotificationEffect(bool on);
    /// The column has been rebuilt, or a button of it came or went.
    virtual void OnColumnChanged() {}
    void BroadcastWidthRatio(float ratio);
    float WidthRatio() const;
    void FadeIcons();
    void FadeScreen();
    void PlaceFold();
    /// The card follows its icon as the icons scroll.
    void FollowIcon();
    /// Where the icons' list ends at the lowest, in the space of the icons' column: the column's own foot here.
    virtual float IconsFloor() const;
    bool ShowsVertical() const { return _showVertical; }
    void SetShowVertical(bool show) { _showVertical = show; }

    Link<Node> _notification;
    /// The icons' column; its parent is the column's panel.
    Link<Node> _vertical;
    ListObjectPool<ToDoIconNode> _icons;
    /// Lays the icons out under the buttons, and scrolls them.
    Link<QWidgetScrollView> _scrollView;
    Link<Selectable> _noticeButton;
    Ref<Selectable> _webEventButton;
    Link<ToDoDetailWidget> _detailWidget;
    Link<Selectable> _closeBtn;
    Ref<UISprite> _noticeButtonIcon;
    Ref<UILabel> _noticeButtonLabel;
    std::string _noticeSprite;
    std::string _todoAddedAudio;
    std::string _todoRemovedAudio;
    /// The alpha of the last icon that fades, which the card follows.
    float _lastNodeAlpha = 1;

private:
    void RefreshNotice();
    void RefreshWebEvent();
    void RefreshNotification();
    /// Glides the icons to their places, rather than putting them there at once.
    void PlaceIcons(bool glide = false);
    /// As tall as the icons, or as the room down to the floor leaves it.
    void PlaceList(float top, bool glide);
    void Rebuild(int select);
    void OnAdded(const CollectionPtr& collection, bool immediately);
    void OnRemoved(const CollectionPtr& collection, bool immediately);
    void OnContextUpdated(const CollectionPtr& collection, Logic::PlayGuide::ToDoBase* item, bool textOnly);
    void OnIconClicked(ToDoIconNode& node);
    void SelectNavigation(const CollectionPtr& collection, bool selected);
    void PlayOnce(const std::string& sound, double& nextPlayTime);
    int IndexOf(const CollectionPtr& collection) const;
    /// The card stands beside the icon of what it shows, its top level with the icon's: beside the column's first
    /// icon it would read as that one's while another is chosen.
    void PlaceDetail(const ToDoIconNode* beside);
    /// How far below where the template puts it the card stands now.
    float DetailDrop() const;

    std::vector<WidthRatioListener> _widthRatioChanged;
    DelayedFunction _updatedWidthRatioFunc{{}};
    double _addedAudioPlayTime = 0;
    double _removedAudioPlayTime = 0;
    bool _showVertical = false;
    float _screenAlpha = 0;
    /// Where the template puts the fold button beside the card.
    std::optional<float> _foldY;
    /// Where the template puts the card: beside the column's first place.
    std::optional<float> _detailY;
};

} // namespace Tarvish
