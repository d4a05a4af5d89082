/*
 * Dresses a human figure from an outfit kept as two parallel lists of keys and values, and plays
 * its opening motion. An authored outfit is put on while waking; otherwise OnStart, or an earlier
 * call to Dress, draws one. Part names are stored by ChangeCostume, while costume colours come
 * back through the ColorChanged event, so the lists follow what the figure wears. Clips have to be
 * loaded before a motion is chosen, because ClipName looks at what the animation player holds. The
 * portrait at the end reads its skin and hair colours from the same lists.
 */
#include "actors/character/CostumeActorBehavior.h"

#include "actors/model/JiggleBonesController.h"
#include "actors/player/PlayerCostumeTable.h"
#include "actors/player/PlayerManager.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/colors/ColorTableLoader.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Node.h"
#include "prologue/PrologueManager.h"
#include "render/shadows/PlaneShadows.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/toolkit/text/TesselText.h"

#include <cctype>

namespace Tarvish {
namespace {

// Turns _pauseAtFrame into seconds.
constexpr float FramesPerSecond = 30;
constexpr int DisplayNameNumbers = 99;
constexpr float LatestStartDelay = 2;

// The enumerator's name doubles as the outfit key. Keys are compared without regard to case, so
// other spellings such as "skin_color" find the same entry.
std::string PartName(CostumeType type) {
    return std::string(EnumName(type));
}

// Takes bare digits only: a leading "#" makes the length 7 or 9 and fails. The cast matters
// because isxdigit is undefined for negative char values.
bool IsHexColor(std::string_view text) {
    return (text.size() == 6 || text.size() == 8) &&
           std::ranges::all_of(text, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); });
}

// Text that is no colour, the empty string included, reads as white. A missing key is a different
// case, which GetStoredColor answers with Clear.
Color ReadColor(std::string_view text) {
    if (!IsHexColor(text)) return Colors::White;
    return text.size() == 8 ? TesselText::ParseColor32(text) : TesselText::ParseColor24(text);
}

} // namespace

// Shared by all actors of this class, so each one that wakes takes the next number.
std::uint64_t CostumeActorBehavior::_nextNPCEntityId = FirstNPCEntityId;

DEFINE_COMPONENT(CostumeActorBehavior, Keyed("motion", _motionName), _playAnimationOnStart, _pauseAtFrame,
                 _animationStartDelay, _npcDisplayName, _applyStoredColorsOnStart, Keyed("male", _isMale),
                 _randomCostumeColor, _costumeNameKeys, _costumeNameValues, _loadPlayerClips, _job);

void CostumeActorBehavior::OnAwake() {
    AnimalBehavior::OnAwake();
    EntityId = std::to_string(_nextNPCEntityId++);
    SetActivateRootMotion(false);
    Init();
}

void CostumeActorBehavior::Init() {
    using enum CostumeType;
    // Body and head are read from numbered keys such as "Body_color_0", skin and hair from a
    // single key such as "Skin_color". A part without stored colours gets an ItemColor without a
    // value.
    CharacterCostume::Colors restored;
    restored[static_cast<int>(Body)] = StoredColors(Concat(PartName(Body), "_color"));
    restored[static_cast<int>(Head)] = StoredColors(Concat(PartName(Head), "_color"));
    restored[static_cast<int>(Skin)] = StoredColor(PartName(Skin));
    restored[static_cast<int>(Hair)] = StoredColor(PartName(Hair));
    // A figure without a model of its own is dressed on its node.
    Node* model = MeshObject();
    _costume.Init(_isMale, model ? *model : *GetNode(), GetNode()->Get<JiggleBonesController>(),
                  GetNode()->Get<PlaneShadows>(), restored);
    // Subscribed after the costume's own Init and before anything is worn, so that the colours set
    // further down are written back into the outfit.
    _costume.ModelChanged.Add(this, &CostumeActorBehavior::OnCostumeModelChanged);
    _costume.ColorChanged.Add(this, &CostumeActorBehavior::Costume_ColorChanged);
    _equipment.Changed.Add(this, &CostumeActorBehavior::OnCostumeModelChanged);
    // From here on Dress really dresses; before this it returns after noting the job.
    _isInitialized = true;
    // Yields names such as "Male12". The number is drawn without looking at other actors, so two
    // of them may share a name.
    if (_npcDisplayName.empty())
        _npcDisplayName = Concat(_isMale ? "Male" : "Female", Random::Range(0, DisplayNameNumbers));
    if (GameManager::IsPrologueMode) SkipSelectedProcess = true;

    // An authored outfit is worn at once; an actor without one draws its clothes when it starts, unless the story
    // dresses it first.
    if (!IsStored(PartName(Body))) return;
    ReloadCostumes();
    // Keeps OnStart from replacing the authored outfit with a drawn one.
    _isDressed = true;
    ColourFirstTime();
    OnCostumeModelChanged();
}

