/*
 * Carries out the contact with a reacting prop, from the chosen menu entry to gauge, motion and
 * rewards. One handler serves the whole range of codes and reads what to do from the last Touched
 * reply. The path then runs through an optional offer and an optional choice of items to a single
 * request; CPR leaves it early and sends its own. The replies drive the rest: a Timer starts the
 * gauge, rewards open a popup, and a failure takes back the structure's motion.
 */
#include "logic/interaction/ReactingPropInteractions.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/TagFilter.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CPRGroup.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/interaction/props/ReactingPropPopup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Tarvish::Logic::Interactions {

namespace {

using Interaction = InteractionData::Interaction;

// Both ends belong to the range: 10201 to 10244 is 44 codes, and 43 get the handler once the
// unused one is left out.
constexpr int FirstCode = 10201;
constexpr int LastCode = 10244;
/// No reacting prop has this code.
constexpr int UnusedCode = 10207;
constexpr const char* Subject = "reacting_prop";
constexpr const char* DefaultMotion = "Barehand_Gather_Low";
constexpr float SelectorSeconds = 3600;
constexpr float MourningSeconds = 3;

// Built on the first call and shared afterwards. A code added to the range needs an entry here, or
// GetGaugeIcon falls back to its general icon.
const std::unordered_map<int, std::string>& GaugeIcons() {
    static const std::unordered_map<int, std::string> icons{
        {10201, "warp_plasticbag_energybar"},
        {10202, "act_drinkwater"},
        {10203, "act_heal"},
        {10204, "act_Resurrect"},
        {10205, "act_GetProfile"},
        {10206, "act_heal"},
        {10208, "icon_papers"},
        {10209, "icon_wallet"},
        {10210, "warp_book"},
        {10211, "act_drinkwater"},
        {10212, "cook_skewer"},
        {10213, "clothes_beginner_leaf"},
        {10214, "repair_clothes_03"},
        {10215, "act_drinkwater"},
        {10216, "skill_meleecrafting_axe_1"},
        {10217, "icon_tool_onehanded_hammer_assembled"},
        {10218, "material_rope"},
        {10219, "guide_hand_touched"},
        {10220, "explore_compass"},
        {10221, "guide_hand_touched"},
        {10222, "faction_icon_walkie"},
        {10223, "faction_icon_walkie"},
        {10224, "act_buff_artifact"},
        {10225, "event_unstable_material"},
        {10226, "skill_discover_1"},
        {10227, "icon_nat_lava"},
        {10228, "repair_weapon_01"},
        {10229, "repair_weapon_01"},
        {10230, "repair_weapon_01"},
        {10231, "icon_papers"},
        {10232, "box_01_army"},
        {10233, "act_Repair"},
        {10234, "repair_weapon_01"},
        {10235, "act_talkie"},
        {10236, "act_talkie"},
        {10237, "act_Repair"},
        {10238, "act_take"},
        {10239, "act_inspection"},
        {10240, "act_inspection"},
        {10241, "act_inspection"},
        {10242, "act_Fire"},
        {10243, "act_attach_bomb"},
        {10244, "act_inspection"},
    };
    return icons;
}

/// The integer tile that requests name.
Point2 TileOf(InteractionObject target) {
    const Vector2 tile = target.Tile();
    // Floor, not a bare cast, which rounds toward zero: at x = -0.5 the tile is -1, while the cast
    // alone would give 0.
    return {static_cast<int>(std::floor(tile.x)), static_cast<int>(std::floor(tile.y))};
}

/// Runs for the local player for the server's duration, with its gauge over the player.
std::shared_ptr<Timer::Timer> PlayTimer(float duration, const ItemIcon& icon) {
    auto timer = std::make_shared<Timer::Timer>(GameManager::PlayerId, Subject, duration, 0.0f);
    if (auto* gauge = Timer::Timer::Play<IconProgressGauge>(timer)) gauge->AddIcon(icon);
    return timer;
}

/// An item that carries one of the tags, whatever its level, itself or in what it holds, and is not broken.
bool Carries(const ItemData& item, const OrTagFilter& tags) {
    return !item.IsDestroyed() && (item.HasTag(&tags, true) || item.HasTagInContents(&tags, true));
}

void ShowRewards(const Messages::ReactingPropRewarded& rewarded);

} // namespace

std::array<std::string, 4> ReactingPropInteractions::MourningWords() {
    // In the language of the moment: the player may have changed it since the first body was found.
    return {L10N::T::_("좋은 곳으로 가시길."), L10N::T::_("안타까운 죽음이군."), L10N::T::_("이 사람도 가족이 있겠지."),
            L10N::T::_("슬퍼하는 사람이 있기를.")};
}

namespace {

void ShowRewards(const Messages::ReactingPropRewarded& rewarded) {
    if (rewarded.Items.empty()) return;
    if (auto* popup = ReceiveRewardsPopup::Queue()) popup->ShowReactingPropRewardItems(rewarded.Items);
}

} // namespace

