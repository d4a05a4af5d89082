#include "ui/screens/playguide/ToDoIconNode.h"

#include "core/text/L10N.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/reports/CustomerServiceToDoCollection.h"
#include "logic/warprush/EntryTodoCollection.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenRotation.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ToDoIconNode, _portrait, _border, _messageOnly, _seasonSprite, _labelBg, _label, _notification);

namespace {

using Logic::PlayGuide::ToDoListSystem;

constexpr float MessageOnlyAlpha = 0.6f;

std::string Percent(float ratio) {
    return L10N::T::Format("{0:P0}", ratio);
}

} // namespace

void ToDoIconNode::OnInit() {
    _initialSize = _portrait->Width();
}

void ToDoIconNode::OnEnable() {
    ToDoListSystem::Instance()->ContextUpdated.Add(this, &ToDoIconNode::RefreshLabel);
}

void ToDoIconNode::OnDisable() {
    SelectableWidget::OnDisable();
    if (ToDoListSystem::HasInstance())
        ToDoListSystem::Instance()->ContextUpdated.Remove(this, &ToDoIconNode::RefreshLabel);
}

void ToDoIconNode::Set(CollectionPtr collection) {
    Init();
    _collection = std::move(collection);
    if (!_collection) return;
    _portrait->SetSprite(_collection->Icon, "todo_icon_npc_Unknown");
    const int size = _collection->IconSize > 0 ? _collection->IconSize : _initialSize;
    _portrait->SetWidth(size);
    _portrait->SetHeight(size);
    const bool messageOnly = _collection->IsMessageOnly();
    if (_messageOnly) _messageOnly->SetActive(messageOnly);
    _portrait->SetAlpha(messageOnly ? MessageOnlyAlpha : 1);
    if (_border) _border->SetAlpha(1);
    RereshSeasonInfo();
    RefreshLabel(_collection, nullptr, false);
}

void ToDoIconNode::RereshSeasonInfo() {
    if (!_seasonSprite || !_collection) return;
    const std::string sub = _collection->GetSubIcon();
    _seasonSprite->GetNode()->SetActive(!sub.empty());
    if (sub.empty()) return;
    _seasonSprite->SetSprite(sub);
    if (auto* turn = _seasonSprite->GetNode()->Get<TweenRotation>()) {
        turn->ResetToBeginning();
        turn->SetEnabled(_collection->IsSubIconRotational);
        if (_collection->IsSubIconRotational) turn->PlayForward();
    }
}

void ToDoIconNode::RefreshLabel(const CollectionPtr& collection, Logic::PlayGuide::ToDoBase*, bool) {
    if (!_collection || collection != _collection || !_label) return;
    const bool customerService =
        dynamic_cast<const Logic::CustomerServiceToDoCollection*>(_collection.get()) != nullptr;
    if (_notification) _notification->SetActive(customerService);
    if (_labelBg) _labelBg->SetActive(customerService);
    if (customerService) {
        _label->GetNode()->SetActive(true);
        _label->SetText("CS");
        return;
    }
    bool shown = true;
    using Archipelago = Logic::Archipelago::ArchipelagoToDoCollection;
    if (auto* archipelago = dynamic_cast<Archipelago*>(_collection.get())) {
        switch (archipelago->CurrentState) {
        case Archipelago::State::Doing:
            archipelago->CurrentPoint.Changed.RemoveAll(this);
            archipelago->CurrentPoint.Changed.Add(this, [this](const int&) { FollowPoints(); });
            FollowPoints();
            break;
        case Archipelago::State::Reportable:
        case Archipelago::State::Done: _label->SetText(Percent(1)); break;
        case Archipelago::State::CanDo: _label->SetText(Percent(0)); break;
        }
    } else if (dynamic_cast<const Logic::WarpRush::EntryTodoCollection*>(_collection.get())) {
        const auto& entree = WarpRushSystem::Instance()->EntreeInfo();
        _label->SetText(L10N::T::Format("{0}/{1}", entree.QueueCount, OptionSystem::GetWarpRushEntryCount()));
    } else {
        shown = false;
    }
    _label->GetNode()->SetActive(shown);
}

void ToDoIconNode::FollowPoints() {
    auto* archipelago = dynamic_cast<Logic::Archipelago::ArchipelagoToDoCollection*>(_collection.get());
    if (!archipelago || !_label) return;
    const int clear = archipelago->ClearPoint;
    _label->SetText(clear < 1
                        ? std::string()
                        : Percent(static_cast<float>(archipelago->CurrentPoint.Value()) / static_cast<float>(clear)));
}

void ToDoIconNode::OnRefresh(State state) {
    // The selected icon keeps its look, also while its card cannot be worked on here.
    SelectableWidget::OnRefresh(IsSelected() ? State::Selected : state);
}

float ToDoIconNode::Alpha() const {
    const auto* widget = GetNode()->Get<UIWidget>();
    return widget ? widget->GetAlpha() : 1;
}

void ToDoIconNode::SetAlpha(float alpha) {
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetAlpha(alpha);
}

} // namespace Tarvish
