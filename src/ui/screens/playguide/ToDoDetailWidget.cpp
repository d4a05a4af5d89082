#include "ui/screens/playguide/ToDoDetailWidget.h"

#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/playguide/ToDoCheckBoxControl.h"
#include "ui/screens/playguide/ToDoProgressGauge.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ToDoDetailWidget, _headerWidget, _titleLabel, _commonWidget, _commonLabel, _todoListWidget,
                 _todoListView, Keyed("rows", _rows), _helpButton, _progress, _button, _appearTweenerPlayer, _padding,
                 _gap);

namespace {
/// The list reaches down to this far above the screen's bottom edge.
constexpr float ListBottomMargin = 280;
constexpr int MinListHeight = 72;
/// The descenders of the last row's text reach below its label's box: the list leaves them this much room.
constexpr int LastLineRoom = 4;

} // namespace

void ToDoDetailWidget::OnAwake() {
    _rows.Init();
}

void ToDoDetailWidget::OnStart() {
    if (_helpButton)
        _helpButton->Clicked.Add(this, [this] {
            if (_collection && _collection->HasHelp()) _collection->NotifyHelpClicked();
        });
    OnChangeScreenSize();
}

void ToDoDetailWidget::OnChangeScreenSize() {
    const UIRoot* root = UIManager::GetUIRoot();
    const float y = root ? root->GetNode()->ToLocal(GetNode()->Position()).y : 0;
    const float halfScreen = root ? static_cast<float>(root->ActiveHeight()) * 0.5f : 360;
    // Never shorter than a few lines, also on the smallest screen.
    _contentsMaxHeight = std::max(static_cast<int>(y + (halfScreen - ListBottomMargin)), MinListHeight);
}

void ToDoDetailWidget::Set(CollectionPtr collection) {
    SaveScrollPosition();
    const auto detail = collection ? collection->GetDetail() : std::nullopt;
    if (!detail) {
        _collection = nullptr;
        Activate(false);
        return;
    }
    _collection = std::move(collection);
    _titleLabel->SetText(_collection->Title);
    _titleLabel->ProcessText();
    if (_helpButton) _helpButton->GetNode()->SetActive(_collection->HasHelp());

    _headerWidget->SetActive(detail->IsHeaderVisible);
    _commonWidget->GetNode()->SetActive(detail->CommonText.HasText());
    _todoListWidget->GetNode()->SetActive(detail->IsTodoListVisible);
    if (_progress) _progress->GetNode()->SetActive(detail->Progress.has_value());
    _button->GetNode()->SetActive(!detail->ButtonText.empty());

    _commonLabel->SetAlignment(detail->CommonTextAlignment);
    _commonLabel->SetText(detail->CommonText);
    _commonLabel->ProcessText();
    if (_commonWidget.Get() != _commonLabel.Get()) _commonWidget->SetHeight(_commonLabel->Height());

    _button->SetText(detail->ButtonText);
    _button->Clicked.RemoveAll(this);
    _button->Clicked.Add(this, [action = detail->ButtonClicked] {
        if (action) action();
    });
    _button->SetStyle(detail->ButtonStyle);
    _button->SetEffect(detail->ButtonEffect);

    if (_progress && detail->Progress) _progress->Set(detail->Progress->first, detail->Progress->second);
    if (detail->IsTodoListVisible) RefreshList();
    Layout();
    Activate(true);
}

