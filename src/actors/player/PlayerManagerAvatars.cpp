// How a player's character is made, and dressed from a display record.
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "actors/player/PlayerManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/PlatformResources.h"
#include "core/colors/ColorExtensions.h"
#include "core/enums/Enums.h"
#include "core/formatting/Format.h"
#include "core/maths/Maths.h"
#include "core/shared/Player.h"
#include "core/text/Strings.h"
#include "data/player/Accessories.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/model/Model.h"
#include "net/Connections.h"
#include "offline/saves/PlayerContext.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

// The bone name under which SetDisplay hangs whatever model the accessory table gives.
constexpr auto AccessoryBone = "Attachment_Flag";
/// Ends the name of a clip's finer version, which is played under the plain name.
constexpr std::string_view HighQualitySuffix = "@hq";
// Upper bound of the random number that MakePlayers turns into text and uses as both the id and
// the name of a made-up player.
constexpr float MostMadeUpId = 100000;

// A colour missing from the record becomes a default-constructed ItemColor instead of being
// skipped, so SetCostumeColors sets each of its slots on every call and leaves no branch to its
// callers.
template <class Hex>
ItemColor ToItemColor(const std::optional<Hex>& hex) {
    return hex ? ItemColor(*hex) : ItemColor();
}

} // namespace

PlayerBehavior* PlayerManager::MakePlayerObject(bool isMale, std::optional<Vector3> worldPosition, std::string entityId,
                                                std::string_view motionName, bool loadClips) {
    // PlatformResources must already have its instance, and both references must be set and carry
    // a PlayerBehavior: nothing here checks for null before the pointers are used.
    const PlatformResources& resources = *PlatformResources::Instance();
    auto* player = (isMale ? resources.MaleReference : resources.FemaleReference).Instantiate()->Get<PlayerBehavior>();
    // Callers give server world coordinates, while the scene works in client coordinates, hence
    // the conversion. Without a position the character stands at the client origin, not at the
    // converted world origin.
    player->SetCurrentPosition(worldPosition ? Terrain::Util::WorldPositionToClientPosition(*worldPosition)
                                             : Vector3());
    player->EntityId = std::move(entityId);
    // The clips have to be on the model before a motion is started by name. When loadClips is
    // false no motion is started either, and motionName is ignored.
    if (loadClips) {
        LoadPlayerClips(isMale, *player->GetNode());
        player->PlayMotionForcely(motionName.empty() ? PlayerBehavior::DefaultMotion : motionName, 1, true);
    }
    return player;
}

PlayerBehavior* PlayerManager::MakePreview(bool isMale, const Messages::PlayerDisplay* display, float yaw,
                                           bool loadClips) {
    PlayerBehavior* player = MakePlayerObject(isMale, {}, {}, PlayerBehavior::DefaultMotion, loadClips);
    player->IsPreview = true;
    if (player->LookAtController) player->LookAtController->SetEnabled(false);
    // Whenever its motion conditions change, a preview goes back to one of two states, chosen by
    // IsAlive alone. The handler is added before the display is applied, so it is already in place
    // if dressing changes those conditions.
    player->MotionConditionChanged.Add(
        player, [player] { player->PlayStateForcely(player->IsAlive() ? "Stand" : "Die", 1, true); });
    // The default arguments apply here: boarding is left alone, and the preview is shown unless
    // the record itself says Invisible.
    if (display) SetDisplay(*player, *display);
    player->TurnToYaw(yaw, true);
    return player;
}

void PlayerManager::SetDisplay(PlayerBehavior& player, const Messages::PlayerDisplay& display, bool hideOtherPlayer,
                               bool fromAppear, bool handleBoarding) {
    player.Display = display;
    player.ChangeCostume(CostumeType::Body, display.Body);
    // An optional part that the record lacks still leads to a call, with an empty name, so each
    // slot is set again on every SetDisplay and none is passed over because a field is absent.
    player.ChangeCostume(CostumeType::Head, display.Head.value_or(""));
    player.ChangeCostume(CostumeType::Beard, display.Beard.value_or(""));
    player.ChangeCostume(CostumeType::Hair, display.Hair);
    player.ChangeEquipment(display.Equip.value_or(""));
    // The record holds a key into the accessory table, not a model. A key the table does not know
    // gives null, which is passed on as an empty model name.
    const Yaml::Accessory* accessory = Yaml::Accessories::Get(display.Accessory.value_or(""));
    player.ChangeAccessory(AccessoryBone, accessory ? accessory->Model : "");

    SetCostumeColors(player, display);
    player.ChangeBodySize(display.BodySize);
    player.VoiceSoundSwitch = GetVoiceSoundSwitch(player.IsMale(), display.VoiceType);
    player.ChangePortraitType(display.Portrait, display.PortraitBg,
                              Strings::ToColor(display.PortraitBgColor.value_or("")));

    // Without handleBoarding the player's boarding state stays as it was, even if the record's
    // BoardingOn differs from it.
    if (handleBoarding) player.SetBoardingOn(display.BoardingOn, display.VehicleEntityId, fromAppear);
    // The local player is shown whatever the flags say. Another player is hidden by either one:
    // with hideOtherPlayer true, a record whose Invisible is false still ends up hidden.
    player.SetVisible(player.IsLocalPlayer() || !(hideOtherPlayer || display.Invisible));
    player.SetWeaponData(display.WeaponInfo);
}

