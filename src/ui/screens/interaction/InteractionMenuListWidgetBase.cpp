/*
 * Keeps the ring's entries in step with the interaction system's menu list and raises an event
 * when one is tapped or held. Changes to the list, the reservations or the fan of sub-entries
 * mostly just raise flags; OnLateUpdate then does the work once a frame, in a fixed order. Entries
 * are matched by key, so one that stays in the list keeps its widget and its place, while those
 * that drop out go to a pool for reuse. The derived class decides the look of the ring by
 * overriding Reposition, with the numbering and placing helpers at the end.
 */
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

#include "actors/ObjectIdentifier.h"
#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatInspectors.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/interaction/InteractionBottomSlotWidget.h"
#include "ui/screens/interaction/InteractionCraftSlotWidget.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionSubMenuWidget.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuListWidgetBase, Radius, VisibleStartDegree, VisibleOrder, NextArrow, PrevArrow,
                 _targetNameLabel, _interactionMenuWidget, _baseSubMenu, _craftSlotScrollView, _mannequinSlots,
                 _mannequinHeadSlot, _mannequinBodySlot, _majorScale, _minorScale);

namespace {

using Interaction = InteractionData::Interaction;

/// The entries fly in from halfway to their place.
constexpr float FlyInFrom = 0.5f;
/// A fan's entries stand this far from their parent, 60 degrees apart, the first 30 degrees before its direction.
constexpr float SubMenuReach = 110;
constexpr float SubMenuFadeSeconds = 0.2f;
/// Between the craft slots of a row.
constexpr float CraftRowFadeSeconds = 0.25f;
/// The row leaves this much of the screen's width free, and is never wider than the most.
constexpr float CraftRowScreenMargin = 120;
constexpr float CraftRowMostWidth = 600;

} // namespace

void InteractionMenuListWidgetBase::Init() {
    // Show and Hide both call this, whichever comes first; a second pass would subscribe every
    // handler twice.
    if (std::exchange(_isInit, true)) return;
    // A faded ring must not keep its colliders over the world.
    DeactiveWhenFadeout = true;
    InteractionSystem::Instance()->MenuList().Cleared.Add(this, [this] { ClearSubMenus(); });
    // Subscribed for the widget's life; while it is switched off it has nothing to refresh.
    InteractionSystem::Instance()->MenuList().Updated.Add(this, [this] {
        if (IsShow && GetNode()->IsActive()) UpdateMenuList();
    });
    // The two templates stay switched off; their clones are switched on one by one as they are
    // needed.
    _interactionMenuWidget->GetNode()->SetActive(false);
    _baseSubMenu->GetNode()->SetActive(false);
    // A slot that holds an item takes it off; an empty one puts something on.
    const auto wire = [](InteractionBottomSlotWidget* slot, Interaction takeOff, Interaction change) {
        if (!slot) return;
        slot->ClickedItem.Add(slot, [takeOff, change](const std::optional<Messages::Item>& item) {
            InteractionSystem::Instance()->SelectTargetInteraction(item ? takeOff : change);
        });
    };
    wire(_mannequinHeadSlot.Get(), Interaction::TakeOffMannequinHead, Interaction::ChangeMannequinHead);
    wire(_mannequinBodySlot.Get(), Interaction::TakeOffMannequinBody, Interaction::ChangeMannequinBody);
    if (_mannequinSlots) _mannequinSlots->SetActive(false);
    _craftSlotScrollView->Nodes.Init(
        {this, [this](Node* node) {
             // A change of mode in one slot goes through SetCancelCraftingMode to the whole row,
             // so the slots agree.
             auto* slot = node->Get<InteractionCraftSlotWidget>();
             slot->CancelModeChanged.Add(this, &InteractionMenuListWidgetBase::SetCancelCraftingMode);
             slot->EmptyClicked.Add(this, &InteractionMenuListWidgetBase::OnClickEmptyCraftSlot);
         }});
}