void ToDoDetailWidget::RefreshList() {
    const auto& todos = _collection->ToDoList;
    _rows.Set(static_cast<int>(todos.size()));
    int length = 0;
    for (int index = 0; index < _rows.Count(); ++index) {
        _rows[index]->SetToDo(todos[index]);
        length += _rows[index]->Height() + (index > 0 ? _gap : 0);
    }
    if (length > 0) length += LastLineRoom;
    // A list longer than the screen leaves room for is cut where the card must end, and scrolls.
    const int shown = std::min(length, _contentsMaxHeight);
    _todoListWidget->SetHeight(shown);
    // The rows hang from the list's top-left corner, as the view stands before it is scrolled.
    ScrollListTo(0);
    _todoListView->GetViewSize();
    Vector3 corner = _todoListView->GetNode()->ToLocal(_todoListWidget->GetNode()->Position());
    for (ToDoCheckBoxControl* row : _rows) {
        row->GetNode()->SetLocalPosition(corner);
        corner.y -= static_cast<float>(row->Height() + _gap);
    }
    if (auto* scroll = _todoListView->GetNode()->Get<UIScrollView>()) scroll->SetEnabled(length >= _contentsMaxHeight);
    const auto saved = _contentsScrollPosition.find(_collection->Key());
    const float offset = saved == _contentsScrollPosition.end() ? 0 : saved->second;
    ScrollListTo(std::clamp(offset, 0.0f, static_cast<float>(length - shown)));
}

float ToDoDetailWidget::ListOffset() const {
    return -_todoListView->GetClipOffset().y;
}

void ToDoDetailWidget::ScrollListTo(float offset) {
    _todoListView->ScrollBy({0, offset - ListOffset(), 0});
}

void ToDoDetailWidget::SaveScrollPosition() {
    if (!_collection) return;
    const auto& list = *Logic::PlayGuide::ToDoListSystem::Instance();
    std::erase_if(_contentsScrollPosition, [&](const auto& entry) { return !list.FindCollection(entry.first); });
    if (!_todoListWidget->GetNode()->IsActive()) return;
    const float offset = ListOffset();
    if (offset > 0)
        _contentsScrollPosition[_collection->Key()] = offset;
    else
        _contentsScrollPosition.erase(_collection->Key());
}

void ToDoDetailWidget::Layout() {
    // The shown parts stack from the top, and the card is as tall as they are.
    float y = -static_cast<float>(_padding);
    for (Node* part : {_headerWidget.Get(), _commonWidget->GetNode(), _button->GetNode(),
                       _progress ? _progress->GetNode() : nullptr, _todoListWidget->GetNode()}) {
        if (!part || !part->IsActiveSelf()) continue;
        // The button's glow needs room of its own.
        if (part == _button->GetNode()) y -= static_cast<float>(_gap * 2);
        part->SetLocalPosition({static_cast<float>(_padding), y, 0});
        // A text's lines, the title's among them, may reach below the box it was first given.
        const float height =
            part == _commonWidget->GetNode() ? std::max(UIUtility::WidgetHeight(part), _commonLabel->PrintedSize().y)
            : part == _headerWidget.Get()    ? std::max(UIUtility::WidgetHeight(part), _titleLabel->PrintedSize().y)
                                             : UIUtility::WidgetHeight(part);
        y -= height + static_cast<float>(_gap);
    }
    if (auto* card = GetNode()->Get<UIWidget>())
        card->SetHeight(static_cast<int>(-y - static_cast<float>(_gap) + static_cast<float>(_padding)));
}

void ToDoDetailWidget::Activate(bool active) {
    if (!_appearTweenerPlayer) {
        GetNode()->SetActive(active);
        _active = _visible = active;
        return;
    }
    _active = active;
    Show(active);
}

void ToDoDetailWidget::Show(bool show) {
    if ((show && !_active) || _visible == show) return;
    _visible = show;
    if (!_appearTweenerPlayer) {
        GetNode()->SetActive(show);
        return;
    }
    GetNode()->SetActive(true);
    _appearTweenerPlayer->ResetToFirst();
    _appearTweenerPlayer->Play(show, Callback<>{});
}

void ToDoDetailWidget::ShowUpdatedFeedBack(const Logic::PlayGuide::ToDoBase* item) {
    if (_collection) Set(_collection);
    for (ToDoCheckBoxControl* row : _rows) {
        if (row->Todo().get() != item) continue;
        row->ShowUpdatedFeedBack();
        return;
    }
}

} // namespace Tarvish
