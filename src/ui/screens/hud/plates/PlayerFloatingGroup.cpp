#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "logic/clan/ClanSystem.h"
#include "logic/party/PartySystem.h"
#include "logic/social/SocialSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "logic/combat/CombatSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatInspectors.h"
#include "ui/screens/emotions/EmoticonEffect.h"
#include "ui/screens/emotions/EmoticonEffectControl.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/PresetColor.h"

#include <algorithm>
#include <array>

namespace Tarvish {

DEFINE_COMPONENT(PlayerFloatingGroup, _floatingUIBase, _clanTextColor);

namespace {

/// Between the plates that stand one above the other, and between a plate and the screen's top.
constexpr float PlateGap = 2;
constexpr float ScreenMargin = 4;
constexpr float UnderRingAlpha = 0.15f;
/// World units by which a player must stand nearer the camera than a thing to be in front of it: not the player
/// whose own gauge hangs over their head.
constexpr float NearerBy = 20;

} // namespace

Color PlayerFloatingGroup::GetPlayerColor(const PlayerBehavior& player, Color defaultColor) {
    if (!player.IsLocalPlayer() && PartySystem::Instance()->IsInParty(player.EntityId)) return PresetColor::PlayerParty;
    if (CombatSystem::IsHostilePlayer(&player)) return PresetColor::PlayerHostile;
    if (ClanSystem::IsMyClan(player)) return PresetColor::PlayerClan;
    if (ClanSystem::IsMyClanOrAlliance(player)) return PresetColor::PlayerAlliance;
    if (SocialSystem::Instance()->IsFriend(player.EntityId)) return PresetColor::UIFriendlyPink;
    return defaultColor;
}

std::string PlayerFloatingGroup::GetFloatingStatusIcon() {
    for (const Logic::StatusEffect& effect : StatusEffectSystem::Instance()->GetStatusEffects().List())
        if (!effect.FloatingIcon().empty()) return effect.FloatingIcon();
    return {};
}

void PlayerFloatingGroup::OnStart() {
    UIBase::OnStart();
    _floatingUIBase->SetActive(false);
    auto& players = *PlayerManager::Instance();
    players.PlayerAppeared.Add(this, &PlayerFloatingGroup::MakeControl);
    players.PlayerDisappeared.Add(this, &PlayerFloatingGroup::RemoveControl);
    players.PlayerClanChanged.Add(this, [this](PlayerBehavior* player) {
        if (PlayerFloatingControl* control = GetControl(player, false)) {
            control->SetClan(*player);
            RefreshLabelColor(control);
        }
    });
    players.PlayerTitleChanged.Add(this, [this](PlayerBehavior* player) {
        if (PlayerFloatingControl* control = GetControl(player, false)) control->SetTitle(player->Title._Title);
    });
    StatusEffectSystem::Instance()->StatusEffectsUpdated.Add(this, [this](Logic::StatusEffects* effects) {
        if (!effects || effects->EntityId != GameManager::PlayerId) return;
        const auto mine = std::ranges::find_if(_controls, [](const Ref<PlayerFloatingControl>& control) {
            return control && control->Target && control->Target->IsLocalPlayer();
        });
        if (mine != _controls.end()) (*mine)->SetFloatingIcon(GetFloatingStatusIcon());
    });
    const auto refreshAll = [this] {
        for (const Ref<PlayerFloatingControl>& control : _controls)
            if (control) RefreshLabelColor(control.Get());
    };
    PartySystem::Instance()->MembersUpdated.Add(this, refreshAll);
    SocialSystem::Instance()->SocialUpdated.Add(this, refreshAll);
    ClanSystem::Instance()->ClanChanged.Add(this, refreshAll);
    ClanSystem::Instance()->AlliesUpdated.Add(this, refreshAll);
    MakeControl(PlayerBehavior::LocalPlayer());
    for (PlayerBehavior* player : players.GetPlayers()) MakeControl(player);
}

PlayerFloatingControl* PlayerFloatingGroup::GetControl(PlayerBehavior* player, bool make) {
    if (!player) return nullptr;
    const auto found = std::ranges::find_if(_controls, [player](const Ref<PlayerFloatingControl>& control) {
        return control && control->Target.Get() == player;
    });
    if (found != _controls.end()) return found->Get();
    if (!make) return nullptr;
    Node* plate = _floatingUIBase->Clone(GetNode());
    auto* control = plate->Get<PlayerFloatingControl>();
    control->Target = player;
    plate->SetActive(false);
    _controls.emplace_back(control);
    return control;
}

void PlayerFloatingGroup::MakeControl(PlayerBehavior* player) {
    PlayerFloatingControl* control = GetControl(player, true);
    if (!control) return;
    control->SetName(player->PlayerName);
    control->SetTitle(player->Title._Title);
    control->SetClan(*player);
    control->SetFloatingIcon(player->IsLocalPlayer() ? GetFloatingStatusIcon() : std::string());
    RefreshLabelColor(control);
}

void PlayerFloatingGroup::RemoveControl(PlayerBehavior* player) {
    PlayerFloatingControl* control = GetControl(player, false);
    if (!control) return;
    std::erase(_controls, Ref(control));
    control->GetNode()->Destroy();
}

void PlayerFloatingGroup::RefreshLabelColor(PlayerFloatingControl* control) {
    if (!control || !control->Target) return;
    const PlayerBehavior& player = *control->Target;
    control->SetNameColor(player.IsLocalPlayer() ? Colors::White : GetPlayerColor(player, Colors::White));
    control->SetClanColor(_clanTextColor);
}

void PlayerFloatingGroup::OnLateUpdate() {
    for (std::size_t i = _controls.size(); i-- > 0;) {
        PlayerFloatingControl* control = _controls[i].Get();
        if (!control || !control->Target) {
            if (control) control->GetNode()->Destroy();
            _controls.erase(_controls.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        control->Process(_hideLocalPlayer);
    }
    KeepPlatesApart();
}

void PlayerFloatingGroup::KeepPlatesApart() {
    // Players who stand together would have their names drawn over each other: each plate that would cover one placed
    // before it rises above that one. A plate over the screen's top comes down inside it first. A name that would
    // then stand under the minimap, a button or the chat window, or over the bars of the player's card, is hidden
    // until its player walks clear: half a name reads as another.
    const float top = static_cast<float>(UIManager::SafeHeight()) / 2 - ScreenMargin;
    const std::optional<Rect> ring = RingOnScreen();
    const std::vector<Box2> hud = ScreenAreaManager::Instance()->Covered();
    // An emoticon bubbles up where its player's name stands: the name rises above it, to be read with it.
    const std::vector<Rect> emoticons = EmoticonsOnScreen();
    const CombatGroup* combat = UIManager::FindScript<CombatGroup>();
    const CombatInspectors* inspectors = combat ? &combat->Inspectors() : nullptr;
    _placed.clear();
    _placedDepths.clear();
    // The plates nearest the camera, lowest on the screen, are placed first and keep their places: one that rises
    // goes up above the heads behind, so that names stand in the order of their players.
    std::vector<std::pair<PlayerFloatingControl*, Rect>> shown;
    for (const Ref<PlayerFloatingControl>& each : _controls)
        if (PlayerFloatingControl* control = each.Get(); control && control->GetNode()->IsActiveSelf())
            shown.emplace_back(control, control->Words());
    std::ranges::stable_sort(shown, {}, [](const auto& plate) { return plate.second.Y; });
    for (auto [control, words] : shown) {
        float raised = std::min(0.0f, top - words.YMax());
        words.Y += raised;
        for (bool moved = true; moved;) {
            moved = false;
            for (const std::vector<Rect>* list : std::array<const std::vector<Rect>*, 2>{&emoticons, &_placed})
                for (const Rect& taken : *list) {
                    if (!words.Overlaps(taken)) continue;
                    const float by = taken.YMax() - words.Y + PlateGap;
                    // Above a bubble at the screen's top the name would leave the screen: it stays half over it.
                    if (list == &emoticons && words.YMax() + by > top) continue;
                    words.Y += by;
                    raised += by;
                    moved = true;
                }
        }
        if (raised != 0) control->Raise(raised);
        const Box2 box{words.Min(), words.Max()};
        // In a fight the gauge over each fighter's head writes the name, with the level: the plate would write it a
        // second time, a few pixels off.
        if (inspectors && control->Target && inspectors->Names(control->Target->EntityId)) {
            control->Fade(0);
            continue;
        }
        if (std::ranges::any_of(hud, [&](const Box2& covered) { return covered.Overlaps(box); })) {
            control->Fade(0);
            continue;
        }
        // An open ring is what the player looks at: a name under its entries all but fades.
        control->Fade(ring && words.Overlaps(*ring) ? UnderRingAlpha : 1);
        _placed.push_back(words);
        _placedDepths.push_back(
            MainCamera::HasInstance() ? MainCamera::WorldToScreenPos(control->Target->FloatingUIPosition()).z : 0);
    }
}

bool PlayerFloatingGroup::NearerNameOver(const Rect& area, float depth) const {
    for (std::size_t i = 0; i < _placed.size(); ++i)
        if (_placedDepths[i] < depth - NearerBy && _placed[i].Overlaps(area)) return true;
    return false;
}

std::vector<Rect> PlayerFloatingGroup::EmoticonsOnScreen() const {
    std::vector<Rect> shown;
    const auto* control = UIManager::FindMade<UI::InGame::EmoticonEffectControl>();
    if (!control) return shown;
    for (const UI::InGame::EmoticonEffect* bubble : control->Shown()) {
        if (!bubble->GetNode()->IsActive()) continue;
        const Bounds drawn = TesselTools::CalculateRelativeWidgetBounds(GetNode(), bubble->GetNode());
        shown.push_back(Rect::FromCorners(Vector2(drawn.Min), Vector2(drawn.Max)));
    }
    return shown;
}

std::optional<Rect> PlayerFloatingGroup::RingOnScreen() const {
    if (!InteractionMenuListWidgetBase::IsShow) return std::nullopt;
    const auto* screen = UIManager::FindMade<InteractionGroup>();
    const InteractionMenuListWidgetBase* ring = screen ? screen->InteractionMenu() : nullptr;
    if (!ring || !ring->GetNode()->IsActive()) return std::nullopt;
    const Bounds drawn = TesselTools::CalculateRelativeWidgetBounds(GetNode(), ring->GetNode());
    return Rect::FromCorners(Vector2(drawn.Min), Vector2(drawn.Max));
}

} // namespace Tarvish