void InteractionMenuListWidgetBase::OnStart() {
    if (IsShow)
        Show();
    else
        Hide();
}

void InteractionMenuListWidgetBase::OnEnable() {
    AnimationWidget::OnEnable();
    // Unlike the list's handlers in Init, this one lives only from OnEnable to OnDisable, which
    // removes it; without the removal each new enabling would add another.
    InteractionSystem::Instance()->ReservationQueue().Updated.Add(this, [this] {
        if (!IsShow) return;
        if (GetNode()->IsActive())
            _queueUpdateFlag = true;
        else
            SetGatheringQueueList();
    });
}

void InteractionMenuListWidgetBase::OnDisable() {
    InteractionSystem::Instance()->ReservationQueue().Updated.RemoveAll(this);
    _isCancelCraftingMode = false;
    // A ring that is switched on again starts at its first page, with cancelling off and no target
    // until the next late update finds one.
    VisiblePage = 0;
    MenuTarget.reset();
    AnimationWidget::OnDisable();
}

void InteractionMenuListWidgetBase::SetGatheringQueueList() {
    const auto& queue = InteractionSystem::Instance()->ReservationQueue();
    for (const auto& menu : Menus) {
        std::optional<InteractionMenuWidgetBase::QueueItems> items;
        // Reservations are looked up by code and id together. An entry that has none any more must
        // be cleared, or it would go on showing the old ones.
        if (queue.TryGetQueueItems(menu->Data.Action, menu->Data.Id, items))
            menu->SetReservedQueueList(items);
        else
            menu->ClearReservedQueueList();
    }
}

namespace {

// Set by Show and dropped by Hide; ShownTarget and ShownBoxes answer from it.
Ref<InteractionMenuListWidgetBase> shownRing;

} // namespace

const Node* InteractionMenuListWidgetBase::ShownTarget() {
    return IsShow && shownRing && shownRing->MenuTarget ? shownRing->MenuTarget->Target() : nullptr;
}

std::vector<Box2> InteractionMenuListWidgetBase::ShownBoxes() {
    std::vector<Box2> boxes;
    // The IsShow test also rules out a ring that is still fading: Hide lowers IsShow at once, but
    // the node is switched off only when the fade ends.
    if (!IsShow || !shownRing || !shownRing->GetNode()->IsActive()) return boxes;
    const auto boxOf = [&](const UIRect& rect) {
        const auto corners = rect.WorldCorners();
        // Corners 0 and 2 lie opposite each other; taking the smaller and larger of each
        // coordinate gives a proper box whichever way round they come.
        boxes.push_back(Box2{glm::min(Vector2(corners[0]), Vector2(corners[2])),
                             glm::max(Vector2(corners[0]), Vector2(corners[2]))});
    };
    for (const auto& menu : shownRing->Menus)
        if (menu && menu->GetNode()->IsActive())
            if (const auto* rect = menu->GetNode()->Get<UIRect>()) boxOf(*rect);
    if (const UILabel* name = shownRing->_targetNameLabel.Get(); name && name->GetNode()->IsActive()) boxOf(*name);
    return boxes;
}

void InteractionMenuListWidgetBase::Show() {
    Init();
    IsShow = true;
    shownRing = this;
    // The end of a fade-out switches the node off, so it has to be on again before it can fade in.
    GetNode()->SetActive(true);
    SetAlpha(1);
    // Only raises the flag; the entries are filled in OnLateUpdate.
    UpdateMenuList();
}

void InteractionMenuListWidgetBase::Hide() {
    Init();
    IsShow = false;
    shownRing = nullptr;
    ClearSubMenus();
    SetAlpha(0);
}

void InteractionMenuListWidgetBase::UpdateMenuList() {
    _updateFlag = true;
    // A list that was reset in this very frame belongs to a new selection, and its entries are to
    // be built anew. The flag is raised here but not lowered, so a further update in the same
    // frame cannot undo it.
    if (InteractionSystem::Instance()->MenuList().ResetFrame == Time::FrameCount()) _updateResetFlag = true;
}

