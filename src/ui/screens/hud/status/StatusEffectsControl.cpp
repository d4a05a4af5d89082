/*
 * Keeps a row of status-effect icons in step with the effects of the player, the player's pet or
 * the current target, depending on _statusType. Updates from StatusEffectSystem lead to
 * RefreshStatusEffect, which offers every wanted effect to the row, counting up slots, and then
 * removes icons that got none and moves the rest. Icons are reused: one leaving the row either
 * goes to the pool at once or sinks first and is returned by OnFadeFinished. Clicking or hovering
 * opens a tooltip, or the group popup for grouped effects, and the described icon stays enlarged
 * until the tooltip finishes.
 */
#include "ui/screens/hud/status/StatusEffectsControl.h"
#include "actors/pets/PetManager.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "logic/combat/CombatSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/Connections.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/status/StatusEffectGroupPopup.h"
#include "ui/screens/hud/status/StatusEffectIcon.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/tweens/TweenScale.h"

#include <algorithm>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(StatusEffectsControl, _statusType, _statusEffectBase, _countPerLine, _alertRemainTime,
                 _alwaysShowDescription, _positionDirection, _zoomScale, _widgetResizing, _tooltipTriggerType);

namespace {

constexpr float DescriptionSeconds = 6;
constexpr float MoveSeconds = 0.3f;
constexpr float ZoomSeconds = 0.2f;
constexpr int DescriptionWidth = 500;
constexpr Vector2 DescriptionOffset{50, -20};

std::string Hex(Color color) {
    char text[8];
    // Adding a half rounds to the nearest step: a channel of 0.5 gives 128, written 80. Channels
    // from 0 to 1 take two digits each, so six and the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(color.r * 255 + 0.5f),
                  static_cast<int>(color.g * 255 + 0.5f), static_cast<int>(color.b * 255 + 0.5f));
    return text;
}

} // namespace

void StatusEffectsControl::OnAwake() {
    // The base icon serves only as the template for TakeIcon's clones and for the slot size, and
    // is not shown itself.
    _statusEffectBase->GetNode()->SetActive(false);
    _parent = GetNode()->GetInParents<UIBase>();
}

void StatusEffectsControl::OnStart() {
    StatusEffectSystem::Instance()->StatusEffectsUpdated.Add(
        this, [this](Logic::StatusEffects* effects) { RefreshStatusEffect(effects); });
    if (_statusType == StatusType::Target && GameManager::ClusterMode == ClusterMode::Online) {
        CombatSystem::Instance()->GetTarget().Changed.Add(this, [this](const DamageableEntity::Ptr& target) {
            std::string id = IsPresent(target) ? target->GetEntityId() : std::string();
            // The change event may bring the same entity again; rebuilding then would throw away
            // the icons for nothing. A missing target counts as an empty id.
            if (id == _target) return;
            // Another target's effects are not this one's: none of its icons stays to be taken over.
            ClearIcons();
            _target = std::move(id);
            RefreshStatusEffect(true);
        });
    }
    // Starts from an empty row, and the first fill is instant, so effects already running at this
    // point don't fly in.
    ClearIcons();
    RefreshStatusEffect(true);
}

void StatusEffectsControl::OnUpdate() {
    for (StatusEffectIcon* icon : _statusEffectIcons)
        if (icon->IsActiveAndEnabled()) icon->UpdateEffect(_alertRemainTime);
}

// Filters the updates, which arrive for any entity, down to those this row shows. The pet
// comparison demands a non-empty id, since two empty ones would otherwise match when there is no
// pet.
void StatusEffectsControl::RefreshStatusEffect(Logic::StatusEffects* effects) {
    if (!effects) return;
    // The player's row also shows what the player's pet is under.
    const bool mine =
        effects->EntityId == GameManager::PlayerId || (PetManager::HasInstance() && !effects->EntityId.empty() &&
                                                       effects->EntityId == PetManager::Instance()->GetPlayerPetId());
    const bool belongs = _statusType == StatusType::Target ? effects->EntityId == _target : mine;
    if (belongs) RefreshStatusEffect(false);
}

