/*
 * Turns asset names into worn meshes, in two steps with a wait between them. ChangeCostume notes
 * the wanted name and requests the template; when that arrives and is still wanted, Wear puts its
 * mesh, materials, loose bones and effects on the model, and FinishWearing restores the remembered
 * colours, skin and visibility. Hair depends on headwear: a base name for hair and newly worn
 * headwear both lead to ChooseHair, which asks for the variant with the headwear's number.
 * RefreshVisible works out from several flags whether a part shows, so code that changes one of
 * them must call it. Init has to come first.
 */
#include "actors/model/costume/CharacterCostume.h"

#include "actors/model/Hierarchy.h"
#include "actors/model/JiggleBonesController.h"
#include "actors/model/costume/CostumeMaterials.h"
#include "app/assets/AssetBundleManager.h"
#include "core/scene/Prefabs.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "render/shadows/PlaneShadows.h"

namespace Tarvish {
namespace {

using enum CostumeType;

constexpr auto AccessoryKey = "Accessory";
constexpr std::string_view PrefabSuffix = ".prefab";
constexpr std::string_view ModelSuffix = ".fbx";
constexpr int HeadIndexDigits = 2;
/// The number of the hair that is worn without headwear, and that of headwear which leaves no hair to see.
constexpr int BareHeadIndex = 1;
constexpr int CoveredHeadIndex = 0;

bool IsPrefab(std::string_view name) {
    return Strings::ToLower(name).ends_with(PrefabSuffix);
}

void DestroyAll(std::vector<Ref<Node>>& nodes) {
    // The list is emptied before the first node dies, and entries that are already null are passed
    // over.
    for (Node* node : std::exchange(nodes, {})) {
        if (node) node->DestroyNow();
    }
}

} // namespace

void CharacterCostume::Init(bool isMale, Node& root, JiggleBonesController* jiggleController, PlaneShadows* shadows,
                            const Colors& colors) {
    // Answers for the model before are of no use, and its parts have to be asked for again.
    LapseCallbacks();
    _parts = {};
    // Empty, unlike 0, means that nothing has been asked for yet, so IsCostumeLoaded is false
    // again. Old callbacks must have lapsed by now, since they count down through this value.
    _pendingLoads.reset();
    _accessoryModelPath.clear();

    _isMale = isMale;
    _transform = &root;
    _rootBone = Hierarchy::FindRootBone(root);
    _jiggleController = jiggleController;
    _shadows = shadows;
    _colors = colors;
    _attachBoneHelper = AttachBoneHelper(_rootBone);
    // Has to follow the assignment above, which replaces the helper together with its event.
    _attachBoneHelper.VisibleChanged.Add(this, &CharacterCostume::OnAccessoryVisibleChanged);
    ModelChanged.Clear();
    ColorChanged.Clear();
}

// Null before Init and for a type that IsPart rejects, so callers test the result.
Node* CharacterCostume::FindPartObject(CostumeType type) const {
    return _transform && IsPart(type) ? _transform->Find(EnumName(type == Skin ? Body : type)) : nullptr;
}

SkinnedMeshRenderer* CharacterCostume::FindRenderer(CostumeType type) const {
    const Node* object = FindPartObject(type);
    return object ? object->Get<SkinnedMeshRenderer>() : nullptr;
}

// The order of the table decides, not the order within the name: "f_hair_head_01" holds both marks
// and counts as Hair. A name without a mark counts as Body.
CostumeType CharacterCostume::GetCostumeType(std::string_view fileName) {
    constexpr std::pair<std::string_view, CostumeType> marks[] = {
        {"_hair_", Hair}, {"_head_", Head}, {"_inner_", Body}, {"_beard_", Beard}};
    for (const auto& [mark, type] : marks) {
        if (Strings::Contains(fileName, mark)) return type;
    }
    return Body;
}

std::string CharacterCostume::GetCostumeName(CostumeType type) const {
    return IsPart(type) ? _parts[static_cast<int>(type)].Name : std::string();
}

// An empty name or "none" takes a part off, except the body, which stays until another replaces
// it. A name equal to the part's current one is ignored, even while that one is still loading.
void CharacterCostume::ChangeCostume(CostumeType type, const std::string& fileName) {
    if (!IsPart(type) || (type == Beard && !_isMale)) return;
    if (fileName.empty() || fileName == "none") {
        if (type != Body) RemovePart(type);
    } else if (type == Hair && !IsPrefab(fileName)) {
        // Only the base name is kept here. ChooseHair calls back with a ".prefab" name, which
        // takes the last branch and so ends the recursion.
        _currentHairName = fileName;
        ChooseHair();
    } else if (fileName != PartOf(type).Name) {
        RequestPart(type, fileName);
    }
}

void CharacterCostume::RemovePart(CostumeType type) {
    // Or the next change of headwear would bring the hair back.
    if (type == Hair) _currentHairName.clear();
    // An empty name also makes a load that is still under way count as superseded, so the part
    // does not come back when it arrives.
    PartOf(type).Name.clear();
    // The mesh stays on the renderer, and only its object is switched off. For headwear this also
    // has the hair chosen anew, as for a bare head.
    SetCostumeVisible(type, false);
    if (_jiggleController) _jiggleController->Remove(type);
    DestroyAll(PartOf(type).Effects);
    ModelChanged.Raise();
}

void CharacterCostume::RequestPart(CostumeType type, const std::string& fileName) {
    // The name is set at once, before the template is there, because the callback compares against
    // it.
    PartOf(type).Name = fileName;
    // The first request makes 1 of the empty value, a second one 2; the costume counts as loaded
    // when the answers have brought it back to 0.
    _pendingLoads = _pendingLoads.value_or(0) + 1;
    SetCostumeVisible(type, true);
    const auto arrived = [this, type, fileName](const Node* original) {
        // Counted for each answer, also a failed or superseded one, or the costume would never
        // count as loaded.
        --*_pendingLoads;
        // If A and then B are asked for, the part's name is B when A arrives, and A is dropped,
        // whichever of them loads first.
        const bool isSuperseded = fileName != PartOf(type).Name;
        if (original && !isSuperseded && Wear(type, *original)) FinishWearing(type, fileName, *original);
    };
    AssetBundleManager::Instance()->RequestOriginal(fileName, {this, arrived});
}

// Returns false, before anything is changed, if the template has no skinned mesh, the model has no
// renderer for the part or no root bone was found.
bool CharacterCostume::Wear(CostumeType type, const Node& original) {
    const auto* source = original.GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
    SkinnedMeshRenderer* renderer = FindRenderer(type);
    if (!source || !renderer || !_rootBone) return false;
    renderer->SetMesh(source->GetMesh());
    renderer->SetMaterials(source->Materials());

    // The part's loose bones come first, so that its mesh finds them by name.
    if (_jiggleController) {
        _jiggleController->Remove(type);
        if (const auto* loose = original.Get<JiggleBonesController>())
            _jiggleController->Add(*loose, Hierarchy::List(*_rootBone), type);
    }
    if (type == Body || type == Head) CopyEffects(PartOf(type), original);

    // Listed only now, because the loose bones added above have to be in it.
    const auto skeleton = Hierarchy::List(*_rootBone);
    renderer->Bones = Prefabs::MappingBones<Ref<Node>>({skeleton.begin(), skeleton.end()}, source->Bones);
    renderer->RootBone = _rootBone;
    return true;
}

void CharacterCostume::CopyEffects(Part& part, const Node& original) {
    DestroyAll(part.Effects);
    for (const Node* effect : Hierarchy::List(original, Inactive::Include)) {
        // Passing over the template itself also matters for the next line, which reads the
        // parent's name: every node below the template has a parent.
        if (effect == &original || !Strings::StartsWithIgnoreCase(effect->Name, "fx_control")) continue;
        Node* bone = QUtility::FindObjectByName(_rootBone, effect->Parent()->Name, Inactive::Include);
        // An effect whose bone the skeleton lacks hangs on the model's own node instead.
        part.Effects.emplace_back(effect->Clone(bone ? bone : _transform.Get()));
        part.Effects.back()->SetLayerRecursively(_transform->Layer);
    }
}

void CharacterCostume::FinishWearing(CostumeType type, const std::string& fileName, const Node& original) {
    // The template's materials have just replaced the coloured ones, so the stored colours are put
    // on again. A beard takes the colour of the hair.
    ApplyColor(type, GetCostumeColor(type == Beard ? Hair : type));
    if (type == Body) {
        ApplyColor(Skin, GetCostumeColor(Skin));
        ApplyColor(Eye, GetCostumeColor(Eye));
        ApplyColor(Lip, GetCostumeColor(Lip));
        ApplyBrowColor(GetCostumeColor(Hair));
        ApplySkin();
        _attachBoneHelper.SetModelLink(&original);
        UpdateHoodyMode(fileName);
    } else if (type == Head) {
        // Noted only once the headwear is worn. Until then HeadIndex goes by the name before, and
        // so does the choice of hair.
        _currentHeadName = fileName;
        ChooseHair();
    }
    // Effects that were just cloned have not been switched yet, and the part may have been hidden
    // while it loaded.
    RefreshVisible(type);
    ModelChanged.Raise();
}

void CharacterCostume::SyncCostumeProperty(const std::string& hair, const std::string& head, const std::string& body,
                                           const std::string& beard) {
    // The flags come before the names: a change of the head's flag calls ChooseHair, which on a
    // fresh costume stops at the empty hair name. With the names set first it could request a
    // hair.
    SetCostumeVisible(Hair, !hair.empty());
    SetCostumeVisible(Head, !head.empty());
    SetCostumeVisible(Beard, !beard.empty());
    _currentHairName = hair;
    _currentHeadName = head;
    UpdateHoodyMode(body);
}

// Reads the two digits before the suffix. For "m_head_cap_00.prefab", 20 characters long, the tail
// is 2 + 7 = 9, so the digits start at 11 and give 0: no hair is seen. A name without ".prefab" is
// taken to end in four characters such as ".fbx". Headwear that is hidden, or whose name is too
// short, counts as a bare head.
int CharacterCostume::HeadIndex() const {
    const std::string_view name = _currentHeadName;
    const std::size_t tail = HeadIndexDigits + (IsPrefab(name) ? PrefabSuffix : ModelSuffix).size();
    if (name.size() <= tail || !GetCostumeVisible(Head)) return BareHeadIndex;
    return Strings::ToInt(name.substr(name.size() - tail, HeadIndexDigits));
}

void CharacterCostume::ChooseHair() {
    if (_currentHairName.empty()) return;
    // Refreshed before the early return below, since under covering headwear no hair is requested
    // but the present one still has to be hidden.
    RefreshVisible(Hair);
    RefreshVisible(Head);
    const int index = HeadIndex() < 0 ? BareHeadIndex : HeadIndex();
    if (index == CoveredHeadIndex) return;
    // Base name "f_hair_bob" with index 2 gives "f_hair_bob_02.prefab", and with index 12
    // "f_hair_bob_12.prefab".
    ChangeCostume(Hair, Concat(_currentHairName, index < 10 ? "_0" : "_", index, PrefabSuffix));
}

void CharacterCostume::UpdateHoodyMode(const std::string& bodyName) {
    // A body with "torn" anywhere in its name leaves hair and headwear in sight, even if it is a
    // hoody.
    _isHoodyMode = Strings::Contains(bodyName, "hoody") && !Strings::Contains(bodyName, "torn");
    RefreshVisible(Hair);
    RefreshVisible(Head);
}

bool CharacterCostume::GetCostumeVisible(CostumeType type) const {
    return IsPart(type) && _parts[static_cast<int>(type)].Visible;
}

void CharacterCostume::SetCostumeVisible(CostumeType type, bool visible) {
    if (!IsPart(type)) return;
    const bool changed = std::exchange(PartOf(type).Visible, visible) != visible;
    RefreshVisible(type);
    // HeadIndex depends on this flag, so putting headwear on or off can call for another hair.
    if (changed && type == Head) ChooseHair();
}

// Switches the whole figure without touching the parts' own flags, so that each part returns as it
// was.
void CharacterCostume::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    for (const CostumeType type : {Body, Head, Hair, Beard}) RefreshVisible(type);
    RefreshAccessoryVisible();
}