// The order matters. The ring moves first, because filling the entries and placing the name use
// MenuTarget and the ring's position. The name is hidden after the list has switched it on. The
// fan follows the layout, from which it takes its parent's angle, and the reservations come last,
// as filling the list asks for them in the same frame.
void InteractionMenuListWidgetBase::OnLateUpdate() {
    RepositionInteractionMenuContainer();
    if (_updateFlag) LateUpdateMenuList();
    HideNameUnderBattleGauge();
    if (std::exchange(_submenusUpdateFlag, false)) RefreshSubMenus();
    if (std::exchange(_queueUpdateFlag, false)) SetGatheringQueueList();
}

void InteractionMenuListWidgetBase::RepositionInteractionMenuContainer() {
    const auto& last = InteractionSystem::Instance()->LastInteractionTarget;
    MenuTarget = last && last->IsValid() ? last : std::nullopt;
    // A target of type None whose node is active is accepted even where IsValid refuses it.
    const bool clientMenu =
        last && last->ObjectType == InteractionObject::Type::None && last->Target() && last->Target()->IsActive();
    if (clientMenu) MenuTarget = last;
    if (!MenuTarget) {
        GetNode()->SetLocalPosition({});
        return;
    }
    // Done every frame, so the ring stays on the target while the camera or the target moves.
    GetNode()->SetLocalPosition(MainCamera::WorldToTesselPos(MenuTarget->Position(), GetNode()->Parent()));
}

void InteractionMenuListWidgetBase::LateUpdateMenuList() {
    const InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    SetTargetName(list.Name);
    // On a reset the old entries go to the pool before the new ones are added, so every entry
    // flies in. Without a reset SetMenus merges the list into what is shown.
    if (_updateResetFlag) {
        ClearSubMenus();
        RemoveAll();
    }
    UpdateCraftSlots();
    UpdateMannequinSlots();
    SetMenus(list);
    Reposition(!_updateResetFlag);
    // Lowered only now, since UpdateCraftSlots and the argument to Reposition still read the reset
    // flag.
    _updateFlag = _updateResetFlag = false;
    // Entries filled afresh show what is reserved of them.
    _queueUpdateFlag = true;
}

std::vector<InteractionCraftSlotWidget*> InteractionMenuListWidgetBase::CraftSlots() const {
    std::vector<InteractionCraftSlotWidget*> slots;
    const auto& nodes = _craftSlotScrollView->Nodes;
    for (int index = 0; index < nodes.Count(); ++index) slots.push_back(nodes.Get<InteractionCraftSlotWidget>(index));
    return slots;
}

