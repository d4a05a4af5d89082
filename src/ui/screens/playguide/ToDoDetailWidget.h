// The card of the selected to-dos: its title, and a line with a check box and a count for each to-do.
#pragma once

#include "engine/scene/Component.h"
#include "logic/playguide/ToDoCollection.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>

namespace Tarvish {

class Selectable;
class SelectableButton;
class ToDoProgressGauge;
class UILabel;
class UISprite;

/// One to-do of the card.
class ToDoItemRow : public Component {
    COMPONENT(ToDoItemRow, Component)

public:
    void Set(const Logic::PlayGuide::ToDoBase& item);
    /// The box flashes when its to-do has moved on.
    void Flash();
    /// As tall as its text.
    int Height() const;

private:
    Link<UILabel> _label;
    Link<UILabel> _progress;
    Link<UISprite> _check;
    Link<Node> _checkMark;
};

class ToDoDetailWidget : public Component {
    COMPONENT(ToDoDetailWidget, Component)

public:
    /// Null hides the card.
    void Set(std::shared_ptr<Logic::PlayGuide::ToDoCollection> collection);
    void Refresh();
    void ShowUpdatedFeedBack(const Logic::PlayGuide::ToDoBase* item);
    const std::shared_ptr<Logic::PlayGuide::ToDoCollection>& Collection() const { return _collection; }

private:
    void OnAwake() override;
    void ShowHelp();
    void Layout();
    void ShowButton(const Logic::PlayGuide::ToDoCollection::Detail* detail);

    Link<UILabel> _title;
    Link<UILabel> _message;
    /// The card's own action, when its detail has one.
    Link<SelectableButton> _button;
    /// The card's overall bar, when its detail has one.
    Ref<ToDoProgressGauge> _progress;
    /// Shown for a card that has help of its own.
    Ref<Selectable> _help;
    int _titleWidth = 0;
    ListObjectPool<ToDoItemRow> _rows;
    int _padding = 14;
    int _gap = 6;
    std::shared_ptr<Logic::PlayGuide::ToDoCollection> _collection;
};

} // namespace Tarvish
