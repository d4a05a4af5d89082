// The card of the selected to-dos: its title and help, a text of its own, its to-dos, a gauge and a button, as the
// card's detail asks.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/toolkit/ListObjectPool.h"

#include <map>
#include <memory>
#include <string>

namespace Tarvish {

class Selectable;
class SelectableButton;
class ToDoCheckBoxControl;
class ToDoProgressGauge;
class TweenerPlayer;
class UILabel;
class UIPanel;
class UISpriteLabel;
class UIWidget;

namespace Logic::PlayGuide {
class ToDoBase;
class ToDoCollection;
} // namespace Logic::PlayGuide

class ToDoDetailWidget : public Component, public IScreenResizeReceiver {
    COMPONENT(ToDoDetailWidget, Component)

public:
    using CollectionPtr = std::shared_ptr<Logic::PlayGuide::ToDoCollection>;

    /// Null, or a card without a detail, hides it.
    void Set(CollectionPtr collection);
    void Activate(bool active);
    void Show(bool show);
    void ShowUpdatedFeedBack(const Logic::PlayGuide::ToDoBase* item);
    const CollectionPtr& Collection() const { return _collection; }

    void OnChangeScreenSize() override;

private:
    void OnAwake() override;
    void OnStart() override;
    void RefreshList();
    void Layout();
    /// Remembers how far the shown card's list was scrolled, and forgets the cards that have left the list.
    void SaveScrollPosition();
    /// How far the list is scrolled down.
    float ListOffset() const;
    void ScrollListTo(float offset);

    Link<Node> _headerWidget;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _commonWidget;
    Link<UISpriteLabel> _commonLabel;
    Link<UIWidget> _todoListWidget;
    /// The list's clipping view, which scrolls only when the to-dos do not fit.
    Link<UIPanel> _todoListView;
    ListObjectPool<ToDoCheckBoxControl> _rows;
    Ref<Selectable> _helpButton;
    Ref<ToDoProgressGauge> _progress;
    Link<SelectableButton> _button;
    Ref<TweenerPlayer> _appearTweenerPlayer;
    int _padding = 14;
    int _gap = 6;

    bool _active = false;
    bool _visible = false;
    int _contentsMaxHeight = 240;
    /// By card key; a list at its top keeps no entry.
    std::map<std::string, float> _contentsScrollPosition;
    CollectionPtr _collection;
};

} // namespace Tarvish