void StatusEffectsControl::RefreshStatusEffect(bool instant) {
    // Without a local player the row stays exactly as it is until a later update.
    if (!PlayerBehavior::LocalPlayer()) return;
    const bool curtain = UIManager::IsLoadingCurtain();
    // A target's icons appear directly in their slots but may still slide and sink later. Behind
    // the loading curtain nothing is animated.
    const bool flyIn = !instant && _statusType != StatusType::Target && !curtain;
    const bool animated = !instant && !curtain;
    // Groups are gathered afresh by the Offer calls below; left in place, the old members would be
    // counted twice.
    for (StatusEffectIcon* icon : _statusEffectIcons) icon->ClearGroups();

    // The next free slot. Offer raises it for each slot it hands out, so at the end it is the
    // number of slots in use.
    int index = 0;
    auto& system = *StatusEffectSystem::Instance();
    auto offerAll = [&](const Logic::StatusEffects* set, auto&& wanted, Color color) {
        if (!set) return;
        const auto& list = set->List();
        // Runs from the back, so the last effect of the list takes slot 0.
        for (auto effect = list.rbegin(); effect != list.rend(); ++effect)
            if (wanted(*effect)) Offer(*effect, color, index, flyIn);
    };
    // These two tests are opposites, so an effect of the player's own goes either to the
    // event-buff row or to the ordinary one, not to both.
    const auto service = [](const Logic::StatusEffect& effect) { return effect.Template().Service; };
    const auto ordinary = [](const Logic::StatusEffect& effect) { return !effect.Template().Service; };
    switch (_statusType) {
    case StatusType::EventBuff: offerAll(&system.GetStatusEffects(), service, Colors::White); break;
    case StatusType::Target:
        offerAll(system.GetStatusEffects(_target), [](const auto&) { return true; }, Colors::White);
        break;
    default:
        offerAll(&system.GetStatusEffects(), ordinary, Colors::White);
        // Then all that the player's pet is under, in the pets' green.
        if (PetManager::HasInstance() && !PetManager::Instance()->GetPlayerPetId().empty())
            offerAll(
                system.GetStatusEffects(PetManager::Instance()->GetPlayerPetId()), [](const auto&) { return true; },
                PresetColor::UILightGreen);
        break;
    }

    // Counts down because icons are erased on the way; going up, the one after an erased icon
    // would be skipped.
    for (std::size_t i = _statusEffectIcons.size(); i-- > 0;) {
        StatusEffectIcon* icon = _statusEffectIcons[i];
        icon->SetStackCount(static_cast<int>(icon->Groups().size()));
        // An index of -1 was freed by Offer and not given out again; one at or above the count is
        // left from an earlier, longer row. With 3 slots in use, an icon still at 4 goes.
        if (icon->Index() < 0 || icon->Index() >= index) {
            // Out of the list first: a sinking icon no longer takes part in matching, so if its
            // effect returns meanwhile, another icon is taken for it.
            _statusEffectIcons.erase(_statusEffectIcons.begin() + static_cast<std::ptrdiff_t>(i));
            if (animated)
                icon->PlayFadeOut();
            else
                ReturnIcon(icon);
            continue;
        }
        const Vector3 slot = SlotPosition(icon->Index());
        // An icon in flight must not get a tween as well, as both would move the same node;
        // SetPosition just shifts its target instead.
        if (animated && icon->IsRepositionRequired && !icon->IsPlayingEffect) {
            TweenPosition::Begin(icon->GetNode(), MoveSeconds, slot);
        } else {
            icon->SetPosition(slot);
        }
        // The move has been dealt with on either path, so the next refresh starts without the
        // mark.
        icon->IsRepositionRequired = false;
    }

    if (_widgetResizing)
        if (auto* widget = GetNode()->Get<UIWidget>()) {
            const int width = _statusEffectBase->Width();
            const int height = _statusEffectBase->Height();
            const int count = static_cast<int>(_statusEffectIcons.size());
            const int columns = _countPerLine < 1 ? count : std::min(count, _countPerLine);
            // Rounds up: 7 icons at 5 per line need 2 rows, and the widget is 5 icons wide.
            const int rows = _countPerLine < 1 ? 1 : (count + _countPerLine - 1) / _countPerLine;
            if (count == 0)
                widget->SetDimensions(2, height);
            else
                widget->SetDimensions(width * columns, height * rows);
        }
    // Raised last, when the icons, their slots and the widget's size are all settled.
    ListUpdated.Raise();
}

