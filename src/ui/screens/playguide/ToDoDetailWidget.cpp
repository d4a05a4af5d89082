#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/playguide/ToDoProgressGauge.h"

#include "engine/base/Strings.h"
#include "logic/playguide/ToDoCollection.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ToDoItemRow, _label, _progress, _check, _checkMark);
DEFINE_COMPONENT(ToDoDetailWidget, _title, _message, _button, _progress, _help, Keyed("rows", _rows), _padding, _gap);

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
    if (_help) _help->Clicked.Add(this, &ToDoDetailWidget::ShowHelp);
}

void ToDoDetailWidget::ShowHelp() {
    if (_collection && _collection->HasHelp()) _collection->NotifyHelpClicked();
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
    const auto detail = _collection->GetDetail();
    _title->GetNode()->SetActive(!detail || detail->ShowHeader);
    const bool disabled = _collection->IsDisabled;
    const bool hasText = detail && detail->CommonText.HasText();
    _message->GetNode()->SetActive(disabled || hasText);
    if (disabled)
        _message->SetText(_collection->GetMessage());
    else if (hasText)
        _message->SetText(detail->CommonText);
    ShowButton(detail ? &*detail : nullptr);
    if (_help) {
        // The title leaves room for the help in the corner.
        if (_titleWidth == 0) _titleWidth = _title->Width();
        const bool hasHelp = _collection->HasHelp();
        _help->GetNode()->SetActive(hasHelp);
        _title->SetWidth(hasHelp ? _titleWidth - _help->GetNode()->Get<UIWidget>()->Width() : _titleWidth);
    }
    if (_progress) {
        const bool hasBar = detail && detail->Progress && !disabled;
        _progress->GetNode()->SetActive(hasBar);
        if (hasBar) _progress->Set(detail->Progress->first, detail->Progress->second);
    }
    const auto& items = _collection->ToDoList;
    const bool listed = !disabled && (!detail || detail->ShowToDoList);
    _rows.Set(listed ? static_cast<int>(items.size()) : 0);
    for (int index = 0; index < _rows.Count(); ++index) _rows[index]->Set(*items[index]);
    Layout();
}

void ToDoDetailWidget::ShowButton(const Logic::PlayGuide::ToDoCollection::Detail* detail) {
    const bool shown = detail && !detail->ButtonText.empty() && detail->ButtonAction;
    _button->GetNode()->SetActive(shown);
    _button->Clicked.RemoveAll(this);
    if (!shown) return;
    _button->SetText(detail->ButtonText);
    _button->SetStyle(detail->IsBorderButton ? PresetButton::Style::Border : PresetButton::Style::Solid);
    _button->SetEffect(detail->IsEmphasisButton ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
    _button->Clicked.Add(this, [action = detail->ButtonAction] { action(); });
}

void ToDoDetailWidget::Layout() {
    // Title, message and rows stack from the top, and the card is as tall as they are.
    float y = -static_cast<float>(_padding);
    const auto place = [&](Node& node, int height) {
        node.SetLocalPosition({static_cast<float>(_padding), y, 0});
        y -= static_cast<float>(height + _gap);
    };
    if (_title->GetNode()->IsActiveSelf()) place(*_title->GetNode(), _title->Height());
    if (_message->GetNode()->IsActiveSelf()) place(*_message->GetNode(), _message->Height());
    if (_button->GetNode()->IsActiveSelf()) place(*_button->GetNode(), _button->GetNode()->Get<UIWidget>()->Height());
    if (_progress && _progress->GetNode()->IsActiveSelf())
        place(*_progress->GetNode(), _progress->GetNode()->Get<UIWidget>()->Height());
    Node* rows = _rows.Parent();
    rows->SetLocalPosition({static_cast<float>(_padding), y, 0});
    float rowY = 0;
    for (ToDoItemRow* row : _rows) {
        row->GetNode()->SetLocalPosition({0, rowY, 0});
        rowY -= static_cast<float>(row->Height() + _gap);
    }
    const float height = -(y + rowY) + static_cast<float>(_padding - (_rows.Count() > 0 ? _gap : 0));
    if (_help && _help->GetNode()->IsActiveSelf()) {
        const auto* card = GetNode()->Get<UIWidget>();
        _help->GetNode()->SetLocalPosition(
            {static_cast<float>((card ? card->Width() : 0) - _padding / 2), -_padding / 2.0f, 0});
    }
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