void InteractionMenuListWidgetBase::UpdateCraftSlots() {
    auto& nodes = _craftSlotScrollView->Nodes;
    const InteractionSystem& system = *InteractionSystem::Instance();
    const auto& workbench = system.LastTouched.Workbench;
    // What was last touched may belong to another object than the current target; its workbench
    // must not be shown then, so the row is emptied.
    if (!system.Target() || system.Target()->EntityId() != system.LastTouched.EntityId || !workbench) {
        _isCancelCraftingMode = false;
        nodes.Clear();
        return;
    }
    // Counted before the row is resized: slots from this number on are new and hold nothing to
    // keep.
    const int before = nodes.Count();
    // The row grows beyond the capacity if there is more to show: capacity 3 with two finished and
    // two running items makes four slots.
    const int shown = std::max(static_cast<int>(workbench->Crafteds.size() + workbench->Craftings.size()),
                               static_cast<int>(workbench->Capacity));
    nodes.Set(shown);
    const std::vector<InteractionCraftSlotWidget*> slots = CraftSlots();
    for (int index = 0; index < shown; ++index) {
        slots[index]->Valid = false;
        slots[index]->SetIndex(index);
    }
    // What was in a slot stays in it; newcomers fill the first free slots.
    const auto keep = [&](const std::string& id, auto&& set) {
        // Stops at the shorter of the old and new rows, so neither a new slot nor one that is gone
        // is looked at.
        for (int index = 0; index < std::min(before, shown); ++index) {
            InteractionCraftSlotWidget& slot = *slots[index];
            if (!slot.Valid && slot.Id() == id) return set(slot);
        }
    };
    const auto place = [&](const std::string& id, auto&& set) {
        // An item that already found its old slot is left there; it must not appear twice.
        for (InteractionCraftSlotWidget* slot : slots) {
            if (slot->Valid && slot->Id() == id) return;
        }
        for (InteractionCraftSlotWidget* slot : slots) {
            if (!slot->Valid) return set(*slot);
        }
    };
    // Every item is offered its old slot before any newcomer is placed, or a newcomer could take a
    // slot whose item has yet to be kept. With A and B in the row, when A goes and C arrives, B
    // stays in the second slot and C takes the first.
    for (const auto& crafted : workbench->Crafteds)
        keep(crafted.Id, [&](InteractionCraftSlotWidget& slot) { slot.SetCrafted(crafted); });
    for (const auto& crafting : workbench->Craftings)
        keep(crafting.Id, [&](InteractionCraftSlotWidget& slot) { slot.SetCrafting(crafting); });
    for (const auto& crafted : workbench->Crafteds)
        place(crafted.Id, [&](InteractionCraftSlotWidget& slot) { slot.SetCrafted(crafted); });
    for (const auto& crafting : workbench->Craftings)
        place(crafting.Id, [&](InteractionCraftSlotWidget& slot) { slot.SetCrafting(crafting); });
    for (InteractionCraftSlotWidget* slot : slots) {
        if (!slot->Valid) slot->SetEmpty();
    }
    // A row for a new target fades in.
    Node* row = _craftSlotScrollView->GetNode();
    if (_updateResetFlag) {
        row->Get<UIRect>()->SetAlpha(0);
        TweenAlpha::Begin(row, CraftRowFadeSeconds, 1);
    }
    LayOutCraftRow(shown);
    // Slots that have just been added take on the mode of the row.
    SetCancelCraftingMode(_isCancelCraftingMode);
}

void InteractionMenuListWidgetBase::LayOutCraftRow(int shown) {
    QScrollView& view = *_craftSlotScrollView;
    UIPanel& panel = view.Panel();
    // As many whole slots as fit the screen, at most a row of 600.
    const float room = std::min(static_cast<float>(UIManager::ScreenWidth()) - CraftRowScreenMargin, CraftRowMostWidth);
    const float pitch = (shown > 0 ? view.BaseNodeSize().x : 0) + static_cast<float>(view.Margin());
    const float softness = panel.GetClipSoftness().x;
    // With a room of 600 and a pitch of 110, five slots fit: 5 * 110.5 = 552.5. The test for zero
    // guards the division.
    const float fitting = pitch > 0 ? std::floor(room / pitch) * (pitch + 0.5f) : 0;
    Vector4 region = panel.GetBaseClipRegion();
    // The soft edge is added on both sides so that it does not eat into the slots: 552.5 with a
    // softness of 4 gives 560.
    region.z = std::floor(fitting + 2 * softness);
    panel.SetBaseClipRegion(region);
    for (UIRect* rect : view.GetNode()->GetAllInChildren<UIRect>()) rect->UpdateAnchors();
    view.UpdateLayout(true);
    view.ScrollView().InvalidateBounds();
    // A short row sits centred and stays still; a long one starts at its first slot and drags.
    const float spare = view.ViewLength() - view.ContentsLength();
    view.ScrollView().SetEnabled(spare <= 0);
    // A view of 560 with contents of 220 has 340 to spare and is moved by -170; with nothing to
    // spare the row counts as a long one.
    if (spare > 0)
        view.MoveTo(-spare / 2, true, false);
    else
        view.MoveTo(0, true, true);
}