void CostumeActorBehavior::ColourFirstTime() {
    // The colours that the outfit was authored with outlast those drawn at random for the other parts.
    const std::vector<std::string> keys = _costumeNameKeys, values = _costumeNameValues;
    if (_randomCostumeColor)
        RandomCostumeColors(Stored(PartName(CostumeType::Body)), Stored(PartName(CostumeType::Head)));
    if (!_applyStoredColorsOnStart) return;
    // Puts the authored entries back over the random ones. Keys that only the random draw added
    // are not in the copies and keep their new values.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) Store(keys[i], values[i]);
    UpdateStoredCostumeColors();
}

void CostumeActorBehavior::OnStart() {
    AnimalBehavior::OnStart();
    // The story's clips come with its manager, which may have woken after the actor.
    if (_addedClipNames.empty()) LoadAnimationClips();
    // Skipped when the outfit was authored or when Dress was called between waking and starting.
    if (!_isDressed) Dress(_job);
    PlayStartMotion();
}

// Runs for costume and equipment alike, since both replace meshes that the shadow was built from.
void CostumeActorBehavior::OnCostumeModelChanged() {
    if (auto* shadows = GetNode()->Get<PlaneShadows>()) shadows->RefreshModel();
    // In the prologue everyone sits under the car's lamps, whatever they were dressed in.
    if (GameManager::IsPrologueMode && PrologueManager::HasInstance())
        PrologueManager::Instance()->MakeLitSphereOverride(*GetNode());
}

std::unique_ptr<ChatableBase> CostumeActorBehavior::CreateChatableBase() {
    return std::make_unique<ChatableNPC>(this);
}

// Motions

void CostumeActorBehavior::LoadAnimationClips() {
    AnimalBehavior::LoadAnimationClips();
    if (!Anim()) return;
    if (_loadPlayerClips && AssetBundleManager::HasInstance()) AddClips(PlayerManager::GetPlayerClips(_isMale));
    const auto story = PrologueManager::HasInstance() ? PrologueManager::Instance()->GetPlayerClips(_isMale) : nullptr;
    // Added last, and AddClips skips names that are taken, so a story clip never replaces a player
    // clip of the same name.
    if (story) AddClips(PlayerManager::GetPlayerClips(story->Clips));
}

void CostumeActorBehavior::AddClips(std::span<const std::pair<std::string, std::shared_ptr<AnimationClip>>> clips) {
    AnimationPlayer& anim = *Anim();
    for (const auto& [name, clip] : clips) {
        if (anim.GetClip(name)) continue;
        anim.AddClip(clip, name);
        // Only clips added here are noted, so ClearAnimationClips leaves alone those that were in
        // the player already.
        _addedClipNames.push_back(name);
    }
}

void CostumeActorBehavior::ClearAnimationClips() {
    AnimalBehavior::ClearAnimationClips();
    AnimationPlayer* anim = Anim();
    // The exchange empties the list even without a player, which lets OnStart or a later load
    // begin afresh. A clip that is already gone is passed over.
    for (const std::string& name : std::exchange(_addedClipNames, {})) {
        if (anim && anim->GetClip(name)) anim->RemoveClip(name);
    }
}

// For a male actor "Sit" becomes "M_Sit" if the player has such a clip, and stays "Sit" otherwise.
std::string CostumeActorBehavior::ClipName(std::string_view motion) const {
    const AnimationPlayer* anim = Anim();
    std::string gendered = Concat(_isMale ? "M_" : "F_", motion);
    return anim && anim->GetClip(gendered) ? gendered : std::string(motion);
}

