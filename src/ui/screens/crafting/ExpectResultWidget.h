// The expected result of a craft, a building or a remodelling: what the recipe or blueprint makes and, once every
// place is filled, the server's estimate of its level and chances; for a craft also the stepper of the units to make.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/structures/Building.h"

#include <optional>
#include <vector>

namespace Tarvish {

class Artifact;
class BuildSlotContainer;
class CraftSlotContainer;
class ExpectResultDetailWidget;
class IntSelector;
class ItemIconTex;
class Selectable;
class TechSupportBaseSlotInfo;
class TweenerPlayer;
class UILabel;
class UISpriteLabel;
class UIModelViewer;
class UIWidget;
namespace Crafting {
class RecipeReform;
}
namespace Messages {
struct ArtifactPreview;
struct BuildEstimation;
} // namespace Messages

class ExpectResultWidget : public Component {
    COMPONENT(ExpectResultWidget, Component)

public:
    void Set(CraftSlotContainer* container);
    void Set(BuildSlotContainer* container);
    void Refresh();
    /// A building expects a picture of what stands, shown large; a craft the product's icon.
    void SetIconMode(bool expectPreview, bool big);
    void ClearEstimation();
    /// Nothing shows question marks: the server answered something else.
    void SetCraftEstimation(const std::optional<Messages::CraftEstimationInfo>& info);
    void SetBuildEstimation(const std::optional<Messages::BuildEstimation>& info);
    /// The item being reworked and the tags that the estimate held for its reform slot gives it.
    void SetTechSupportEstimation(const TechSupportBaseSlotInfo* baseSlot);
    /// The structure as it will look once remodelled; none shows question marks.
    void SetRemodelingEstimation(const Artifact* artifact, const std::optional<Messages::ArtifactPreview>& preview);
    /// Bound to a building site whose blueprint remodels a structure.
    bool IsRemodeling() const;
    /// The quantity's stepper: for a craft, but not for a tech support, which reworks the one item.
    const IntSelector& QuantitySelector() const { return *_quantitySelector; }
    /// Whether the structure itself is shown, rather than an icon.
    bool ShowsPreview() const { return _previewMsg.has_value(); }

protected:
    void OnAwake() override;
    void OnDisable() override;

private:
    /// The most that one craft may ask for: what the bag's materials allow, within a craft's bound, and at least one.
    int MostQuantity() const;
    void OnQuantityChanged();
    void RefreshHelpLabel();
    void SetPreviewTextureMode();
    /// The structure that the estimate shows; none goes back to the icon.
    void SetPreview(const std::optional<Messages::ArtifactPreview>& preview);
    void SetPreviewFrameSize(bool big);
    void OpenPreview();
    void ShowRecipeIcon();
    const Crafting::RecipeReform* ReformRecipe() const;
    void ShowSuccessRate(std::optional<float> rate);
    void ShowSuccessRateHelp();
    /// The level, coloured by how it compares with the materials' average level; "?" without one.
    std::string CreateLevelText(std::optional<int> level) const;
    void ShowRareEffect(int unrevealed);
    void RefreshBonusWidget();
    std::string MakeCraftSuccessRateHelpText() const;

public:
    /// What the help of the success rate says for the present work; empty for none.
    std::string SuccessRateHelpText() const;

private:
    /// "예상 결과", or "개조 결과" for a remodelling.
    Link<UILabel> _helpLabel;
    /// Over the structure: a touch shows it large.
    Link<Node> _moreInfoButton;
    /// The success rate's line, whose touch explains it.
    Ref<Selectable> _helpTouchBox;
    /// The frame of the icon or the structure, which grows for a structure.
    Link<UIWidget> _previewWidget;
    Link<ItemIconTex> _iconResult;
    /// Told over the faded icon: the structure shows once every material is chosen.
    Link<UILabel> _iconResultLabel;
    Link<UIModelViewer> _previewTexture;
    /// Shown, and played, while the estimate keeps rare tags back.
    Ref<TweenerPlayer> _rareResultEffect;
    /// The name, the level and, for more than one unit, how many there will be.
    Link<UILabel> _textName;
    Link<ExpectResultDetailWidget> _expectResultDetailWidget;
    /// Opens the extra items that the recipe may bring; only for a recipe that has some.
    Ref<Selectable> _bonusItemWidget;
    /// The units of a craft.
    Link<IntSelector> _quantitySelector;
    /// The stepper's row, with its caption.
    Link<Node> _quantityRow;
    /// The chance of success, with the mark whose touch explains it.
    Link<UISpriteLabel> _textSuccessRate;
    /// Shown only while a structure is remodelled.
    Link<Node> _remodelingWidget;
    /// The level's colours by the per cent that it makes of the materials' average level, thresholds descending.
    std::vector<Color> _resultLevelRateTextColors;
    std::vector<float> _resultLevelRatePercentages;
    bool _isCraft = false;
    CraftSlotContainer* _craft = nullptr;
    BuildSlotContainer* _build = nullptr;
    /// The last craft estimation shown, for the help and the bonus items.
    std::optional<Messages::CraftEstimationInfo> _craftEstimation;
    /// The structure last shown, which a touch opens large.
    std::optional<Messages::ArtifactPreview> _previewMsg;
};

} // namespace Tarvish