void InteractionMenuListWidgetBase::SetCancelCraftingMode(bool on) {
    _isCancelCraftingMode = on;
    for (InteractionCraftSlotWidget* slot : CraftSlots()) slot->SetCancelMode(on);
}

void InteractionMenuListWidgetBase::OnClickEmptyCraftSlot() {
    ClearSubMenus();
    const InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    // The first code of the priority list that the menu offers wins, and it is raised just as a
    // tap on its entry would be. If the menu offers none, the tap only closes the fan.
    for (const Interaction code : InteractionCraftSlotWidget::EmptyInteractionPriority) {
        if (const int index = list.IndexOf(code); index >= 0) return OnClickInteractionMenu.Raise(list[index]);
    }
}

void InteractionMenuListWidgetBase::UpdateMannequinSlots() {
    if (!_mannequinSlots) return;
    const InteractionSystem& system = *InteractionSystem::Instance();
    const auto& mannequin = system.LastTouched.Mannequin;
    const bool shows = system.Target() && mannequin && system.Target()->EntityId() == system.LastTouched.EntityId;
    _mannequinSlots->SetActive(shows);
    if (!shows) return;
    if (_mannequinHeadSlot) _mannequinHeadSlot->SetItem(mannequin->Head);
    if (_mannequinBodySlot) _mannequinBodySlot->SetItem(mannequin->Body);
}

void InteractionMenuListWidgetBase::SetMenus(const InteractionMenuList& list) {
    // Every entry is first taken as gone; those that the list names are filled again by Add, and
    // what is still not valid at the end goes to the pool.
    for (const auto& menu : Menus) menu->Valid = false;
    bool added = false;
    for (const InteractionMenuData& entry : list) added |= Add(entry);
    if (added) SoundManager::PlayEvent("ui_hexagon_popup");
    ClearInvalidMenu();
}

void InteractionMenuListWidgetBase::HideNameUnderBattleGauge() {
    // In a fight the gauge over the target's head writes its name: the ring leaves it to the gauge.
    const CombatGroup* combat = UIManager::FindScript<CombatGroup>();
    const Node* target = MenuTarget ? MenuTarget->Target() : nullptr;
    const bool named = combat && target && combat->Inspectors().Names(ObjectIdentifier::GetEntityId(target));
    const bool shown = !_targetNameLabel->GetText().empty() && !named;
    // This runs every frame, since a fight can begin without a change to the list; the node is
    // touched only when the answer changes.
    if (_targetNameLabel->GetNode()->IsActiveSelf() != shown) _targetNameLabel->GetNode()->SetActive(shown);
}

void InteractionMenuListWidgetBase::SetTargetName(const std::string& name) {
    _targetNameLabel->GetNode()->SetActive(!name.empty());
    _targetNameLabel->SetText(name);
}

InteractionMenuWidgetBase* InteractionMenuListWidgetBase::FindMenu(InteractionData::Interaction code,
                                                                   const std::vector<std::string>& ids) const {
    for (const auto& menu : Menus) {
        if (menu->Data.Action != code) continue;
        // No ids means an entry without an id, not an entry with any id.
        if (ids.empty() ? menu->Data.Id.empty() : std::ranges::find(ids, menu->Data.Id) != ids.end()) return menu;
    }
    return nullptr;
}

int InteractionMenuListWidgetBase::IndexOf(const InteractionMenuData& data) const {
    const auto found = std::ranges::find_if(Menus, [&](const auto& menu) { return menu->Data.IsEqualKey(data); });
    return found == Menus.end() ? -1 : static_cast<int>(found - Menus.begin());
}

