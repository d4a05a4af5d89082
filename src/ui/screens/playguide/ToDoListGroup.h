// The to-do column of the HUD: an icon for each card of the to-do list, and the selected card's to-dos beside it.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>

namespace Tarvish {

class Selectable;
class ToDoDetailWidget;
class ToDoIconNode;
class UIRect;

namespace Logic::PlayGuide {
class ToDoBase;
class ToDoCollection;
} // namespace Logic::PlayGuide

/// Cards fade in and out with their collections; a new or changed card is selected, so that its to-dos show. The
/// player folds the column to a tab at the screen's edge and brings it back; news of a card unfolds it by itself, and
/// with nothing to show it folds and the screen fades out.
class ToDoListGroup : public UIBase {
    COMPONENT(ToDoListGroup, UIBase)

public:
    using CollectionPtr = std::shared_ptr<Logic::PlayGuide::ToDoCollection>;

    /// The selected card, or null; tapping the selected icon again deselects it.
    CollectionPtr SelectNode(int index, bool toggle);
    void SelectNodeByCollection(const CollectionPtr& collection);
    bool IsVerticalVisible() const;
    void ShowVertical(bool show);
    /// Nothing to show: no card, and no new notice.
    bool CanHideVertical() const;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Slide();
    void FadeScreen();
    /// The notice button shows while the latest official notice is new.
    void RefreshNotice();
    void PlaceIcons();
    void Rebuild(int select);
    void OnAdded(const CollectionPtr& collection, bool immediately);
    void OnRemoved(const CollectionPtr& collection, bool immediately);
    void OnContextUpdated(const CollectionPtr& collection, Logic::PlayGuide::ToDoBase* item, bool textOnly);
    void OnIconClicked(ToDoIconNode& node);
    void PlayOnce(const std::string& sound, double& nextPlayTime);
    int IndexOf(const CollectionPtr& collection) const;

    Link<Node> _vertical;
    Link<Selectable> _closeBtn;
    /// The tab that brings the folded column back.
    Link<Selectable> _handle;
    Link<Selectable> _noticeButton;
    ListObjectPool<ToDoIconNode> _icons;
    Link<ToDoDetailWidget> _detailWidget;
    std::string _todoAddedAudio;
    std::string _todoRemovedAudio;

    double _addedAudioPlayTime = 0;
    double _removedAudioPlayTime = 0;
    bool _showVertical = false;
    /// 0 with the column in place, 1 with it folded away.
    float _verticalVisibleRatio = 1;
    int _columnLeft = 0;
    int _columnRight = 0;
    float _screenAlpha = 0;
};

} // namespace Tarvish
