// A structure shown large, to turn and look at before it is built or remodelled.
//
//     if (auto* popup = PopupGroup::Take<ModelPreviewPopup>()) popup->Show(preview, L10N::T::_("미리보기"));
#pragma once

#include "logic/input/InputCommand.h"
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

    /// A pinch or the wheel brings the structure nearer; a drag moves it about the stage. Neither reaches the world.
    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

protected:
    void FillData() override;
    void OnShow() override;
    void OnHide() override;
    void OnTryCancelOnModal() override { Hide(); }

private:
    void OnZoomGesture(const InputCommandMessage& message);
    void OnPanningGesture(const InputCommandMessage& message);

    Link<UILabel> _title;
    Link<UIModelViewer> _viewer;
    std::optional<Messages::ArtifactPreview> _preview;
};

} // namespace Tarvish
