#include "ui/screens/interaction/InteractionMenuListWidget_PC.h"

#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "logic/input/InputCommand.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "ui/framework/controls/inputs/RingMenuSelector.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/interaction/InteractionMenuWidget_PC.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuListWidget_PC, _selector, _nextArrow, _prevArrow, _pageDesc, _maxDistanceFromPlayer);

void InteractionMenuListWidget_PC::OnAwake() {
    _nextArrow->Clicked.Add(this, [this] { TurnPage(1); });
    _prevArrow->Clicked.Add(this, [this] { TurnPage(-1); });
    _selector->SetRadius(Radius);
}

void InteractionMenuListWidget_PC::OnStart() {
    InteractionMenuListWidgetBase::OnStart();
    for (int slot = 0; slot < InteractionMenuWidget_PC::MenuCount; ++slot) {
        const auto command = static_cast<InputCommand>(static_cast<int>(InputCommand::RingMenu0) + slot);
        InputSystem::Instance()->On(command, this, &InteractionMenuListWidget_PC::ClickHotKey);
    }
}

void InteractionMenuListWidget_PC::ClickHotKey(const InputCommandMessage& message) {
    if (!IsShow || !_selector->GetNode()->IsActive()) return;
    const int slot = static_cast<int>(message.Command) - static_cast<int>(InputCommand::RingMenu0);
    for (const auto& menu : _selector->Menus()) {
        if (!menu || menu->Empty || !menu->GetNode()->IsActive() || menu->Index % VisibleCountPerPage() != slot)
            continue;
        if (message.CurrentTrigger == InputTrigger::Down) {
            menu->SetPress(true, true);
        } else if (message.CurrentTrigger == InputTrigger::Up) {
            menu->SetPress(false, true);
            menu->OnClick();
            menu->StopPressGauge();
        }
        return;
    }
}

void InteractionMenuListWidget_PC::SetMenuWidgetEvent(InteractionMenuWidgetBase& menu) {
    InteractionMenuListWidgetBase::SetMenuWidgetEvent(menu);
    // A right click cancels one reserved repetition of the entry.
    Ref<InteractionMenuWidgetBase> entry(&menu);
    menu.RightClicked.Add(this, [this, entry] {
        if (!entry) return;
        if (entry.Get() != SubMenuParent()) ClearSubMenus();
        entry->RemoveFirstQueue();
    });
}

void InteractionMenuListWidget_PC::SetGatheringQueueList() {
    const auto& queue = InteractionSystem::Instance()->ReservationQueue();
    for (const auto& menu : Menus) {
        if (menu->IsWarning() || menu->Empty || menu->IsDisabled()) continue;
        std::optional<InteractionMenuWidgetBase::QueueItems> items;
        queue.TryGetQueueItems(menu->Data.Action, menu->Data.Id, items);
        menu->SetReservedQueueList(items);
    }
}

bool InteractionMenuListWidget_PC::CloseMenus() {
    if (!IsShow) return false;
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
    return true;
}

void InteractionMenuListWidget_PC::OnUpdate() {
    CloseOnDistance();
}

void InteractionMenuListWidget_PC::CloseOnDistance() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!IsShow || !MenuTarget || !player || !player->IsMoving.Value()) return;
    const Vector3 apart = player->GetNode()->Position() - MenuTarget->Position();
    if (glm::dot(apart, apart) >= _maxDistanceFromPlayer * _maxDistanceFromPlayer)
        InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
}

void InteractionMenuListWidget_PC::ClearInvalidMenu() {
    for (int position = static_cast<int>(Menus.size()) - 1; position >= 0; --position) {
        if (!Menus[position]->Valid && !Menus[position]->Empty) RemoveAt(position);
    }
    if (ValidCount() == 0) return RemoveAll();
    const auto placeholders = std::ranges::count_if(Menus, [](const auto& menu) { return menu->Empty; });
    if (placeholders < VisibleCountPerPage()) return;
    for (int position = static_cast<int>(Menus.size()) - 1; position >= 0; --position) {
        if (Menus[position]->Empty) RemoveAt(position);
    }
}

void InteractionMenuListWidget_PC::TurnPage(int step) {
    const int count = VisibleCountPerPage();
    const int lastPage = std::max(ValidCount() - 1, 0) / count;
    VisiblePage += step;
    if (VisiblePage > lastPage) VisiblePage = 0;
    if (VisiblePage < 0) VisiblePage = lastPage;
    for (const auto& menu : Menus) menu->NeedInitAnimation = true;
    Reposition(true);
}

void InteractionMenuListWidget_PC::Reposition(bool) {
    const int count = VisibleCountPerPage();
    const int entries = static_cast<int>(Menus.size());
    if (entries == 0) {
        _selector->GetNode()->SetActive(false);
        _nextArrow->GetNode()->SetActive(false);
        _prevArrow->GetNode()->SetActive(false);
        _pageDesc->GetNode()->SetActive(false);
        return;
    }
    NumberForPage();
    const auto place = [&](InteractionMenuWidgetBase& menu) {
        const float degrees = Maths::PositiveAngDeg(VisibleStartDegree - 360.0f / count * (menu.Index % count));
        menu.MenuRadian = glm::radians(degrees);
        PlaceAt(menu, SlotPosition(menu, degrees), false);
        if (auto* entry = dynamic_cast<InteractionMenuWidget_PC*>(&menu)) entry->UpdateShortcut();
    };
    for (const auto& menu : Menus) {
        const bool shown = IsOnPage(*menu);
        menu->GetNode()->SetActive(shown);
        if (shown) place(*menu);
    }
    const bool hadPlaceholders = std::ranges::any_of(Menus, [](const auto& menu) { return menu->Empty; });
    for (int filled = entries; filled < (VisiblePage + 1) * count; ++filled) {
        InteractionMenuWidgetBase* placeholder = InteractionMenu_Pop();
        placeholder->SetEmpty();
        Menus.emplace_back(placeholder);
        placeholder->NeedInitAnimation = !hadPlaceholders;
        placeholder->Index = FindEmptyIndex();
        if (IsOnPage(*placeholder))
            place(*placeholder);
        else
            placeholder->GetNode()->SetActive(false);
    }
    std::vector<Ref<InteractionMenuWidget_PC>> shown;
    for (const auto& menu : Menus) {
        if (auto* entry = dynamic_cast<InteractionMenuWidget_PC*>(menu.Get()); entry && IsOnPage(*entry))
            shown.emplace_back(entry);
    }
    _selector->SetActiveMenus(shown);
    const bool paged = count < entries;
    _nextArrow->GetNode()->SetActive(paged);
    _prevArrow->GetNode()->SetActive(paged);
    _pageDesc->GetNode()->SetActive(paged);
    if (paged)
        _pageDesc->SetText(
            L10N::T::Format("[f4c83e]{0}[-] / [c3c3c3]{1}[-]", VisiblePage + 1, (ValidCount() - 1) / count + 1));
}

} // namespace Tarvish
