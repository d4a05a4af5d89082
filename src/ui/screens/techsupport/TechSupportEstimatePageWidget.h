// The tech-support page of one item: its reform with the state of its estimate and how long that stays valid, the
// tags and materials, and the buttons that clear the reform, ask for an estimate and carry the tech support out.
#pragma once

#include "engine/scene/Component.h"
#include "logic/crafting/TechSupportTarget.h"
#include "net/messages/structures/PropKey.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/skin/SpriteData.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {
class Artifact;
class Selectable;
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;
namespace Crafting {
class RecipeReform;
}
namespace Messages {
struct ReformSlot;
struct TechSupportEstimate;
} // namespace Messages
} // namespace Tarvish

namespace Tarvish::UI {

class TechSupportEstimateEffectsAndMaterialsWidget;

class TechSupportEstimatePageWidget : public Component, public IUIInitializable {
    COMPONENT(TechSupportEstimatePageWidget, Component)

public:
    static constexpr float WarningSeconds = 3;
    static constexpr const char* HelpCardNews = "techsupport_help";

    Messages::PropKey PropKey;
    Crafting::TechSupportTarget Target;

    void Init() override;
    void SetArtifact(const Artifact& workbench);
    void SetItem(Crafting::TechSupportTarget target);
    void Refresh();
    void RefreshItem();
    void RefreshDecoration(const Crafting::RecipeReform* recipe, const std::optional<Messages::ReformSlot>& slot);
    void RefreshEstimate(const std::optional<Messages::TechSupportEstimate>& estimate);
    void OpenCraftGroupForTechSupport();
    /// A (name, change) pair for each tag that the estimate would lower.
    std::vector<std::pair<std::string, std::string>> GetReformWarnings() const;

    static void ShowShutdownWarningMsg();
    static std::string GetRemainTimeText(double validUntil);

    TechSupportEstimateEffectsAndMaterialsWidget& Effects() const { return *_estimateEffectsAndMaterialsWidget; }

private:
    void OnAwake() override;
    void OnRemoveButton();
    void OnIssueButton();
    void OnReformButton();
    void ShowCardNews();

    Link<Node> _notSelected;
    Link<Selectable> _techSupportHelpButton;
    Ref<Selectable> _cardNewsButton;
    Link<Node> _upper;
    Link<UISprite> _iconDecoration;
    Link<UILabel> _textDecorationName;
    Link<UILabel> _textItemName;
    Link<SelectableButton> _removeButton;
    Link<UISprite> _iconEstimate;
    Link<UISpriteLabel> _textEstimate;
    Link<UISpriteLabel> _textRemainTime;
    Link<SelectableButton> _issueButton;
    Link<TechSupportEstimateEffectsAndMaterialsWidget> _estimateEffectsAndMaterialsWidget;
    Link<Node> _lower;
    Link<Node> _noEstimate;
    Link<Node> _reform;
    Link<SelectableButton> _reformButton;
    SpriteData _noEstimateSprite;
    SpriteData _estimateSprite;
    bool _initialized = false;
};

} // namespace Tarvish::UI