bool InteractionMenuListWidgetBase::Add(const InteractionMenuData& data) {
    const InteractionObject* target = MenuTarget ? &*MenuTarget : nullptr;
    // An entry with the same key is refilled where it stands and keeps its Index, so it does not
    // jump to another place. The false result keeps SetMenus from playing the popup sound for it.
    if (const int index = IndexOf(data); index >= 0) {
        Menus[index]->GetNode()->SetActive(true);
        Menus[index]->Set(data, target);
        return false;
    }
    InteractionMenuWidgetBase* menu = InteractionMenu_Pop();
    menu->Set(data, target);
    Menus.emplace_back(menu);
    // The new entry still has the -1 from InteractionMenu_Pop and so does not block a number
    // itself. The lowest gap is filled first.
    menu->Index = FindEmptyIndex();
    SoundManager::PlayEvent("ui_hexagon_sub_popup");
    return true;
}

InteractionMenuWidgetBase* InteractionMenuListWidgetBase::InteractionMenu_Pop() {
    InteractionMenuWidgetBase* menu = nullptr;
    // Pooled widgets may have been destroyed in the meantime; such empty references are dropped
    // until a live one turns up.
    while (!menu && !_interactionMenuPool.empty()) {
        menu = _interactionMenuPool.front().Get();
        _interactionMenuPool.pop_front();
    }
    if (!menu) {
        Node* clone =
            TesselTools::AddChild(_interactionMenuWidget->GetNode()->Parent(), _interactionMenuWidget->GetNode());
        menu = clone->Get<InteractionMenuWidgetBase>();
        // Wired only when cloned. A pooled entry keeps its handlers, and wiring it again would
        // raise each tap twice.
        SetMenuWidgetEvent(*menu);
    }
    menu->GetNode()->SetActive(true);
    // Wipes what the last use left behind: the entry flies in again and has no place yet.
    menu->NeedInitAnimation = true;
    menu->Valid = false;
    menu->Index = -1;
    return menu;
}

void InteractionMenuListWidgetBase::InteractionMenu_Push(InteractionMenuWidgetBase& menu) {
    menu.GetNode()->SetActive(false);
    _interactionMenuPool.emplace_back(&menu);
}

void InteractionMenuListWidgetBase::RemoveAt(int position) {
    if (position < 0 || position >= static_cast<int>(Menus.size())) return;
    // Pushed before the erase, after which this position would name the next entry. The widget
    // itself lives on in the pool.
    InteractionMenu_Push(*Menus[position]);
    Menus.erase(Menus.begin() + position);
}

void InteractionMenuListWidgetBase::RemoveAll() {
    for (const auto& menu : Menus) InteractionMenu_Push(*menu);
    Menus.clear();
}

void InteractionMenuListWidgetBase::ClearInvalidMenu() {
    // Runs from the back, so that an erase does not shift the positions still to be looked at.
    for (int position = static_cast<int>(Menus.size()) - 1; position >= 0; --position) {
        if (!Menus[position]->Valid) RemoveAt(position);
    }
}

int InteractionMenuListWidgetBase::FindEmptyIndex() const {
    // Ends at the latest at the number of entries, as they cannot take more indexes than that.
    // With 0, 1 and 3 taken the answer is 2.
    for (int index = 0;; ++index) {
        if (std::ranges::none_of(Menus, [&](const auto& menu) { return menu && menu->Index == index; })) return index;
    }
}

void InteractionMenuListWidgetBase::SetMenuWidgetEvent(InteractionMenuWidgetBase& menu) {
    // The handlers hold a reference that they can test, not the bare widget, as it may be gone
    // when the event comes.
    Ref<InteractionMenuWidgetBase> entry(&menu);
    menu.Clicked.Add(this, [this, entry] {
        if (entry) OnClickMenu(*entry);
    });
    menu.LongPressed.Add(this, [this, entry] {
        if (entry) OnLongpressMenu(*entry);
    });
    // Over an entry that cannot be done, the PC pointer shows its refused picture.
    menu.OnHovered.Add(this, [entry](bool hovered) {
        if (entry && entry->IsWarning()) GameCursorUtil::SetGameCursorDisabled(hovered);
    });
}

