/*
 * Arranges the target's interactions as pages of slots around it, or as a single battle button
 * when the target is a targetable enemy. An entry's Index fixes its slot as the remainder after
 * dividing by the page size, and both its angle and its hot key follow from that slot. Free slots
 * are taken by placeholder entries that sit in Menus beside the real ones, so code that walks or
 * counts Menus has to tell them apart by Empty. Back and walking away both end the interaction by
 * clearing the target in InteractionSystem, not by hiding the ring here.
 */
#include "ui/screens/interaction/InteractionMenuListWidget_PC.h"

#include "actors/ObjectIdentifier.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "engine/physics/Collider.h"
#include "logic/input/InputCommand.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/inputs/RingMenuSelector.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/interaction/InteractionBattleMenuWidget.h"
#include "ui/screens/interaction/InteractionMenuWidget_PC.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <limits>
#include <optional>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuListWidget_PC, _battleMenu, _menuSelector, _pageDesc, _targetNameBg,
                 _maxDistanceFromPlayer);

void InteractionMenuListWidget_PC::OnAwake() {
    // An arrow acts only while it shows and is enabled.
    const auto usable = [](const SelectableWidget& arrow) {
        return arrow.GetNode()->IsActive() && !arrow.IsDisabled();
    };
    NextArrow->Clicked.Add(this, [this, usable] {
        if (usable(*NextArrow)) OnClickNextArrow();
    });
    PrevArrow->Clicked.Add(this, [this, usable] {
        if (usable(*PrevArrow)) OnClickPrevArrow();
    });
    _battleMenu->Clicked.Add(this, &InteractionMenuListWidget_PC::OnClickBattleMenu);
    _battleMenu->SetRadius(Radius);
    _battleMenu->GetNode()->SetActive(false);
    _menuSelector->SetRadius(Radius);
}

// The command for a slot is RingMenu0 plus the slot number, and ClickHotKey subtracts it again.
// The ring commands must therefore stay consecutive and in slot order in InputCommand.
void InteractionMenuListWidget_PC::OnStart() {
    InteractionMenuListWidgetBase::OnStart();
    for (int slot = 0; slot < InteractionMenuWidget_PC::MenuCount; ++slot) {
        const auto command = static_cast<InputCommand>(static_cast<int>(InputCommand::RingMenu0) + slot);
        InputSystem::Instance()->On(command, this, &InteractionMenuListWidget_PC::ClickHotKey);
    }
}

// Presses noted while an earlier ring was up are dropped first, so that letting such a key go now
// cannot choose an entry of the new ring.
void InteractionMenuListWidget_PC::Show() {
    _pressedHotKeys.clear();
    InteractionMenuListWidgetBase::Show();
    AnimationWidget::SetScale({1, 1, 1});
}

void InteractionMenuListWidget_PC::Hide() {
    InteractionMenuListWidgetBase::Hide();
    AnimationWidget::SetScale({0, 0, 0});
}

void InteractionMenuListWidget_PC::OnLateUpdate() {
    InteractionMenuListWidgetBase::OnLateUpdate();
    CloseOnDistance();
    KeepPlayerInSight();
}

// Chooses on release, not on press: Down notes the slot and shows the entry pressed, and Up clicks
// it only if that note is there. The selector holds just the current page, so the remainder finds
// one entry: with six to a page, Index 8 answers to slot 2. Placeholders and hidden entries are
// passed over.
void InteractionMenuListWidget_PC::ClickHotKey(const InputCommandMessage& message) {
    if (!IsShow || !_menuSelector->GetNode()->IsActive()) return;
    const int slot = static_cast<int>(message.Command) - static_cast<int>(InputCommand::RingMenu0);
    for (const auto& menu : _menuSelector->Menus()) {
        if (!menu || menu->Empty || !menu->GetNode()->IsActive() || menu->Index % VisibleCountPerPage() != slot)
            continue;
        if (message.CurrentTrigger == InputTrigger::Down) {
            _pressedHotKeys.insert(slot);
            menu->SetPress(true, true);
        } else if (message.CurrentTrigger == InputTrigger::Up) {
            // A key let go that went down as another command, as F1 of Shift+F1 when Shift is let go first, or
            // before the ring opened, chooses nothing.
            if (_pressedHotKeys.erase(slot) == 0) return;
            menu->SetPress(false, true);
            menu->SetClick();
        }
        return;
    }
}

