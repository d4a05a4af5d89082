// A structure shown large, to turn and look at before it is built or remodelled.
//
//     if (auto* popup = PopupGroup::Take<ModelPreviewPopup>()) popup->Show(preview, L10N::T::_("미리보기"));
#pragma once

#include "net/messages/structures/Building.h"
#include "ui/framework/popups/TooltipBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UIModelViewer;

class ModelPreviewPopup : public TooltipBase {
    COMPONENT(ModelPreviewPopup, TooltipBase)

public:
    void Show(const Messages::ArtifactPreview& preview, const std::string& title);
    /// The arguments with which the crafting screen's preview and this popup show a structure.
    static void ShowArtifact(UIModelViewer& viewer, const Messages::ArtifactPreview& preview);

protected:
    void FillData() override;
    void OnHide() override;
    void OnTryCancelOnModal() override { Hide(); }

private:
    Link<UILabel> _title;
    Link<UIModelViewer> _viewer;
    std::optional<Messages::ArtifactPreview> _preview;
};

} // namespace Tarvish