void CostumeActorBehavior::PlayMotion(std::string_view clip) {
    if (!clip.empty()) Play(ClipName(clip), true);
}

void CostumeActorBehavior::PlayStartMotion() {
    if (_motionName.empty() || !_playAnimationOnStart) return;
    // A negative frame means that the motion plays normally; 0 and above hold the figure at that
    // frame.
    if (_pauseAtFrame < 0) {
        // A negative delay asks for a random one of up to two seconds, so actors that share a
        // motion need not move in step. The draw is written back to the field.
        if (_animationStartDelay < 0) _animationStartDelay = Random::Range(0.0f, LatestStartDelay);
        // Meanwhile it stands in its motion's first pose, unless the story has moved it.
        PlayMotion(_motionName);
        const auto restart = [this] {
            if (LastMotionName() == ClipName(_motionName)) Play(ClipName(_motionName), true);
        };
        QUtility::DelayedCall(this, restart, _animationStartDelay);
        return;
    }
    // Frame 45 gives 45 / 30 = 1.5 seconds into the clip.
    Play(ClipName(_motionName), true, static_cast<float>(_pauseAtFrame) / FramesPerSecond, 0);
    if (AnimationPlayer* anim = Anim()) anim->Sample();
}

// May be null, as the lookup is told to allow it.
Node* CostumeActorBehavior::GetTalkBubbleTransform() const {
    return GetBodyPartTransform(Shared::Battle::BodyPart::Head, true);
}

// Dressing

void CostumeActorBehavior::Dress(Shared::Player::Job job) {
    _job = job;
    // Before it has woken it only learns the job, and dresses for it as it starts.
    if (!_isInitialized) return;
    // Set here so that OnStart does not draw a second outfit over this one.
    _isDressed = true;
    Messages::PlayerDisplay drawn;
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(_isMale, job, drawn);
    using enum CostumeType;
    // The body is not drawn at random: it is the default clothing of the job. Everything is stored
    // first, because ReloadCostumes reads the names back from the outfit.
    Store(PartName(Body), PlayerCostumeTable::Instance()->GetPlayerDefaultBodyModelAssetBundlePath(
                              _isMale, static_cast<int>(job), PlayerCostumeTable::ClothState::Normal));
    Store(PartName(Head), drawn.Head.value_or(""));
    Store(PartName(Hair), drawn.Hair);
    // Stored even when empty, so a beard from an earlier outfit does not linger.
    Store(PartName(Beard), _isMale ? drawn.Beard.value_or("") : "");
    ReloadCostumes();
    // Comes after the parts are on, as the random colours depend on the body and head names.
    // Authored colours that are still in the lists win here too.
    ColourFirstTime();
}

// Changes the hair and the colours but keeps clothes, head and beard. Unlike ColourFirstTime it
// puts nothing back, so the drawn colours also replace the authored ones in the outfit.
void CostumeActorBehavior::RandomizeLook() {
    Messages::PlayerDisplay drawn;
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(_isMale, _job, drawn);
    ChangeCostume(CostumeType::Hair, drawn.Hair);
    RandomCostumeColors(Stored(PartName(CostumeType::Body)), Stored(PartName(CostumeType::Head)));
}

void CostumeActorBehavior::ReloadCostumes() {
    using enum CostumeType;
    // A part that was never stored gives an empty name, which ChangeCostume then stores.
    // Afterwards all four keys exist.
    for (const CostumeType type : {Body, Head, Hair, Beard}) ChangeCostume(type, Stored(PartName(type)));
    ChangeEquipment(GetEquipmentName());
    OnCostumeModelChanged();
}

void CostumeActorBehavior::RandomCostumeColors(const std::optional<std::string>& bodyFileName,
                                               const std::string& headFileName) {
    if (!bodyFileName) return;
    using enum CostumeType;
    for (const CostumeType type : {Body, Head, Skin, Hair, Eye, Lip}) {
        // Only body and head have a file to choose colours by; the other parts pass an empty name.
        // CostumeColors() is asked again for each part, after the part before it was changed.
        const std::string_view file = type == Body   ? std::string_view(*bodyFileName)
                                      : type == Head ? std::string_view(headFileName)
                                                     : std::string_view();
        ChangeCostumeColor(type, ColorTableLoader::GetRandomCostumePartColor(type, file, _isMale, CostumeColors()));
    }
}

