#include "actors/character/CostumeActorBehavior.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "actors/player/PlayerManager.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "prologue/PrologueManager.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/toolkit/text/TesselText.h"

#include <cctype>

namespace Tarvish {
namespace {

constexpr float FramesPerSecond = 30;
std::string PartName(CostumeType type) {
    return std::string(EnumName(type));
}

bool IsHexColor(std::string_view text) {
    return (text.size() == 6 || text.size() == 8) &&
           std::ranges::all_of(text, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); });
}

Color ReadColor(std::string_view text) {
    if (!IsHexColor(text)) return Colors::White;
    return text.size() == 8 ? TesselText::ParseColor32(text) : TesselText::ParseColor24(text);
}

ItemColor FromHexes(const std::optional<std::vector<std::string>>& hexes) {
    return hexes ? ItemColor(std::span<const std::string>(*hexes)) : ItemColor();
}

ItemColor FromHex(const std::optional<std::string>& hex) {
    return hex ? ItemColor(std::string_view(*hex)) : ItemColor();
}

} // namespace

std::uint64_t CostumeActorBehavior::_nextNPCEntityId = FirstNPCEntityId;

DEFINE_COMPONENT(CostumeActorBehavior, Keyed("male", _isMale), _motion, _playAnimationOnStart, _pauseAtFrame,
                 _animationStartDelay, _job, _npcDisplayName, _applyStoredColorsOnStart, _costumeNameKeys,
                 _costumeNameValues);

void CostumeActorBehavior::OnAwake() {
    EntityId = std::to_string(_nextNPCEntityId++);
    if (_npcDisplayName.empty()) _npcDisplayName = Concat(_isMale ? "Male" : "Female", Random::Range(0, 99));
}

void CostumeActorBehavior::OnStart() {
    // An authored outfit outlasts the look drawn at random.
    const std::vector<std::string> keys = _costumeNameKeys, values = _costumeNameValues;
    if (!_figure) Dress(_job);
    if (_applyStoredColorsOnStart) {
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) Store(keys[i], values[i]);
        UpdateStoredCostumeColors();
    }
    PlayStartMotion();
}

void CostumeActorBehavior::PlayStartMotion() {
    if (_motion.empty() || !_playAnimationOnStart || !_figure) return;
    if (_pauseAtFrame < 0) {
        if (_animationStartDelay < 0) _animationStartDelay = Random::Range(0.0f, 2.0f);
        // Unless the story has moved it meanwhile.
        const auto restart = [this] {
            if (_figure && _figure->CurrentAnimKeyName() == _motion) PlayMotion(_motion);
        };
        QUtility::DelayedCall(this, restart, _animationStartDelay);
        return;
    }
    _figure->PlayMotionForcely(_motion, 0, true);
    AnimationPlayer* anim = _figure->Anim();
    AnimationState* state = anim ? anim->State(Concat(_figure->MotionPrefix(), _motion)) : nullptr;
    if (!state) return;
    state->Time = static_cast<float>(_pauseAtFrame) / FramesPerSecond;
    anim->Sample();
}

void CostumeActorBehavior::Dress(Shared::Player::Job job) {
    _job = job;
    if (!_figure) {
        // The story's own clips: a scene without a character has not loaded the player's.
        _figure = PlayerManager::MakePlayerObject(_isMale, {}, {}, _motion, false);
        if (PrologueManager::HasInstance()) PrologueManager::Instance()->SetPrologueModelAnimation(*_figure, _isMale);
        _figure->IsPreview = true;
        // So that its bubbles are its own.
        _figure->EntityId = EntityId;
        _figure->GetNode()->SetParent(GetNode());
        _figure->GetNode()->SetLocalPosition({});
        _figure->GetNode()->SetLocalRotation({1, 0, 0, 0});
    }
    _display = {};
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(_isMale, job, _display);
    _display.Body = _display.DefaultBody = PlayerCostumeTable::Instance()->GetPlayerDefaultBodyModelAssetBundlePath(
        _isMale, static_cast<int>(job), PlayerCostumeTable::ClothState::Normal);
    EditPlayerDisplayProxy::FillRandomPortrait(_isMale, _display);
    Wear();
}

void CostumeActorBehavior::RandomizeLook() {
    Messages::PlayerDisplay look = _display;
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(_isMale, _job, look);
    look.Body = _display.Body;
    look.DefaultBody = _display.DefaultBody;
    _display = std::move(look);
    Wear();
}

void CostumeActorBehavior::Wear() {
    if (!_figure) return;
    PlayerManager::SetDisplay(*_figure, _display);
    PlayMotion(_motion);
    StoreDisplay();
}