// Each handler holds its own reference to the entry and tests it before use, because the event
// passes no entry along.
void InteractionMenuListWidget_PC::SetMenuWidgetEvent(InteractionMenuWidgetBase& menu) {
    Ref<InteractionMenuWidgetBase> entry(&menu);
    menu.Clicked.Add(this, [this, entry] {
        if (entry) OnClickMenu(*entry);
    });
    menu.RightClicked.Add(this, [this, entry] {
        if (entry) OnRightClickMenu(*entry);
    });
    menu.LongPressed.Add(this, [this, entry] {
        if (entry) OnLongpressMenu(*entry);
    });
}

// Takes back the entry's first queued item. An open fan stays only if it belongs to this same
// entry.
void InteractionMenuListWidget_PC::OnRightClickMenu(InteractionMenuWidgetBase& menu) {
    if (&menu != SubMenuParent()) ClearSubMenus();
    menu.RemoveFirstQueue();
}

// Sends the data that RepositionBattleMenuItem last put on the button, through the list's own
// click event, so listeners need no separate path for fights.
void InteractionMenuListWidget_PC::OnClickBattleMenu() {
    if (Selectable::Current) OnClickInteractionMenu.Raise(_battleMenu->Data);
}

void InteractionMenuListWidget_PC::SetGatheringQueueList() {
    const auto& queue = InteractionSystem::Instance()->ReservationQueue();
    for (const auto& menu : Menus) {
        if (menu->IsWarning() || menu->Empty || menu->IsDisabled()) continue;
        // Declared inside the loop so that each entry starts without a value. An entry with
        // nothing found is still handed the empty optional, and nothing carries over from the
        // entry before it.
        std::optional<InteractionMenuWidgetBase::QueueItems> items;
        queue.TryGetQueueItems(menu->Data.Action, menu->Data.Id, items);
        menu->SetReservedQueueList(items);
    }
}

bool InteractionMenuListWidget_PC::CloseMenus() {
    // A ring hidden under a full screen is not what Back is for: the screen over it is.
    const UIBase* screen = GetNode()->GetInParents<UIBase>();
    if (!IsShow || (screen && !screen->IsVisible())) return false;
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
    return true;
}

// Checked only while the player moves, so a target that drifts away from a standing player does
// not close the ring.
void InteractionMenuListWidget_PC::CloseOnDistance() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!IsShow || !MenuTarget || !player || !player->IsMoving.Value()) return;
    const Vector3 apart = player->GetNode()->Position() - MenuTarget->Position();
    // Compares squares to avoid a root. With a limit of 5, a target 3 away on one axis and 4 on
    // another gives 25 >= 25, so the ring closes at exactly the limit too.
    if (glm::dot(apart, apart) >= _maxDistanceFromPlayer * _maxDistanceFromPlayer)
        InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
}

namespace {

/// The box on screen, in the space of `space`, that the player's figure takes: its capsule's eight corners projected.
std::optional<std::pair<Vector2, Vector2>> FigureOnScreen(const PlayerBehavior& player, Node* space) {
    const auto* capsule = player.GetNode()->Get<CapsuleCollider>();
    if (!capsule) return std::nullopt;
    // A capsule is never shorter than its two round ends: with height 1 and radius 0.8, half is
    // 0.8, not 0.5.
    const float half = std::max(capsule->Height / 2, capsule->Radius);
    // The box starts inside out, so the first corner projected sets both ends.
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const float x : {-capsule->Radius, capsule->Radius})
        for (const float y : {-half, half})
            for (const float z : {-capsule->Radius, capsule->Radius}) {
                const Vector3 corner = player.GetNode()->ToWorld(capsule->Center + Vector3{x, y, z});
                const Vector2 at{MainCamera::WorldToTesselPos(corner, space)};
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
    return std::pair{low, high};
}

} // namespace