void InteractionMenuListWidgetBase::OnClickMenu(InteractionMenuWidgetBase& menu) {
    // A tap on the fan's own parent leaves the fan open, so that ShowSubmenus can recognise the
    // second request and close it.
    if (&menu != _subMenuParent.Get()) ClearSubMenus();
    OnClickInteractionMenu.Raise(menu.Data);
}

void InteractionMenuListWidgetBase::OnLongpressMenu(InteractionMenuWidgetBase& menu) {
    if (&menu != _subMenuParent.Get()) ClearSubMenus();
    OnLongPressInteractionMenu.Raise(menu.Data);
}

void InteractionMenuListWidgetBase::ShowSubmenus(InteractionData::Interaction parent,
                                                 const std::vector<InteractionData::Interaction>& codes) {
    if (codes.empty()) return ClearSubMenus();
    // Only an entry without an id can open a fan.
    InteractionMenuWidgetBase* entry = FindMenu(parent, {});
    // Asking again for the fan that is open closes it.
    if (!entry || entry == _subMenuParent.Get()) return ClearSubMenus();
    if (_subMenuParent) _subMenuParent->SetSelected(false);
    _subMenuParent = entry;
    _subMenuList = codes;
    // The fan is not built here: its parent's angle and place are settled only in the layout of
    // the next late update.
    _submenusUpdateFlag = true;
    UpdateMenuList();
}

void InteractionMenuListWidgetBase::SetPageArrowsAlpha(float alpha) {
    for (SelectableWidget* arrow : {NextArrow.Get(), PrevArrow.Get()})
        if (arrow) arrow->GetNode()->Get<UIWidget>()->SetAlpha(alpha);
}

void InteractionMenuListWidgetBase::ClearSubMenus() {
    if (_subMenuParent) _subMenuParent->SetSelected(false);
    SetPageArrowsAlpha(1);
    _subMenuParent = nullptr;
    _subMenuList.clear();
    // Also withdraws a fan that was asked for but not yet built.
    _submenusUpdateFlag = false;
    for (const auto& submenu : _subMenus) {
        if (submenu) submenu->GetNode()->SetActive(false);
    }
}

void InteractionMenuListWidgetBase::RefreshSubMenus() {
    if (!_subMenuParent) return ClearSubMenus();
    _subMenuParent->SetSelected(true);
    // The pages cannot be turned under an open fan.
    SetPageArrowsAlpha(0);
    // The widgets of the fan are only ever added to; those beyond the current codes are switched
    // off below and wait for a longer fan.
    while (_subMenus.size() < _subMenuList.size()) {
        Node* clone = TesselTools::AddChild(_baseSubMenu->GetNode()->Parent(), _baseSubMenu->GetNode());
        auto* submenu = clone->Get<InteractionSubMenuWidget>();
        const Ref<InteractionSubMenuWidget> held(submenu);
        submenu->Clicked.Add(this, [this, held] {
            if (held) OnClickSubmenu(*held);
        });
        _subMenus.emplace_back(submenu);
    }
    const float parentAngle = _subMenuParent->MenuRadian;
    const int sign = _subMenuParent->IsOnLeft() ? -1 : 1;
    const Vector3 from = _subMenuParent->GetNode()->LocalPosition();
    for (size_t index = 0; index < _subMenus.size(); ++index) {
        InteractionSubMenuWidget& submenu = *_subMenus[index];
        const bool used = index < _subMenuList.size();
        submenu.GetNode()->SetActive(used);
        if (!used) continue;
        submenu.Set(_subMenuList[index], sign);
        // For a parent at 90 degrees the entries stand at 120, 60 and 0 degrees.
        const float angle = parentAngle + std::numbers::pi_v<float> / 6 - index * std::numbers::pi_v<float> / 3;
        submenu.GetNode()->SetLocalPosition(from + Vector3(std::cos(angle), std::sin(angle), 0) * SubMenuReach);
        auto* fade = AnimationWidget::Get(submenu.GetNode(), SubMenuFadeSeconds);
        // Set to nothing at once and then faded in, so a reused widget does not flash at its old
        // strength.
        fade->SetAlpha(0, false);
        fade->SetAlpha(1);
    }
}

