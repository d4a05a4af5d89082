// What a player's character wears and holds.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerBehaviorParts.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/collections/Collections.h"
#include "core/maths/Maths.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "render/materials/MeshCloner.h"
#include "render/materials/Outline.h"
#include "render/particles/ParticleManager.h"
#include "render/shadows/PlaneShadows.h"

namespace Tarvish {

const std::string& PlayerBehavior::SkinEffect() const {
    return _parts->Costume.GetSkinEffect();
}

void PlayerBehavior::SetSkinEffect(const std::string& effect) {
    _parts->Costume.SetSkinEffect(effect);
}

std::string PlayerBehavior::GetCostumeName(CostumeType type) const {
    return _parts->Costume.GetCostumeName(type);
}

ItemColor PlayerBehavior::GetCostumeColor(CostumeType type) const {
    return _parts->Costume.GetCostumeColor(type);
}

const std::string& PlayerBehavior::GetEquipmentName() const {
    return _parts->Equipment.GetCurrentPath();
}

ItemColor PlayerBehavior::GetEquipmentColor() const {
    return _parts->Equipment.GetCurrentColor();
}

namespace {

constexpr Color InnerColor = Color::FromRgb(0xD0D0D0);
/// A small body carries a larger head, and a tall one a smaller.
constexpr float SmallestBodysHeadScale = 1.1f;
constexpr float TallestBodysHeadScale = 0.9f;

// Compares before writing, so repeated calls with an unchanged scale leave the node alone.
void ScaleUniformly(Node& node, float scale) {
    if (node.LocalScale() != Vector3(scale)) node.SetLocalScale(Vector3(scale));
}

} // namespace

void PlayerBehavior::ChangeCostume(CostumeType type, const std::string& fileName) {
    _parts->Costume.ChangeCostume(type, fileName);
}

void PlayerBehavior::ChangeCostumeColor(CostumeType type, const ItemColor& color) {
    _parts->Costume.ChangeCostumeColor(type, color);
}

void PlayerBehavior::ChangeAccessory(const std::string& bone, const std::string& path) {
    _parts->Costume.SetAccessoryModel(bone, path);
}

// The figure's model has been replaced, so whatever was derived from the old one is refreshed; a
// preview gets no ambient lighting set up.
void PlayerBehavior::OnCostumeModelChanged() {
    RefreshModelCopies();
    if (!IsPreview) SetupAmbientLighting();
}

// Detail is settled before the outline is refreshed, because the outline's copies take it over
// from the parts at that moment.
void PlayerBehavior::RefreshModelCopies() {
    RefreshDetail();
    if (_outline) {
        _outline->SetSeenThrough(IsLocalPlayer());
        _outline->RefreshModel();
    }
    if (_shadows) _shadows->RefreshModel();
}

void PlayerBehavior::RefreshDetail() {
    // The player looks at their own character all the time: it draws finer details, and its outline's copies follow
    // it as they are refreshed. A shadow is a flat silhouette, which keeps the coarsest its size allows.
    const bool finer = IsLocalPlayer();
    for (SkinnedMeshRenderer* part : MeshCloner::FindSources(*GetNode())) part->FinerDetail = finer;
}

// Body colour and head visibility are read before the calls below overwrite them, since
// PutOnCurrentCostume restores both from these two fields.
void PlayerBehavior::PutOnInnerCostume() {
    _prevBodyColor = GetCostumeColor(CostumeType::Body);
    _prevHeadVisible = _parts->Costume.GetCostumeVisible(CostumeType::Head);
    ChangeCostume(CostumeType::Body, Display.DefaultBody);
    ChangeCostumeColor(CostumeType::Body, {InnerColor, InnerColor, InnerColor});
    _parts->Costume.SetCostumeVisible(CostumeType::Head, false);
    _parts->Costume.SetAccessoryVisible(false);
}

// The body model is asked for anew instead of being remembered, while its colour comes from what
// PutOnInnerCostume saved. A head that was already hidden then stays hidden.
void PlayerBehavior::PutOnCurrentCostume() {
    ChangeCostume(CostumeType::Body, CurrentBodyCostume());
    ChangeCostumeColor(CostumeType::Body, _prevBodyColor);
    _parts->Costume.SetAccessoryVisible(true);
    if (_prevHeadVisible) _parts->Costume.SetCostumeVisible(CostumeType::Head, true);
}

// Equipment

void PlayerBehavior::ChangeEquipment(const std::string& path) {
    // While a motion's item is on, the new path is only stored: GetCurrentPath goes on returning
    // the motion's item until that is reset.
    _parts->Equipment.ChangePath(path);
    RefreshEquipmentModel();
}

void PlayerBehavior::ChangeEquipmentColor(const ItemColor& color) {
    _parts->Equipment.ChangeColor(color);
    RefreshEquipmentModel();
}

// Nothing is refreshed here. TryPlayClip turns the reservation on, and the hand shows it once that
// clip's fade has ended. An empty path leaves an earlier reservation as it was.
void PlayerBehavior::ReserveMotionEquipment(const std::string& path, const ItemColor& color) {
    if (!path.empty()) _parts->Equipment.ReserveMotionEquipment(path, color);
}

// Shows the item without waiting for a clip. Its state is then On, so the next clip that is asked
// for ends it.
void PlayerBehavior::ChangeEquipmentWhileCurrentAnimation(const std::string& path) {
    _parts->Equipment.SetMotionEquipImmediately(path, {});
    RefreshEquipmentModel();
}

void PlayerBehavior::ReEquipCurrentWeapon() {
    _parts->Equipment.ResetMotionEquipment();
    RefreshEquipmentModel();
}

void PlayerBehavior::SetEquipmentVisible(bool visible) {
    if (std::exchange(_equipmentVisible, visible) != visible) RefreshEquipmentVisible();
}

Node* PlayerBehavior::WeaponTipTransform() const {
    return _parts->Held.Tip() ? _parts->Held.Tip() : _meshObjectTransform.Get();
}

// Path and colour both come from PlayerEquipment, which decides whether the equipped item or the
// motion's item is current.
void PlayerBehavior::RefreshEquipmentModel() {
    _parts->Held.Show(_parts->Equipment.GetCurrentPath(), _parts->BoneMerge);
    _parts->Held.SetColor(_parts->Equipment.GetCurrentColor());
}

void PlayerBehavior::OnEquipmentModelChanged() {
    RefreshEquipmentVisible();
    RefreshEquipmentAnimation();
}

// A held thing shows only while both flags are true, so hiding the figure hides it without
// forgetting what SetEquipmentVisible asked for. The outline and shadow are refreshed even when
// the hand is empty.
void PlayerBehavior::RefreshEquipmentVisible() {
    if (Node* model = _parts->Held.GetModel()) model->SetActive(_equipmentVisible && _visible);
    RefreshModelCopies();
}

// Reads the current clip, not the next one, so during a change it must run after
// OnMotionChangeFinished has moved the next clip over.
void PlayerBehavior::RefreshEquipmentAnimation() {
    const Node* model = _parts->Held.GetModel();
    auto* animation = model ? model->Get<AnimationPlayer>() : nullptr;
    if (animation && _parts->Clip && !_parts->Clip->EquipAnimation.empty())
        animation->Play(MotionPrefix() + _parts->Clip->EquipAnimation);
}

// The whole figure

void PlayerBehavior::SetVisible(bool visible) {
    // Repeating the present value ends here, so VisibleChanged is raised for real changes only.
    if (std::exchange(_visible, visible) == visible) return;
    _parts->Costume.SetVisible(visible);
    RefreshEquipmentVisible();
    if (_outline) {
        // Uses the Render mask, whereas SetOutlineEnabled uses Enabled, so hiding the figure and
        // switching its outline off are passed on as separate conditions.
        _outline->SetVisible(visible, VisibleObject::Mask::Render);
        _outline->SkipFade();
    }
    if (_shadows) _shadows->SetVisible(visible, VisibleObject::Mask::Render);
    VisibleChanged.Raise(visible);
}

void PlayerBehavior::SetOutlineEnabled(bool enabled) {
    if (_outline) _outline->SetVisible(enabled, VisibleObject::Mask::Enabled);
}

// Stores and returns the clamped size, which may differ from the one asked for. The nodes change
// only when UpdateBodyScale runs.
float PlayerBehavior::ChangeBodySize(float bodySize) {
    return _bodySize = Maths::Clamp(bodySize, MinBodySizeRatio, MaxBodySizeRatio);
}

void PlayerBehavior::UpdateBodyScale() {
    ScaleUniformly(*GetNode(), _bodySize);
    Node* head = GetBodyPartTransform(BodyPart::Head, true);
    if (!head) return;
    // Both branches give 1.0 at a body size of 1, so the head does not jump where they meet.
    // Halfway down to MinBodySizeRatio it is 1.05, halfway up to MaxBodySizeRatio 0.95.
    ScaleUniformly(*head, _bodySize <= 1
                              ? Lerp(1.0f, SmallestBodysHeadScale, InverseLerp(1, MinBodySizeRatio, _bodySize))
                              : Lerp(1.0f, TallestBodysHeadScale, InverseLerp(1, MaxBodySizeRatio, _bodySize)));
}

// Brings the running effects in line with the list: those still wanted keep their id and play on
// without a restart, the others are stopped, and new ones are emitted last.
void PlayerBehavior::SetParticleEffects(std::span<const ParticleEffect> effects) {
    for (const auto& [effect, id] : std::exchange(_effectDict, {})) {
        if (Collections::Contains(effects, effect))
            _effectDict.emplace(effect, id);
        else
            ParticleManager::Stop(id, true);
    }
    for (const ParticleEffect& effect : effects) {
        // Skips the effects kept above, and also a second mention of the same effect in the list.
        if (_effectDict.contains(effect)) continue;
        // An id of 0 is not recorded, so the next call with this effect tries to emit it again.
        if (const int id = ParticleManager::Emit(GetNode(), effect.first, effect.second))
            _effectDict.emplace(effect, id);
    }
}

void PlayerBehavior::ChangePortraitType(int type, int background, Color backgroundColor) {
    // Comes before the assignments, which store the background and colour as this call leaves
    // them.
    PortraitBuilder::FillEmptyBackground(EntityId, background, backgroundColor);
    PortraitType = type;
    _portraitBg = background;
    _portraitBgColor = backgroundColor;
}

PortraitArgument PlayerBehavior::GetPortraitArgument() const {
    // A preset icon replaces the composed portrait entirely; an empty icon counts as none.
    if (const std::string icon = Display.PortraitIcon.value_or(""); !icon.empty()) return {.Preset = icon};
    // The portrait uses just the first colour of each part.
    const auto colorOf = [this](CostumeType type) { return _parts->Costume.GetCostumeColor(type)[0]; };
    using enum CostumeType;
    return PortraitBuilder::MakeArgument(PortraitType, _portraitBg, _portraitBgColor, _isMale, PortraitEmotion::Normal,
                                         colorOf(Skin), colorOf(Hair), colorOf(Eye), colorOf(Lip));
}

} // namespace Tarvish
