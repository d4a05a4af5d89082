#include "ui/screens/playguide/ToDoDetailWidget.h"

#include "engine/base/Strings.h"
#include "logic/playguide/ToDoCollection.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ToDoItemRow, _label, _progress, _check, _checkMark);
DEFINE_COMPONENT(ToDoDetailWidget, _title, _message, Keyed("rows", _rows));

void ToDoItemRow::Set(const Logic::PlayGuide::ToDoBase& item) {
    _label->SetText(item.LocalText);
    _label->SetAlpha(item.IsCompleted ? 0.55f : 1);
    _progress->GetNode()->SetActive(item.IsVisibleProgress());
    if (item.IsVisibleProgress()) _progress->SetText(Concat(item.CurrentProgress, "/", item.TargetProgress));
    _checkMark->SetActive(item.IsCompleted);
}

void ToDoItemRow::Flash() {
    if (auto* player = GetNode()->Get<TweenerPlayer>()) player->Play(true, Callback<>{});
}

void ToDoDetailWidget::OnAwake() { _rows.Init(); }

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
}

void ToDoDetailWidget::ShowUpdatedFeedBack(const Logic::PlayGuide::ToDoBase* item) {
    Refresh();
    if (!_collection || !item) return;
    const auto& items = _collection->ToDoList;
    for (int index = 0; index < _rows.Count() && index < static_cast<int>(items.size()); ++index)
        if (items[index].get() == item) _rows[index]->Flash();
}

} // namespace Tarvish