void CostumeActorBehavior::ChangeCostume(CostumeType type, const std::string& fileName) {
    // Stored before the model changes, so a listener that reads the outfit finds the new name.
    Store(PartName(type), fileName);
    _costume.ChangeCostume(type, fileName);
}

// Does not store the colour itself; that is left to Costume_ColorChanged, which hears of it from
// the costume.
void CostumeActorBehavior::ChangeCostumeColor(CostumeType type, const ItemColor& color) {
    _costume.ChangeCostumeColor(type, color);
}

void CostumeActorBehavior::Costume_ColorChanged(CostumeType type, const ItemColor& color) {
    StoreColor(PartName(type), color);
}

// Accessories are not part of the stored outfit, so ReloadCostumes does not bring them back and
// GetCostumeDictionary does not list them.
void CostumeActorBehavior::ChangeAccessory(const std::string& bone, const std::string& path) {
    _costume.SetAccessoryModel(bone, path);
}

// Equipment

void CostumeActorBehavior::ChangeEquipment(const std::string& path) {
    if (path.empty()) return ResetEquipment();
    Store(EquipmentKey, path);
    // The colour is read from the outfit and set before the model is shown.
    _equipment.SetColor(GetEquipmentColor());
    _equipment.Show(path, GetBoneMergeable());
}

// Takes the equipment off the figure but leaves its name in the outfit, so the next ReloadCostumes
// shows it again.
void CostumeActorBehavior::ResetEquipment() {
    _equipment.Show({}, GetBoneMergeable());
}

// Falls back on the actor's own node, so effects aimed at the tip have a place even with empty
// hands.
Node* CostumeActorBehavior::WeaponTipTransform() const {
    return _equipment.Tip() ? _equipment.Tip() : GetNode();
}

// Returns a reference into the value list, or to a static empty string. Copy it if the outfit may
// change while it is in use.
const std::string& CostumeActorBehavior::GetEquipmentName() const {
    static const std::string none;
    const auto found = std::ranges::find_if(
        _costumeNameKeys, [](const std::string& key) { return Strings::EqualsIgnoreCase(key, EquipmentKey); });
    const auto index = static_cast<std::size_t>(found - _costumeNameKeys.begin());
    return index < _costumeNameValues.size() ? _costumeNameValues[index] : none;
}

ItemColor CostumeActorBehavior::GetEquipmentColor() const {
    return StoredColors(Concat(EquipmentKey, "_color"));
}

// Equipment has no colour event that is listened to here, so the colour is stored directly, unlike
// that of a costume part.
void CostumeActorBehavior::ChangeEquipmentColor(const ItemColor& color) {
    StoreColor(EquipmentKey, color);
    _equipment.SetColor(color);
}

// The outfit

std::string CostumeActorBehavior::Stored(std::string_view key) const {
    // Bounded by the shorter list, as authored lists may differ in length. The first matching key
    // wins. An empty result may mean a missing key or an empty value; IsStored tells them apart.
    for (std::size_t i = 0; i < _costumeNameKeys.size() && i < _costumeNameValues.size(); ++i) {
        if (Strings::EqualsIgnoreCase(_costumeNameKeys[i], key)) return _costumeNameValues[i];
    }
    return {};
}

void CostumeActorBehavior::Store(std::string_view key, std::string value) {
    // Brings the values to the length of the keys, so that a pushed pair shares one index. With 3
    // keys and 2 values, the new value would otherwise land at index 2, beside the third key,
    // instead of at 3.
    _costumeNameValues.resize(_costumeNameKeys.size());
    for (std::size_t i = 0; i < _costumeNameKeys.size(); ++i) {
        if (Strings::EqualsIgnoreCase(_costumeNameKeys[i], key)) {
            _costumeNameValues[i] = std::move(value);
            return;
        }
    }
    _costumeNameKeys.emplace_back(key);
    _costumeNameValues.push_back(std::move(value));
}

