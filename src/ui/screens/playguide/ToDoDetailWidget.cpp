#include "ui/screens/playguide/ToDoDetailWidget.h"

#include "engine/base/Strings.h"
#include "logic/playguide/ToDoCollection.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ToDoItemRow, _label, _progress, _check, _checkMark);
DEFINE_COMPONENT(ToDoDetailWidget, _title, _message, Keyed("rows", _rows), _padding, _gap);

void ToDoItemRow::Set(const Logic::PlayGuide::ToDoBase& item) {
    _label->SetText(item.LocalText);
    _label->SetAlpha(item.IsCompleted ? 0.55f : 1);
    _progress->GetNode()->SetActive(item.IsVisibleProgress());
    if (item.IsVisibleProgress()) _progress->SetText(Concat(item.CurrentProgress, "/", item.TargetProgress));
    _checkMark->SetActive(item.IsCompleted);
}

int ToDoItemRow::Height() const {
    return std::max(_label->Height(), _check->Height());
}

void ToDoItemRow::Flash() {
    if (auto* player = GetNode()->Get<TweenerPlayer>()) player->Play(true, Callback<>{});
}

void ToDoDetailWidget::OnAwake() {
    _rows.Init();
}

void ToDoDetailWidget::Set(std::shared_ptr<Logic::PlayGuide::ToDoCollection> collection) {
    _collection = std::move(collection);
    GetNode()->SetActive(_collection != nullptr);
    Refresh();
}

void ToDoDetailWidget::Refresh() {
    if (!_collection) return;
    _rows.Init();
    _title->SetText(_collection->Title);
    const bool disabled = _collection->IsDisabled;
    _message->GetNode()->SetActive(disabled);
    if (disabled) _message->SetText(_collection->GetMessage());
    const auto& items = _collection->ToDoList;
    _rows.Set(disabled ? 0 : static_cast<int>(items.size()));
    for (int index = 0; index < _rows.Count() && !disabled; ++index) _rows[index]->Set(*items[index]);
    Layout();
}

void ToDoDetailWidget::Layout() {
    // Title, message and rows stack from the top, and the card is as tall as they are.
    float y = -static_cast<float>(_padding);
    const auto place = [&](Node& node, int height) {
        node.SetLocalPosition({static_cast<float>(_padding), y, 0});
        y -= static_cast<float>(height + _gap);
    };
    place(*_title->GetNode(), _title->Height());
    if (_message->GetNode()->IsActiveSelf()) place(*_message->GetNode(), _message->Height());
    Node* rows = _rows.Parent();
    rows->SetLocalPosition({static_cast<float>(_padding), y, 0});
    float rowY = 0;
    for (ToDoItemRow* row : _rows) {
        row->GetNode()->SetLocalPosition({0, rowY, 0});
        rowY -= static_cast<float>(row->Height() + _gap);
    }
    const float height = -(y + rowY) + static_cast<float>(_padding - (_rows.Count() > 0 ? _gap : 0));
    if (auto* card = GetNode()->Get<UIWidget>()) card->SetHeight(static_cast<int>(height));
}

void ToDoDetailWidget::ShowUpdatedFeedBack(const Logic::PlayGuide::ToDoBase* item) {
    Refresh();
    if (!_collection || !item) return;
    const auto& items = _collection->ToDoList;
    for (int index = 0; index < _rows.Count() && index < static_cast<int>(items.size()); ++index)
        if (items[index].get() == item) _rows[index]->Flash();
}

} // namespace Tarvish
