// Dresses one human model. The model's children "Body", "Head", "Hair" and "Beard" take the meshes of the loaded
// parts, which are bound to its skeleton by their bones' names.
#pragma once

#include "actors/model/costume/AttachBoneHelper.h"
#include "core/shared/CostumeType.h"
#include "core/values/ItemColor.h"

#include <array>
#include <optional>

namespace Tarvish {

class JiggleBonesController;
class Material;
class PlaneShadows;
class SkinnedMeshRenderer;

class CharacterCostume : public Owner {
public:
    using Colors = std::array<ItemColor, static_cast<int>(CostumeType::TotalCount)>;

    static constexpr auto FlagAttachBone = "Attachment_Flag";

    /// Starts afresh on a model, and drops the events' subscribers.
    void Init(bool isMale, Node& root, JiggleBonesController* jiggleController = nullptr,
              PlaneShadows* shadows = nullptr, const Colors& colors = {});

    /// A hair name without ".prefab" is a base name, to which the headwear's number is added.
    void ChangeCostume(CostumeType type, const std::string& fileName);
    std::string GetCostumeName(CostumeType type) const;
    /// For a model that already wears its parts: loads nothing.
    void SyncCostumeProperty(const std::string& hair, const std::string& head, const std::string& body,
                             const std::string& beard);
    /// False until a part has been asked for and every request has been answered.
    bool IsCostumeLoaded() const { return _pendingLoads == 0; }
    /// The body's hood is up, and hides hair and headwear.
    bool IsHoodyMode() const { return _isHoodyMode; }
    static CostumeType GetCostumeType(std::string_view fileName);

    void SetCostumeVisible(CostumeType type, bool visible);
    bool GetCostumeVisible(CostumeType type) const;
    void SetVisible(bool visible);

    void SetAccessoryModel(const std::string& bone, const std::string& path);
    void SetAccessoryVisible(bool visible);

    void ChangeCostumeColor(CostumeType type, const ItemColor& color);
    const Colors& CostumeColors() const { return _colors; }
    const ItemColor& GetCostumeColor(CostumeType type) const { return _colors.at(static_cast<int>(type)); }

    const std::string& GetSkinEffect() const { return _skinEffect; }
    void SetSkinEffect(const std::string& effect);
    /// Replaces the skin of the bodies loaded from now on, and with `applyNow` of the present one too.
    void SetSkinMaterial(std::shared_ptr<Material> material, bool applyNow);

    Event<> ModelChanged;
    Event<CostumeType, const ItemColor&> ColorChanged;

private:
    struct Part {
        std::string Name;
        bool Visible = true;
        std::vector<Ref<Node>> Effects;
    };
    static constexpr int PartCount = static_cast<int>(CostumeType::Beard) + 1;

    static bool IsPart(CostumeType type) { return type >= CostumeType::Body && type <= CostumeType::Beard; }
    Part& PartOf(CostumeType type) { return _parts.at(static_cast<int>(type)); }
    Node* FindPartObject(CostumeType type) const;
    SkinnedMeshRenderer* FindRenderer(CostumeType type) const;

    void RemovePart(CostumeType type);
    void RequestPart(CostumeType type, const std::string& fileName);
    bool Wear(CostumeType type, const Node& original);
    void CopyEffects(Part& part, const Node& original);
    void FinishWearing(CostumeType type, const std::string& fileName, const Node& original);

    int HeadIndex() const;
    void ChooseHair();
    void UpdateHoodyMode(const std::string& bodyName);
    void RefreshVisible(CostumeType type);
    void RefreshAccessoryVisible();
    void OnAccessoryVisibleChanged(Node& accessory, bool visible);

    void ApplyColor(CostumeType type, const ItemColor& color);
    void ApplyBrowColor(const ItemColor& hair);
    void ApplySkin();

    bool _isMale = false;
    Ref<Node> _transform;
    Ref<Node> _rootBone;
    Ref<JiggleBonesController> _jiggleController;
    Ref<PlaneShadows> _shadows;

    std::array<Part, PartCount> _parts;
    std::optional<int> _pendingLoads;
    std::string _currentHairName;
    std::string _currentHeadName;
    bool _isHoodyMode = false;
    bool _visible = true;

    Colors _colors;
    std::string _skinEffect;
    std::shared_ptr<Material> _skinMaterial;

    AttachBoneHelper _attachBoneHelper;
    std::string _accessoryModelPath;
    bool _accessoryVisible = true;
};

} // namespace Tarvish