// Takes parts only, as PartOf throws for an index outside the array. The part's effects follow its
// object.
void CharacterCostume::RefreshVisible(CostumeType type) {
    const bool isUnderHood = _isHoodyMode && (type == Hair || type == Head);
    const bool isUnderHeadwear = type == Hair && HeadIndex() == CoveredHeadIndex;
    const bool shown = _visible && PartOf(type).Visible && !isUnderHood && !isUnderHeadwear;
    if (Node* object = FindPartObject(type)) object->SetActive(shown);
    for (Node* effect : PartOf(type).Effects) {
        if (effect) effect->SetActive(shown);
    }
}

void CharacterCostume::SetAccessoryModel(const std::string& bone, const std::string& path) {
    if (std::exchange(_accessoryModelPath, path) == path) return;
    _attachBoneHelper.RemoveAttach(AccessoryKey);
    if (path.empty()) return;
    const auto arrived = [this, bone, path](const Node* original) {
        // Another path may have been set, or the accessory removed, while this one was loading.
        if (!original || path != _accessoryModelPath) return;
        // Passed on before the copy exists, so that a hidden accessory is placed without ever
        // being shown or reported.
        RefreshAccessoryVisible();
        _attachBoneHelper.AddAttach(AccessoryKey, bone, *original);
    };
    AssetBundleManager::Instance()->RequestOriginal(path, {this, arrived});
}

