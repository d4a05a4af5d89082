// The remodelling popup of a building online: the parts that can be remodelled, one of which pulses in a preview of
// the building, and confirming takes the chosen part to the crafting screen for its materials.
//
//     UIManager::Popup()->Tooltip<SelectRemodelingPartPopup>()->Show(artifact);
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class Artifact;
class IModelHandle;
class SelectableButton;
class UILabel;
class UIModelViewer;

namespace Building {
class Blueprint;
}

class SelectRemodelingPartPopup : public TooltipBase {
    COMPONENT(SelectRemodelingPartPopup, TooltipBase)

public:
    /// One part in the preview, which pulses while it is chosen and finishes its pulse once it is not.
    struct PreviewPart {
        IModelHandle* Model = nullptr;
        Tarvish::Color Color = Colors::White;
        std::optional<float> SelectedAt;
        std::optional<float> UnselectedAt;

        void Mark(bool selected, float now);
        /// Its colour at that moment of the engine's clock.
        Tarvish::Color Pulse(float now);

    private:
        bool _selected = false;
    };

    /// With one variant the crafting screen takes it at once; with more the player chooses.
    void Show(Artifact& artifact);
    using TooltipBase::Show;

    const std::string& SelectedId() const { return _selectedId; }
    int VariantCount() const { return _remodelingParts ? static_cast<int>(_remodelingParts->size()) : 0; }

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

private:
    using Variants = OrderedMap<std::string, std::shared_ptr<Building::Blueprint>>;

    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnShow() override;
    void OnHide() override;
    void OnVisibleUpdate() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

    void SelectPart(const std::string& id);
    void PartClicked();
    void OnConfirm();
    /// Hands the variant to the crafting screen, where its materials go in.
    void Remodel(const Building::Blueprint& variant);
    void OnPlayerMoveStarted() { Hide(); }

    Link<UILabel> _titleLabel;
    Link<UIModelViewer> _previewTexture;
    Link<UIWidget> _partsContainer;
    ListObjectPool<> _partsNodes;
    Link<SelectableButton> _confirmButton;

    Ref<Artifact> _artifact;
    const Variants* _remodelingParts = nullptr;
    std::string _selectedId;
    std::map<std::string, PreviewPart> _previewParts;
};

} // namespace Tarvish