void ReactingPropInteractions::AddInteractionHandler() {
    InteractionSystem& system = *InteractionSystem::Instance();
    for (int code = FirstCode; code <= LastCode; ++code) {
        if (code == UnusedCode) continue;
        system.AddInteractionHandler(static_cast<Interaction>(code), {Forever(), &OnInteractionReactingProp});
    }
    // The thanks may also come after the contact's timer, on their own; once for each session's system.
    static Ref<InteractionSystem> heardFor;
    // Without this, a second call for the same system could add a second listener and show one
    // reward twice. A new system differs from the remembered one and gets its own.
    if (heardFor.Get() == &system) return;
    heardFor = &system;
    Connections::Frontend().On<Messages::ReactingPropRewarded>(&system, &ShowRewards);
}

std::string ReactingPropInteractions::GetGaugeIcon(Interaction interaction) {
    const auto found = GaugeIcons().find(static_cast<int>(interaction));
    return found == GaugeIcons().end() ? "act_heal" : found->second;
}

// Does not know under which code it was called: the prop from the last touch names the
// interaction. Does nothing without a target or when that touch brought no reacting prop.
void ReactingPropInteractions::OnInteractionReactingProp(InteractionObject* target) {
    const auto& prop = InteractionSystem::Instance()->LastTouched.ReactingProp;
    if (!prop || !target) return;
    if (prop->Interaction == Interaction::RescueWithCpr) return RescueWithCPR(*target);
    // One of the motions by chance. An empty list gives an empty name, which later lets the
    // structure's own motion or the default take over.
    const std::string motion =
        prop->Motions.empty() ? std::string() : prop->Motions[Random::Range(0, static_cast<int>(prop->Motions.size()))];
    // Tags and count are taken as copies: `prop` refers into LastTouched, which a later touch may
    // overwrite while a popup is open.
    const std::vector<std::string> tags =
        prop->RequiredItems ? prop->RequiredItems->RequiredTags : std::vector<std::string>();
    const int count = prop->RequiredItems ? prop->RequiredItems->Count : 0;
    // Items or money alone make a price, but only GetStatusEffect shows the offer first. If its
    // popup cannot be had, the code falls through to the same call that the offer's callback
    // makes.
    const bool priced = prop->RequiredItems || prop->RequiredMoney;
    if (priced && prop->Interaction == Interaction::GetStatusEffect) {
        if (auto* offer = PopupGroup::Take<ReactingPropPopup>()) {
            // The target is held by value, for the caller's pointer may be gone when the callback
            // runs; `mutable` lets the copy bind to the non-const reference.
            offer->Show(ReactingPropPopup::GetRequiredItemTags(prop->RequiredItems), prop->RequiredMoney,
                        prop->GivingItems, prop->RewardStatusEffect, prop->Cooltime,
                        {InteractionSystem::Instance().Get(),
                         [tags, count, held = *target, interaction = prop->Interaction, motion]() mutable {
                             ContactReactingPropWithItemUI(tags, count, held, interaction, motion);
                         }});
            return;
        }
    }
    ContactReactingPropWithItemUI(tags, count, *target, prop->Interaction, motion);
}

// Without required tags the contact starts at once with no items, and requiredCount plays no part.
// Otherwise the player picks items, and nothing is sent until they confirm.
void ReactingPropInteractions::ContactReactingPropWithItemUI(const std::vector<std::string>& requiredTags,
                                                             int requiredCount, InteractionObject& target,
                                                             Interaction interaction, const std::string& motionName) {
    const ItemIcon gaugeIcon{.Main = GetGaugeIcon(interaction)};
    if (requiredTags.empty()) return ContactReactingProp(target, interaction, gaugeIcon, motionName, {});
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector) return;
    const std::string name = L10N::T::GetName(interaction);
    // Shared, because the filter runs after this function has returned and has to keep the tags
    // alive.
    const auto tags = std::make_shared<OrTagFilter>(requiredTags, 0);
    const InteractionObject held = target;
    // The title counts the choice: with a requiredCount of 3 it opens as 0/3 and turns to 2/3
    // after two items.
    selector->MyInventory()
        .Filter([tags](const ItemData& item) { return Carries(item, *tags); })
        .SelectableCount(requiredCount)
        .Title(L10N::T::Format("{0}  0/{1}", name, requiredCount))
        .OnChanged(PopupItemSelector::OnList{
            Forever(),
            [name, requiredCount](const PopupItemSelector::Chosen* chosen) {
                // The selector is looked up on each change, so the callback keeps no pointer to a
                // popup that may have closed. A null choice counts as 0.
                PopupGroup* popups = UIManager::Popup();
                if (auto* shown = popups ? popups->FindTooltip<PopupItemSelector>() : nullptr)
                    shown->Title(L10N::T::Format("{0}  {1}/{2}", name, chosen ? chosen->size() : 0, requiredCount));
            }})
        .OnConfirmed(PopupItemSelector::OnList{
            Forever(),
            [held, interaction, motionName, gaugeIcon](const PopupItemSelector::Chosen* chosen) {
                if (!chosen) return;
                std::vector<std::string> ids;
                for (const ItemData* item : *chosen) ids.push_back(item->Id);
                // The gauge shows the first chosen item; only an empty choice keeps the
                // interaction's icon.
                const ItemIcon icon = chosen->empty() ? gaugeIcon : chosen->front()->Icon;
                const auto contact = [held, interaction, icon, motionName](const std::vector<std::string>& picked) {
                    InteractionObject target = held;
                    ContactReactingProp(target, interaction, icon, motionName, picked);
                };
                MessageBox* box = UIManager::GetMessageBox();
                // The box has the last word on the items: the ids it hands back are sent, not the
                // ones collected above. Those go out only when there is no box.
                if (!box) return contact(ids);
                box->ShowLockConfirm(
                    std::span<const ItemData* const>(*chosen),
                    {Forever(), [contact](const std::vector<std::string>& picked) { contact(picked); }});
            }})
        .HelpText(ItemUtil::LocalizedTagRequiredMsg(tags.get(), false))
        .Show(SelectorSeconds);
}