// Finds or takes the icon for one effect and gives it the next slot; grouped effects share one
// icon and one slot. Since a slot is freed right before it is handed out, an icon whose index lies
// below the counter got it during this refresh.
void StatusEffectsControl::Offer(const Logic::StatusEffect& effect, Color color, int& index, bool flyIn) {
    for (StatusEffectIcon* icon : _statusEffectIcons)
        if (icon->Index() == index) {
            // Whoever held this slot before loses it. If its effect is offered now or later it
            // gets a new one, otherwise the refresh removes it.
            icon->SetIndex(-1);
            icon->IsRepositionRequired = false;
        }
    const std::string& group = effect.Template().UIGroup;
    auto matches = [&](const StatusEffectIcon* icon) {
        if (!icon->Data()) return false;
        // An ungrouped effect must not match a group's icon, even if that icon's first member has
        // the same Id, so the icon's own group has to be empty too.
        return group.empty() ? icon->Data()->Id == effect.Id && icon->Data()->Template().UIGroup.empty()
                             : icon->Data()->Template().UIGroup == group;
    };
    const auto found = std::ranges::find_if(_statusEffectIcons, matches);
    StatusEffectIcon* icon = found != _statusEffectIcons.end() ? *found : nullptr;
    if (!icon) {
        icon = TakeIcon();
        _statusEffectIcons.push_back(icon);
        // Positioned before SetIndex, so the slot is taken from the counter and not from the icon,
        // whose index is still -1.
        if (flyIn)
            icon->PlayFadeIn(SlotPosition(index));
        else
            icon->SetPosition(SlotPosition(index));
    }
    icon->GetNode()->SetActive(true);
    if (group.empty()) {
        icon->Set(effect, color);
        icon->SetIndex(index++);
        return;
    }
    icon->SetGroup(effect, color);
    // The group's first member claims a slot; the following ones find an index already below the
    // counter and leave it. After a group takes slot 0, its second member arrives with the counter
    // at 1 and uses up nothing.
    if (icon->Index() < 0 || icon->Index() >= index) icon->SetIndex(index++);
}

// Slots fill a line sideways and then go down. With 4 per line and icons of 40 by 40, index 5 lies
// in column 1 of the second line, at (40, -40), or (-40, -40) when the row doesn't run to the
// right. A line length below 1 means a single endless line.
Vector3 StatusEffectsControl::SlotPosition(int index) const {
    const float width = static_cast<float>(_statusEffectBase->Width());
    const float height = static_cast<float>(_statusEffectBase->Height());
    const float sideways = _positionDirection == Direction::Right ? 1.0f : -1.0f;
    if (_countPerLine < 1) return {sideways * index * width, 0, 0};
    return {sideways * (index % _countPerLine) * width, -(index / _countPerLine) * height, 0};
}

StatusEffectIcon* StatusEffectsControl::TakeIcon() {
    StatusEffectIcon* icon = nullptr;
    if (!_statusEffectPool.empty()) {
        icon = _statusEffectPool.front();
        _statusEffectPool.pop_front();
    } else {
        Node* original = _statusEffectBase->GetNode();
        Node* copy = original->Clone(original->Parent());
        icon = copy->Get<StatusEffectIcon>();
        // The row places its icons itself: an anchor kept from the template would put each one back at the first slot
        // when it next settles, after an icon that did not fly in has been given its place.
        icon->SetAnchor(nullptr);
        // Handlers are attached to a fresh clone only. A pooled icon still has its own, and adding
        // them on each reuse would make one click act several times.
        icon->FadeEffectFinished.Add(this, &StatusEffectsControl::OnFadeFinished);
        auto* events = PointerEvents::Get(copy);
        if (_tooltipTriggerType == TooltipBase::TriggerType::Hover) {
            events->Hovered.Add(this, [this](Node* node, bool hovered) {
                if (hovered)
                    ShowStatusEffectDescription(node->Get<StatusEffectIcon>(), std::numeric_limits<float>::max());
                else if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>())
                    tooltip->Hide();
            });
        } else {
            events->Clicked.Add(this, &StatusEffectsControl::OnClickIcon);
        }
    }
    icon->SetIndex(-1);
    icon->ClearGroups();
    icon->GetNode()->SetActive(true);
    // The icon may have gone to the pool while enlarged as the selected one.
    icon->GetNode()->SetLocalScale(Vector3(1));
    return icon;
}