void CostumeActorBehavior::StoreDisplay() {
    Store(PartName(CostumeType::Body), _display.Body.empty() ? _display.DefaultBody : _display.Body);
    Store(PartName(CostumeType::Head), _display.Head.value_or(""));
    Store(PartName(CostumeType::Hair), _display.Hair);
    Store(PartName(CostumeType::Beard), _display.Beard.value_or(""));
    StoreColor(PartName(CostumeType::Body), FromHexes(_display.BodyColor));
    StoreColor(PartName(CostumeType::Head), FromHexes(_display.HeadColor));
    StoreColor(PartName(CostumeType::Skin), FromHex(_display.SkinColor));
    StoreColor(PartName(CostumeType::Hair), FromHex(_display.HairColor));
    StoreColor(PartName(CostumeType::Eye), FromHex(_display.EyeColor));
    StoreColor(PartName(CostumeType::Lip), FromHex(_display.LipColor));
}

Node* CostumeActorBehavior::GetTalkBubbleTransform() const {
    return _figure ? _figure->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true) : nullptr;
}

bool CostumeActorBehavior::IsTalkerVisible() const {
    return _figure && _figure->GetNode()->IsActive();
}

void CostumeActorBehavior::PlayMotion(std::string_view clip) {
    if (_figure) _figure->PlayMotionForcely(clip, 1, true);
}

// Looks

const std::string& CostumeActorBehavior::SkinEffect() const {
    static const std::string clean;
    return _figure ? _figure->SkinEffect() : clean;
}

void CostumeActorBehavior::SetSkinEffect(const std::string& effect) {
    if (_figure) _figure->SetSkinEffect(effect);
}

void CostumeActorBehavior::ChangeCostume(CostumeType type, const std::string& fileName) {
    Store(PartName(type), fileName);
    if (_figure) _figure->ChangeCostume(type, fileName);
}

void CostumeActorBehavior::ChangeCostumeColor(CostumeType type, const ItemColor& color) {
    if (_figure) _figure->ChangeCostumeColor(type, color);
    Costume_ColorChanged(type, color);
}

void CostumeActorBehavior::Costume_ColorChanged(CostumeType type, const ItemColor& color) {
    StoreColor(PartName(type), color);
}

ItemColor CostumeActorBehavior::GetCostumeColor(CostumeType type) const {
    return _figure ? _figure->GetCostumeColor(type) : ItemColor();
}

void CostumeActorBehavior::ChangeEquipment(const std::string& path) {
    if (path.empty()) return ResetEquipment();
    Store(EquipmentKey, path);
    if (!_figure) return;
    _figure->ChangeEquipment(path);
    if (const ItemColor colors = GetEquipmentColor(); colors.HasValue()) _figure->ChangeEquipmentColor(colors);
}

void CostumeActorBehavior::ResetEquipment() {
    if (_figure) _figure->ChangeEquipment({});
}

const std::string& CostumeActorBehavior::GetEquipmentName() const {
    static const std::string none;
    const auto found = std::ranges::find_if(
        _costumeNameKeys, [](const std::string& key) { return Strings::EqualsIgnoreCase(key, EquipmentKey); });
    return found == _costumeNameKeys.end() ? none : _costumeNameValues[found - _costumeNameKeys.begin()];
}

ItemColor CostumeActorBehavior::GetEquipmentColor() const {
    return StoredColors(Concat(EquipmentKey, "_color"));
}

void CostumeActorBehavior::ChangeEquipmentColor(const ItemColor& color) {
    StoreColor(EquipmentKey, color);
    if (_figure) _figure->ChangeEquipmentColor(color);
}

void CostumeActorBehavior::ChangeAccessory(const std::string& bone, const std::string& path) {
    if (_figure) _figure->ChangeAccessory(bone, path);
}

// The outfit

std::string CostumeActorBehavior::Stored(std::string_view key) const {
    for (std::size_t i = 0; i < _costumeNameKeys.size() && i < _costumeNameValues.size(); ++i) {
        if (Strings::EqualsIgnoreCase(_costumeNameKeys[i], key)) return _costumeNameValues[i];
    }
    return {};
}

void CostumeActorBehavior::Store(std::string_view key, std::string value) {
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

bool CostumeActorBehavior::IsStored(std::string_view key) const {
    return std::ranges::any_of(_costumeNameKeys,
                               [key](const std::string& name) { return Strings::EqualsIgnoreCase(name, key); });
}

Color CostumeActorBehavior::GetStoredColor(std::string_view key) const {
    return IsStored(key) ? ReadColor(Stored(key)) : Colors::Clear;
}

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
    if (!color.HasValue()) return;
    if (!color.IsMultiColor()) return Store(Concat(name, "_color"), TesselText::EncodeColor(color.GetColor(0, true)));
    for (int i = 0; i < ItemColor::MaxCount; ++i)
        Store(Concat(name, "_color_", i), TesselText::EncodeColor(color.GetColor(i, true)));
}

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

} // namespace Tarvish
