// The pattern popup: the player picks a part of a structure (or all of its patterned parts at once), then a pattern,
// sees it on a preview of the structure, and confirming sends the structure's changed look.
//
//     UIManager::Popup()->Tooltip<SelectModularPartTexturePopup>()->Show(artifact);
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class Artifact;
class IModelHandle;
class QGridScrollView;
class SelectableButton;
class UILabel;
class UIModelViewer;

class SelectModularPartTexturePopup : public TooltipBase {
    COMPONENT(SelectModularPartTexturePopup, TooltipBase)

public:
    /// The one entry of a structure that is not built of parts: every patterned model at once.
    static constexpr std::string_view CommonPart = "common";

    /// Offers the structure's patterned parts; says "개조 불가" when it has none.
    void Show(Artifact& artifact);
    using TooltipBase::Show;

    bool IsPatternPage() const;
    const std::string& SelectedPart() const { return _selectedId; }
    const std::optional<std::string>& SelectedTexture() const { return _selectedTexture; }
    UIModelViewer& Preview() const { return *_previewTexture; }

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

private:
    struct Part {
        std::string Id;
        std::string Name;
    };

    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnShow() override;
    void OnHide() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

    const Part* FindPart(const std::string& id) const;
    /// The chosen part's models in the preview; none while the preview has no such part.
    IModelHandle* PreviewPart(const std::string& id) const;
    void SelectPart(const std::string& id);
    void SelectTexture(const std::optional<std::string>& texture);
    void ShowPartPage();
    void ShowPatternPage();
    void OnClickPart();
    void OnClickTexture();
    void OnConfirm();
    void OnPlayerMoveStarted() { Hide(); }

    Link<UILabel> _titleLabel;
    Link<UIModelViewer> _previewTexture;
    Link<UIWidget> _partsContainer;
    ListObjectPool<> _partsNodes;
    Link<SelectableButton> _confirmButton;
    Link<UIWidget> _texturesContainer;
    Link<QGridScrollView> _textureScrollView;

    Ref<Artifact> _artifact;
    std::vector<Part> _remodelingParts;
    std::set<std::string> _categories;
    std::vector<std::string> _textures;
    std::string _selectedId;
    std::optional<std::string> _selectedTexture;
};

} // namespace Tarvish