// Looks at the keys alone, so a key without a value counts as stored.
bool CostumeActorBehavior::IsStored(std::string_view key) const {
    return std::ranges::any_of(_costumeNameKeys,
                               [key](const std::string& name) { return Strings::EqualsIgnoreCase(name, key); });
}

OrderedMap<std::string, std::string> CostumeActorBehavior::GetCostumeDictionary() const {
    OrderedMap<std::string, std::string> outfit;
    for (std::size_t i = 0; i < _costumeNameKeys.size() && i < _costumeNameValues.size(); ++i)
        outfit[_costumeNameKeys[i]] = _costumeNameValues[i];
    return outfit;
}

// Forgets the record only; the figure goes on wearing what it has.
void CostumeActorBehavior::ResetCostumeDict() {
    _costumeNameKeys.clear();
    _costumeNameValues.clear();
}

// Clear stands for "nothing stored", which UpdateStoredCostumeColors relies on to leave a part
// alone.
Color CostumeActorBehavior::GetStoredColor(std::string_view key) const {
    return IsStored(key) ? ReadColor(Stored(key)) : Colors::Clear;
}

ItemColor CostumeActorBehavior::StoredColor(const std::string& name) const {
    const std::string key = Concat(name, "_color");
    return IsStored(key) ? ItemColor(GetStoredColor(key)) : ItemColor();
}

// All or nothing: one missing number among the MaxCount keys gives an ItemColor without a value.
// The name passed in already ends in "_color", so the keys read "Body_color_0", "Body_color_1" and
// so on.
ItemColor CostumeActorBehavior::StoredColors(const std::string& name) const {
    std::vector<Color> colors;
    for (int i = 0; i < ItemColor::MaxCount; ++i) {
        const std::string key = Concat(name, "_", i);
        if (!IsStored(key)) return {};
        colors.push_back(ReadColor(Stored(key)));
    }
    return ItemColor(std::span<const Color>(colors));
}

void CostumeActorBehavior::StoreColor(const std::string& name, const ItemColor& color) {
    // A colour without a value leaves the earlier entry as it is.
    if (!color.HasValue()) return;
    // A single colour goes under one key such as "Hair_color"; a multiple one is spread over
    // numbered keys.
    if (!color.IsMultiColor()) return Store(Concat(name, "_color"), TesselText::EncodeColor(color.GetColor(0, true)));
    for (int i = 0; i < ItemColor::MaxCount; ++i)
        Store(Concat(name, "_color_", i), TesselText::EncodeColor(color.GetColor(i, true)));
}

// Applies the outfit's colours to the figure. Parts without a stored colour keep the one they
// have. Each change comes back through Costume_ColorChanged and is stored again, which does no
// harm here because the colours in hand are copies.
void CostumeActorBehavior::UpdateStoredCostumeColors() {
    using enum CostumeType;
    for (const CostumeType type : {Body, Head}) {
        if (const ItemColor colors = StoredColors(Concat(PartName(type), "_color")); colors.HasValue())
            ChangeCostumeColor(type, colors);
    }
    for (const CostumeType type : {Skin, Hair}) {
        if (const Color color = GetStoredColor(Concat(PartName(type), "_color")); color != Colors::Clear)
            ChangeCostumeColor(type, ItemColor(color));
    }
    if (const ItemColor colors = GetEquipmentColor(); colors.HasValue()) ChangeEquipmentColor(colors);
}

// Its portrait

PortraitArgument ChatableNPC::GetPortraitArgument(PortraitEmotion emotion) const {
    // The chatter can outlive its actor, and then answers with a default portrait.
    if (!_owner) return {};
    // An actor without scene lines uses portrait type 0. The colours are read at each request, so
    // a portrait made after RandomizeLook takes the new ones.
    const ClientActorChat* chat = _owner->GetNode()->Get<ClientActorChat>();
    return PortraitBuilder::MakeArgument(chat ? chat->PortraitType() : 0, 0, Colors::White, IsMale(), emotion,
                                         _owner->GetStoredColor("skin_color"), _owner->GetStoredColor("hair_color"),
                                         Colors::Clear, Colors::Clear);
}

} // namespace Tarvish