// Tells each active placeholder whether it covers the player's figure; real entries are left
// alone. The figure is projected for the first placeholder that needs it and then reused, which
// relies on all entries sharing one parent. With no ring shown or no player, placeholders are set
// back to not covering.
void InteractionMenuListWidget_PC::KeepPlayerInSight() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    std::optional<std::pair<Vector2, Vector2>> figure;
    for (const auto& menu : Menus) {
        auto* entry = dynamic_cast<InteractionMenuWidget_PC*>(menu.Get());
        if (!entry || !entry->Empty || !entry->GetNode()->IsActive()) continue;
        if (!figure && IsShow && player) figure = FigureOnScreen(*player, entry->GetNode()->Parent());
        if (!figure) {
            entry->SetOverPlayer(false);
            continue;
        }
        const Vector2 centre{entry->GetNode()->LocalPosition()};
        // The widget's size is unscaled, so the node's scale is applied to match the space the
        // figure was measured in.
        const Vector2 half = Vector2{entry->Widget()->Width(), entry->Widget()->Height()} *
                             Vector2{entry->GetNode()->LocalScale()} / 2.0f;
        // The boxes overlap only if they do so on both axes, and touching edges do not count: an
        // entry centred at 100 with half width 30 starts at 70, so a figure ending at 70 is clear
        // of it.
        const bool over = centre.x - half.x < figure->second.x && figure->first.x < centre.x + half.x &&
                          centre.y - half.y < figure->second.y && figure->first.y < centre.y + half.y;
        entry->SetOverPlayer(over);
    }
}

// Both loops run from the back, so that RemoveAt does not shift positions still to be visited.
// Placeholders outlive the first pass, since dropping them each time would make them fly in again.
void InteractionMenuListWidget_PC::ClearInvalidMenu() {
    for (int position = static_cast<int>(Menus.size()) - 1; position >= 0; --position) {
        if (!Menus[position]->Valid && !Menus[position]->Empty) RemoveAt(position);
    }
    if (ValidCount() == 0) return RemoveAll();
    const auto placeholders = std::ranges::count_if(Menus, [](const auto& menu) { return menu->Empty; });
    // Once the placeholders alone could fill a page they all go: with six to a page, five stay and
    // a sixth clears them. RepositionMenuItems then adds back as many as the page needs.
    if (placeholders < VisibleCountPerPage()) return;
    for (int position = static_cast<int>(Menus.size()) - 1; position >= 0; --position) {
        if (Menus[position]->Empty) RemoveAt(position);
    }
}

void InteractionMenuListWidget_PC::OnClickNextArrow() {
    ++VisiblePage;
    if (ValidCount() < VisiblePage * VisibleCountPerPage()) VisiblePage = 0;
    RefreshMenus();
}

void InteractionMenuListWidget_PC::OnClickPrevArrow() {
    // Going back from the first page wraps to the last: 13 valid entries at six to a page give 12
    // / 6 = 2, the third page. The max keeps an empty list on page 0.
    if (--VisiblePage < 0) VisiblePage = std::max(ValidCount() - 1, 0) / VisibleCountPerPage();
    RefreshMenus();
}

// The fan closes because its parent entry may not be on the new page, and every entry is marked to
// play its entrance again.
void InteractionMenuListWidget_PC::RefreshMenus() {
    for (const auto& menu : Menus) menu->NeedInitAnimation = true;
    ClearSubMenus();
    Reposition(true);
}

// The argument is ignored: RepositionMenuItem passes PlaceAt false for instant in every case.
void InteractionMenuListWidget_PC::Reposition(bool) {
    const bool enemy = MenuTarget && ObjectIdentifier::IsTargetableEnemy(MenuTarget->Target(), false);
    if (enemy)
        RepositionBattleMenuItem();
    else
        RepositionMenuItems();
    if (_targetNameBg) UIUtility::UpdateAnchors(_targetNameBg->GetNode());
}

// Hiding the selector also silences the hot keys, because ClickHotKey checks that it is active.
void InteractionMenuListWidget_PC::ShowWheel(bool shown) {
    _menuSelector->GetNode()->SetActive(shown);
    NextArrow->GetNode()->SetActive(shown);
    PrevArrow->GetNode()->SetActive(shown);
    _pageDesc->GetNode()->SetActive(shown);
}

