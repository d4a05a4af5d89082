/*
 * Keeps the latest display from the server and dresses the figure from it. The display and the
 * model may arrive in either order: OnUpdateDisplay stores what it gets, ResourcesLoadCompleted
 * finds the figure, and both end in RefreshCostume, which does nothing while there is no figure. A
 * refresh sets the skin material, the body and the head anew, so a piece that the new display
 * leaves out does not stay on.
 */
#include "actors/structures/parts/Mannequin.h"

#include "actors/model/costume/CostumableModel.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

#include <array>

namespace Tarvish {
namespace {

constexpr const char* SkinMaterials[] = {"characters/materials/m_skin_mannequin",
                                         "characters/materials/f_skin_mannequin"};
const Color SkinGrey(0.5f, 0.5f, 0.5f, 1);

ItemColor ColorOf(const std::optional<std::vector<std::string>>& hexes) {
    return hexes ? ItemColor(std::span<const std::string>(*hexes)) : ItemColor();
}

} // namespace

// The cache is shared by all mannequins: slot 0 is male, slot 1 female. A slot that is still null
// is loaded at the next call.
std::shared_ptr<Material> Mannequin::GetSkinMaterial(bool isMale) {
    static std::array<std::shared_ptr<Material>, 2> loaded;
    auto& material = loaded[isMale ? 0 : 1];
    if (!material) material = Material::Load(SkinMaterials[isMale ? 0 : 1]);
    return material;
}

bool Mannequin::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    _display = display.MannequinInfo ? std::optional(*display.MannequinInfo) : std::nullopt;
    RefreshCostume();
    return false;
}

void Mannequin::ResourcesLoadCompleted() {
    _costumable = Artifact->GetNode()->GetInChildren<CostumableModel>(Inactive::Include);
    if (_costumable) {
        _costumable->ChangeCostumeColor(CostumeType::Skin, ItemColor(SkinGrey));
        _costumable->HoldStill();
    }
    RefreshCostume();
}

void Mannequin::RefreshCostume() {
    if (!_costumable) return;
    CostumableModel& figure = *_costumable;
    const bool isMale = figure.IsMale();
    // An empty body name counts as no body, and the figure falls back to the bare one of its
    // gender.
    if (_display && _display->Body && !_display->Body->empty()) {
        figure.SetSkinMaterial(GetSkinMaterial(isMale), true);
        figure.ChangeCostume(CostumeType::Body, *_display->Body);
    } else {
        figure.SetSkinMaterial(nullptr, false);
        figure.ChangeCostume(CostumeType::Body, isMale ? MaleBareBody : FemaleBareBody);
    }
    figure.ChangeCostume(CostumeType::Head, _display ? _display->Head.value_or("") : "");
    // Without a display the colours stay as they are; with one, a missing colour list puts that
    // part back to the default ItemColor.
    if (!_display) return;
    figure.ChangeCostumeColor(CostumeType::Body, ColorOf(_display->BodyColor));
    figure.ChangeCostumeColor(CostumeType::Head, ColorOf(_display->HeadColor));
}

} // namespace Tarvish