void StatusEffectsControl::ReturnIcon(StatusEffectIcon* icon) {
    // Pooled before it is deactivated: OnDisable can raise FadeEffectFinished, and OnFadeFinished
    // must then find the icon here, or it would be added twice.
    _statusEffectPool.push_back(icon);
    icon->GetNode()->SetActive(false);
}

void StatusEffectsControl::ClearIcons() {
    // The list is emptied before the icons are returned, so a handler set off by their
    // deactivation already sees an empty row.
    for (StatusEffectIcon* icon : std::exchange(_statusEffectIcons, {})) ReturnIcon(icon);
}

void StatusEffectsControl::OnFadeFinished(StatusEffectIcon* icon) {
    // No slot means the icon was removed and has finished leaving; any other has just arrived and
    // may introduce itself, unless another description is open.
    if (icon->Index() < 0) {
        if (std::ranges::find(_statusEffectPool, icon) == _statusEffectPool.end()) ReturnIcon(icon);
        return;
    }
    if (_alwaysShowDescription && !_selectedIcon) ShowStatusEffectDescription(icon, DescriptionSeconds);
}

void StatusEffectsControl::OnClickIcon(Node* node) {
    auto* icon = node->Get<StatusEffectIcon>();
    if (!icon) return;
    // A group lists its members, even a lone one, whose icon is the group's; a single effect describes itself.
    if (!icon->Groups().empty()) {
        if (auto* popup = PopupGroup::Take<StatusEffectGroupPopup>()) {
            popup->Set(icon->Groups());
            popup->Show();
        }
        return;
    }
    ShowStatusEffectDescription(icon, DescriptionSeconds);
}

void StatusEffectsControl::ShowStatusEffectDescription(StatusEffectIcon* icon, float duration) {
    if (!icon || !icon->Data() || duration <= 0 || (_parent && !_parent->IsVisible())) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    const Logic::StatusEffect& effect = *icon->Data();
    // Looked up among the player's own effects by Id; one not found there gets its title in the
    // pet colour instead of the usual emphasis.
    const bool mine = StatusEffectSystem::Instance()->GetStatusEffects().GetStatusEffect(effect.Id) != nullptr;
    const std::string title = mine ? L10N::T::Format("<em>{0}</em>", effect.Name)
                                   : L10N::T::Format("[{1}]{0}[-]", effect.Name, Hex(PresetColor::UIPet));
    std::string text = effect.Description();
    if (const std::string details = Logic::StatusEffect::EffectsText(effect.EffectDetails); !details.empty())
        text += "\n\n<em>" + details + "</em>";
    text = std::string(Strings::Trim(text));
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Sign = -1;
    const double until = effect.Until;
    SyncString subtitle = until > 0 ? SyncString::RemainTime(until) : SyncString();
    tooltip->Set(title, subtitle, text, DescriptionWidth, 0);
    tooltip->AutoPosition = false;
    // The tooltip closes no later than the effect ends: with 2 seconds left, the usual 6 become 2.
    if (until > 0) duration = std::min(duration, effect.GetRemainTime());
    tooltip->Show(icon, DescriptionOffset, duration);
    // Its top-right corner goes just below and right of the icon's foot, so that it opens towards the screen's middle
    // from a row at the top-left, and its arrow points up at the icon.
    tooltip->SetPosition(*icon, {0.5f, 0}, {1, 1}, DescriptionOffset);
    tooltip->AddOnFinished({this, &StatusEffectsControl::EndSelection});
    TweenScale::Begin(icon->GetNode(), ZoomSeconds, Vector3(_zoomScale));
    // Another icon that was enlarged shrinks back. For the same icon this is skipped, as it would
    // undo the zoom just begun. The new selection is stored afterwards because EndSelection clears
    // the field.
    if (_selectedIcon.Get() != icon) EndSelection();
    _selectedIcon = icon;
}

void StatusEffectsControl::EndSelection() {
    // The selection may be empty here, as when the tooltip finishes after it was already cleared;
    // then there is nothing to shrink.
    if (StatusEffectIcon* selected = _selectedIcon.Get())
        TweenScale::Begin(selected->GetNode(), ZoomSeconds, Vector3(1));
    _selectedIcon = nullptr;
}

} // namespace Tarvish