void InteractionMenuListWidget_PC::RepositionBattleMenuItem() {
    // One fight at a time: an enemy that offers more, or nothing, keeps what the ring shows.
    if (Menus.size() != 1) return;
    // The entry is hidden but stays in Menus, as the source of the data the battle button shows.
    for (const auto& menu : Menus) menu->GetNode()->SetActive(false);
    ShowWheel(false);
    _battleMenu->GetNode()->SetActive(true);
    _battleMenu->Set(Menus.front()->Data);
}

void InteractionMenuListWidget_PC::RepositionMenuItems() {
    _battleMenu->GetNode()->SetActive(false);
    const int count = VisibleCountPerPage();
    // Taken before any placeholder is added below, so a part-filled first page does not count as
    // paged. Placeholders from earlier calls are included.
    const int entries = static_cast<int>(Menus.size());
    if (entries == 0) return ShowWheel(false);
    // Has to come before the loop: IsOnPage and the slot angle depend on the numbers it gives, and
    // it may return the ring to the first page.
    NumberForPage();
    for (const auto& menu : Menus) {
        const bool shown = IsOnPage(*menu);
        menu->GetNode()->SetActive(shown);
        if (shown) RepositionMenuItem(*menu);
    }
    // The page is always whole: placeholders fill its free slots, flying in only when it gets its first ones.
    const bool hadPlaceholders = std::ranges::any_of(Menus, [](const auto& menu) { return menu->Empty; });
    // Fills up to the end of the current page: 8 entries on the second page of six run from 8 to
    // 11 and gain four placeholders. Called again with those four in Menus, it adds none.
    for (int filled = entries; filled < (VisiblePage + 1) * count; ++filled) {
        InteractionMenuWidgetBase* placeholder = InteractionMenu_Pop();
        placeholder->SetEmpty();
        Menus.emplace_back(placeholder);
        placeholder->NeedInitAnimation = !hadPlaceholders;
        placeholder->Index = FindEmptyIndex();
        placeholder->GetNode()->SetActive(IsOnPage(*placeholder));
        if (IsOnPage(*placeholder)) RepositionMenuItem(*placeholder);
    }
    // The selector gets the current page only, placeholders included; ClickHotKey searches this
    // same list.
    std::vector<Ref<InteractionMenuWidget_PC>> shown;
    for (const auto& menu : Menus) {
        if (auto* entry = dynamic_cast<InteractionMenuWidget_PC*>(menu.Get()); entry && IsOnPage(*entry))
            shown.emplace_back(entry);
    }
    _menuSelector->SetActiveMenus(shown);
    const bool paged = count < entries;
    NextArrow->GetNode()->SetActive(paged);
    PrevArrow->GetNode()->SetActive(paged);
    _pageDesc->GetNode()->SetActive(paged);
    // Pages are counted from 1 for the reader. Subtracting one before dividing keeps a full last
    // page from adding another: 12 entries at six to a page give 11 / 6 + 1 = 2, and 13 give 3.
    if (paged)
        _pageDesc->SetText(
            L10N::T::Format("[f4c83e]{0}[-] / [c3c3c3]{1}[-]", VisiblePage + 1, (ValidCount() - 1) / count + 1));
}

void InteractionMenuListWidget_PC::RepositionMenuItem(InteractionMenuWidgetBase& menu) {
    const int count = VisibleCountPerPage();
    // Slots run clockwise from the start angle. With a start of 90 and six to a page, slot 0 lies
    // at 90, slot 1 at 30 and slot 2 at -30, the same direction as 330.
    const float degrees = Maths::PositiveAngDeg(VisibleStartDegree - 360.0f / count * (menu.Index % count));
    menu.MenuRadian = glm::radians(degrees);
    PlaceAt(menu, SlotPosition(menu, degrees), false);
    menu.UpdateUIPosition();
    if (auto* entry = dynamic_cast<InteractionMenuWidget_PC*>(&menu)) entry->UpdateShortcut();
}

} // namespace Tarvish