void CharacterCostume::SetAccessoryVisible(bool visible) {
    _accessoryVisible = visible;
    RefreshAccessoryVisible();
}

void CharacterCostume::RefreshAccessoryVisible() {
    _attachBoneHelper.SetVisible(AccessoryKey, _accessoryVisible && _visible);
}

void CharacterCostume::OnAccessoryVisibleChanged(Node& accessory, bool visible) {
    if (!_shadows) return;
    const auto renderers = accessory.GetAllInChildren<SkinnedMeshRenderer>();
    if (visible)
        _shadows->Add(renderers);
    else
        _shadows->Remove(renderers);
}

void CharacterCostume::ChangeCostumeColor(CostumeType type, const ItemColor& color) {
    ApplyColor(type, color);
    if (type == Hair) {
        ApplyColor(Beard, color);
        ApplyBrowColor(color);
    }
    // Stored even if the part is not worn yet, since FinishWearing reads the colour from here. A
    // colour without a value is stored and raised too, but leaves the materials alone.
    _colors.at(static_cast<int>(type)) = color;
    ColorChanged.Raise(type, color);
}

void CharacterCostume::ApplyColor(CostumeType type, const ItemColor& color) {
    using enum CostumeMaterials::Feature;
    if (type == Eye || type == Lip) {
        // The eyes and lips are painted on the body's skin, and are no part of their own.
        SkinnedMeshRenderer* body = FindRenderer(Body);
        if (body && color.HasValue()) CostumeMaterials::ApplyFeatureColor(type == Eye ? Eyes : Lips, color, *body);
        return;
    }
    SkinnedMeshRenderer* renderer = FindRenderer(type);
    if (!renderer || !color.HasValue() || (type == Beard && !_isMale)) return;
    using enum ThreeColorChoice;
    // The body takes only the three dyes, headwear whichever its material offers, and the other
    // parts the single colour.
    CostumeMaterials::ApplyColorToRenderer(color, *renderer, type == Body ? Yes : type == Head ? Either : No);
}

void CharacterCostume::ApplyBrowColor(const ItemColor& hair) {
    SkinnedMeshRenderer* body = FindRenderer(Body);
    if (body && hair.HasValue()) CostumeMaterials::ApplyFeatureColor(CostumeMaterials::Feature::Brows, hair, *body);
}

void CharacterCostume::SetSkinEffect(const std::string& effect) {
    // While a skin material is set, the effect is only remembered.
    if (std::exchange(_skinEffect, effect) != effect && !_skinMaterial) ApplySkin();
}

void CharacterCostume::SetSkinMaterial(std::shared_ptr<Material> material, bool applyNow) {
    _skinMaterial = std::move(material);
    // Null ends the replacement for later bodies, but does not repaint the present one here.
    if (applyNow && _skinMaterial) ApplySkin();
}

void CharacterCostume::ApplySkin() {
    SkinnedMeshRenderer* body = FindRenderer(Body);
    if (!body) return;
    if (_skinMaterial)
        CostumeMaterials::ReplaceSkin(*body, _skinMaterial);
    else
        CostumeMaterials::ApplySkinEffect(*body, _isMale, _skinEffect);
}

} // namespace Tarvish