// Skin, eyes and lips are slots with a colour only; SetDisplay chooses no model for them. This can
// also be called alone to recolour a player without changing what is worn.
void PlayerManager::SetCostumeColors(PlayerBehavior& player, const Messages::PlayerDisplay& display) {
    player.ChangeCostumeColor(CostumeType::Body, ToItemColor(display.BodyColor));
    player.ChangeCostumeColor(CostumeType::Head, ToItemColor(display.HeadColor));
    player.ChangeCostumeColor(CostumeType::Skin, ToItemColor(display.SkinColor));
    player.ChangeCostumeColor(CostumeType::Hair, ToItemColor(display.HairColor));
    player.ChangeCostumeColor(CostumeType::Eye, ToItemColor(display.EyeColor));
    player.ChangeCostumeColor(CostumeType::Lip, ToItemColor(display.LipColor));
    player.ChangeEquipmentColor(ToItemColor(display.EquipColor));
}

// The type is raised to at least 1 and padded to two digits: a male with type 0 gets "Male01", a
// female with type 12 gets "Female12". There is no upper limit.
SoundSwitch PlayerManager::GetVoiceSoundSwitch(bool isMale, int voiceType) {
    return {SoundSwitch::PlayerVoice, Strings::Format("{0}{1:00}", isMale ? "Male" : "Female", std::max(voiceType, 1))};
}

// Clips

void PlayerManager::LoadPlayerClips(bool isMale, const Node& model) {
    auto* animation = model.GetInChildren<AnimationPlayer>();
    // A model without an AnimationPlayer is left as it is, before the clip resource is even asked
    // for.
    if (!animation) return;
    // Names and pointers can be moved out because the list is made afresh for this call; the
    // resource keeps its own shared pointers to the clips.
    for (auto& [name, clip] : GetPlayerClips(isMale)) animation->AddClip(std::move(clip), std::move(name));
}

PlayerManager::NamedClips PlayerManager::GetPlayerClips(bool isMale) {
    // Holding the shared pointer here keeps the model alive while the span over its clips is read.
    // A missing or empty resource is logged and gives an empty list, so a character is still made,
    // only without these clips.
    const std::shared_ptr<Model> resource = AssetBundleManager::Instance()->GetPlayerClip(isMale);
    if (resource && !resource->Clips.empty()) return GetPlayerClips(resource->Clips);
    Log::Error("Cannot load player AnimationClipResource");
    return {};
}

PlayerManager::NamedClips PlayerManager::GetPlayerClips(std::span<const std::shared_ptr<AnimationClip>> clips) {
    NamedClips named;
    for (const auto& clip : clips) {
        if (!clip) continue;
        // Only the comparison ignores case; the name keeps its own. "Run@HQ" has six characters
        // and loses three, giving "Run". If a plain "Run" is there as well, both entries stay in
        // the list under that name, in the order of the source.
        const bool isFiner = Strings::ToLower(clip->Name).ends_with(HighQualitySuffix);
        named.emplace_back(clip->Name.substr(0, clip->Name.size() - (isFiner ? HighQualitySuffix.size() : 0)), clip);
    }
    return named;
}

// Made-up players

void PlayerManager::MakePlayers(int count, float radius) {
    // The local player must exist. The centre is taken back to world coordinates because the
    // records made below carry world positions.
    const Vector3 center =
        Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    for (int index = 0; index < count; ++index) {
        const Vector3 position = center + Maths::To3DMoveDir(Random::InsideUnitCircle()) * radius;
        const std::string id = Strings::Format("{0}", Random::Range(0.0f, MostMadeUpId));
        // The record goes through the connection's handler, as one from the server would, so the
        // manager's usual path builds the character. Even indexes are male: a count of 3 gives
        // male, female, male, and a count of 0 or less gives none.
        Connections::Frontend().Handle(CreateAppearPlayer(id, index % 2 == 0, id, position));
    }
}

Messages::AppearPlayer PlayerManager::CreateAppearPlayer(const std::string& entityId, bool isMale,
                                                         std::string playerName, Vector3 worldPosition) {
    using Shared::Player::Job;
    // Taking only the values above Invalid keeps that one out of the draw.
    const auto jobs = Enums<Job>::Greater(Job::Invalid);
    const Job job = jobs[Random::Range(0, static_cast<int>(jobs.size()))];
    Messages::PlayerDisplay display{.EntityId = entityId};
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(isMale, job, display);
    // This comes after the random fill so that the job's default clothing replaces whatever body
    // the fill chose, and Body and DefaultBody agree.
    display.Body = display.DefaultBody = PlayerCostumeTable::Instance()->GetPlayerDefaultBodyModelAssetBundlePath(
        isMale, static_cast<int>(job), PlayerCostumeTable::ClothState::Normal);

    // The same id is repeated in the nested records. The path has a single point and drops the
    // height: a world position of (3, 5, 7) travels as {3, 7}.
    return {.EntityId = entityId,
            .EntityType = isMale ? Offline::PlayerContext::MaleEntityType : Offline::PlayerContext::FemaleEntityType,
            .IsAlive = true,
            .Name = std::move(playerName),
            .Title = {.EntityId = entityId, ._Title = "Generated"},
            .Member = {.EntityId = entityId, .RoleId = -1},
            .Display = std::move(display),
            .Move = {entityId, {{.Path = {{.Position = {worldPosition.x, worldPosition.z}}}}}},
            .Survival = {.EntityId = entityId, .Life = Gauge::Constant(100, 0, 100)}};
}

} // namespace Tarvish
