// The list on the tech-support page: the reform slot's tags, as they are or against an estimate, and under an
// estimate the reform recipe's materials with what the bag holds of each.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <vector>

namespace Tarvish {
class QWidgetScrollView;
class UIWidget;
namespace Crafting {
class RecipeReform;
}
namespace Messages {
struct ReformSlot;
struct TechSupportEstimate;
} // namespace Messages
namespace Yaml {
struct ReformTechSupport;
}
} // namespace Tarvish

namespace Tarvish::UI {

class TechSupportMaterial;
class TechSupportTag;

class TechSupportEstimateEffectsAndMaterialsWidget : public Component, public IUIInitializable {
    COMPONENT(TechSupportEstimateEffectsAndMaterialsWidget, Component)

public:
    /// The section of materials always holds at least so many rows.
    static constexpr int MinMaterialRows = 3;

    void Init() override;
    void Refresh(const Crafting::RecipeReform* recipe, const std::optional<Messages::ReformSlot>& reformSlot,
                 const std::optional<Messages::TechSupportEstimate>& estimate);
    void AddTechSupportTag(const Messages::ReformSlot& reformSlot, const Yaml::ReformTechSupport& techSupport);
    void AddTechSupportTagWithEstimate(const Messages::ReformSlot& reformSlot,
                                       const Messages::TechSupportEstimate& estimate,
                                       const Yaml::ReformTechSupport& techSupport);
    /// Without a recipe the section of materials is hidden.
    void AddTechSupportMaterials(const Crafting::RecipeReform* recipe);

    const ListObjectPool<TechSupportTag>& Tags() const { return _tagItems; }
    const ListObjectPool<TechSupportMaterial>& Materials() const { return _materialItems; }
    bool ShowsMaterials() const;
    /// The box drawn behind the materials' caption and rows.
    const UIWidget& MaterialsBackground() const { return *_bgForMaterials; }

private:
    void OnAwake() override;
    void AddWidget(UIWidget* widget);

    Link<QWidgetScrollView> _scrollView;
    Link<UIWidget> _materialsStart;
    Link<UIWidget> _bgForMaterials;
    std::vector<int> _recipeSlotCount;
    ListObjectPool<TechSupportTag> _tagItems;
    ListObjectPool<TechSupportMaterial> _materialItems;
};

} // namespace Tarvish::UI