// Sends the contact and lets the replies decide what the player sees. The motion comes from one of
// three places: the name given, else the structure's own, else DefaultMotion. The structure is
// asked only when no name was given.
void ReactingPropInteractions::ContactReactingProp(InteractionObject& target, Interaction interaction,
                                                   const ItemIcon& gaugeIcon, const std::string& motionName,
                                                   const std::vector<std::string>& itemIds) {
    // There are two kinds of empty: no value means the structure set no motion, an empty function
    // means it set one that has nothing to cancel. Hence the double test before the call in Rest.
    std::optional<std::function<void()>> cancelMotion;
    Artifact* artifact = target.GetTargetComponent<Artifact>();
    if (motionName.empty() && artifact)
        cancelMotion = ArtifactInteractions::SetInteractionMotion(*artifact, interaction, false, false);
    const bool structureMotion = cancelMotion.has_value();
    Connections::Frontend()
        .Send(Messages::ContactReactingProp{.EntityId = target.EntityId(), .Tile = TileOf(target), .ItemIds = itemIds})
        .On<Messages::Timer>(Forever(),
                             [gaugeIcon, motionName, structureMotion](const Messages::Timer& reply) {
                                 // The gauge runs in either case; only the player's motion is left
                                 // out when the structure already set one or there is no
                                 // controller.
                                 PlayTimer(reply.Duration, gaugeIcon);
                                 if (structureMotion || !PlayerController::HasInstance()) return;
                                 PlayerController::MotionUpdater().Motion(
                                     motionName.empty() ? DefaultMotion : motionName, {.Time = reply.Duration});
                             })
        .On<Messages::OK>(Forever(),
                          [interaction] {
                              if (interaction == Interaction::ConfirmIdentity) OnSuccessConfirmIdentity();
                          })
        .On<Messages::ReactingPropRewarded>(Forever(), &ShowRewards)
        .Rest(Forever(), [cancelMotion](const Network::Packet& packet) {
            // The motion was set before the server had agreed, so a failure has to undo it. A
            // success leaves it alone.
            if (!Network::Packet::IsSuccess(packet) && cancelMotion && *cancelMotion) (*cancelMotion)();
        });
}

// A contact without items, price or prop motion. The request goes out even when there is no
// controller or character to prepare.
void ReactingPropInteractions::RescueWithCPR(InteractionObject& target) {
    if (PlayerController::HasInstance())
        if (const auto* character = target.GetTargetComponent<CharacterBehavior>())
            PlayerController::Instance()->PrepareCPR(*character);
    UIManager::Open<CPRGroup>();
    Connections::Frontend()
        .Send(Messages::ContactReactingProp{.EntityId = target.EntityId(), .Tile = TileOf(target)})
        .On<Messages::Timer>(Forever(), [](const Messages::Timer& reply) {
            auto timer = PlayTimer(reply.Duration, ItemIcon{.Main = "act_Resurrect"});
            // The screen's own score does not count: the server's timer decides.
            timer->Finished.Add(Forever(), [](Timer::Timer*) {
                // Looked up at the end rather than captured, as the screen may be closed by then.
                if (auto* cpr = UIManager::FindScript<CPRGroup>()) cpr->FinishCPR(true);
            });
        });
}

// Has the local player say a line of mourning. It is handed straight to the SocialSystem as a chat
// entry, and this method itself sends no request. Without a player or a SocialSystem nothing is
// said.
void ReactingPropInteractions::OnSuccessConfirmIdentity() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !SocialSystem::HasInstance()) return;
    auto line = std::make_shared<Social::ChatStruct>();
    line->EntityId = player->EntityId;
    line->Name = player->GetName();
    const auto words = MourningWords();
    line->Body = Messages::RadioText{words[Random::Range(0, static_cast<int>(words.size()))]};
    line->Emotion = PortraitEmotion::Normal;
    line->Duration = MourningSeconds;
    line->Type = Shared::Chat::ChannelType::System;
    line->IsVolatile = true;
    SocialSystem::Instance()->AddChat(std::move(line));
}

} // namespace Tarvish::Logic::Interactions