void InteractionMenuListWidgetBase::OnClickSubmenu(InteractionSubMenuWidget& submenu) {
    if (!_subMenuParent) return;
    InteractionMenuData entry(submenu.Code);
    // A widget of the fan brings only a code, so the id comes from the parent.
    entry.Id = _subMenuParent->Data.Id;
    OnClickInteractionMenu.Raise(entry);
}

float InteractionMenuListWidgetBase::ScaleOf(const InteractionMenuWidgetBase& menu) const {
    return menu.MenuSize == InteractionData::MenuType::Small ? _minorScale : _majorScale;
}

Vector3 InteractionMenuListWidgetBase::SlotPosition(const InteractionMenuWidgetBase& menu, float degrees) const {
    const float scale = ScaleOf(menu);
    const float width = static_cast<float>(menu.Widget()->Width());
    // Keeps the inner edges of large and small entries on one circle. With a Radius of 150 and a
    // width of 100, scale 0.8 gives a reach of 140 and an inner edge at 140 - 40 = 100, the same
    // as 150 - 50 at full size.
    const float reach = Radius + (scale - 1) * (width / 2);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {reach * std::cos(radians), reach * std::sin(radians), 0};
}

void InteractionMenuListWidgetBase::NumberForPage() {
    const bool pageHolds = std::ranges::any_of(Menus, [&](const auto& menu) { return IsOnPage(*menu); });
    if (!pageHolds) VisiblePage = 0;
    for (const auto& menu : Menus) {
        // Entries on the shown page keep their places; the others are numbered afresh and fill the
        // gaps. With six places, if the entry at index 2 of 0 to 7 goes, the one at 6 moves to 2
        // and flies in there, and the one at 7 becomes 6. An empty page renumbers everything from
        // the first.
        if (!pageHolds || !IsOnPage(*menu)) menu->Index = -1;
    }
    for (const auto& menu : Menus) {
        if (menu->Index >= 0) continue;
        menu->Index = FindEmptyIndex();
        menu->NeedInitAnimation = true;
    }
}

bool InteractionMenuListWidgetBase::IsOnPage(const InteractionMenuWidgetBase& menu) const {
    const int first = VisiblePage * VisibleCountPerPage();
    // An index of -1 is on no page, as the first index of a page is never below 0.
    return menu.Index >= first && menu.Index < first + VisibleCountPerPage();
}

int InteractionMenuListWidgetBase::ValidCount() const {
    return static_cast<int>(std::ranges::count_if(Menus, [](const auto& menu) { return menu->Valid; }));
}

void InteractionMenuListWidgetBase::PlaceAt(InteractionMenuWidgetBase& menu, Vector3 position, bool instant,
                                            float delay) {
    const float scale = ScaleOf(menu);
    menu.GetNode()->SetLocalScale({scale, scale, 1});
    // The entry's own template times its flight.
    auto* animation = menu.PositionTweener();
    // The flag is used up here, so the entry flies in once and later calls only send it to its new
    // place.
    if (std::exchange(menu.NeedInitAnimation, false)) {
        animation->SetDelay(delay);
        // Put in place without animation before the flight begins: an entry bound for (120, 0)
        // starts at (60, 0), invisible.
        animation->SetPosition(position * FlyInFrom, false);
        animation->SetAlpha(0, false);
        animation->SetPosition(position);
        animation->SetAlpha(1);
        return;
    }
    // One still on its way in, as the target's entries come again, keeps its turn and lands on the new place.
    if (instant) {
        animation->SetPosition(position, false);
        animation->SetAlpha(1, false);
        return;
    }
    animation->RetargetPosition(position);
    animation->RetargetAlpha(1);
}

} // namespace Tarvish
