// The build placement screen: puts the placement grid and the preview of a structure on the world, zooms the camera
// out, and keeps confirm, cancel and rotate beside the preview. Confirming hands the chosen place to the caller.
// BuildGridGroup is the mobile screen, BuildGridGroup_PC the PC one. It is made when first opened; a hook beside it
// plays the gauges of occupying a site and of building on it, which run whether the screen is open or not.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Rect.h"
#include "logic/building/BuildSystem.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/building/BuildLocator.h"

#include <array>
#include <optional>
#include <string>

namespace Tarvish {

class SelectableWidget;
class UILabel;
class UIWidget;

class BuildGridGroupBase : public UIBase {
    COMPONENT(BuildGridGroupBase, UIBase)
public:
    static constexpr float GridZoom = 0.42f;

    struct Arguments {
        Callback<void(const BuildSystem::GridResult&)> Confirmed;
        std::string WarningAreaInAndOut;
        std::string WarningEstateOut;
        std::string Comment;
        BuildLocator::Arguments Args;
    };

    /// The main entry: for a blueprint, on the ground or on the storey of the building the player stands in.
    static void Open(const Building::Blueprint& blueprint, std::optional<Point2> size, std::optional<int> stories,
                     bool hasRoof, std::optional<Messages::ArtifactDisplay> display,
                     Callback<void(const BuildSystem::GridResult&)> onConfirm);
    static void Open(const Building::Blueprint& blueprint, Callback<void(const BuildSystem::GridResult&)> onConfirm);
    /// Ready-made arguments, without the checks of the main entry.
    static void Open(Arguments arguments);
    using UIBase::Open;

    /// The buttons of the placing, with their keys, while the placing shows; null otherwise.
    static const Node* ShownButtons();

    void Set(Arguments arguments);
    void SetComment(const std::string& text);
    bool IsSoundOcclusion() const override { return false; }

protected:
    static BuildGridGroupBase* Find();

    void OnStart() override;
    void OnDestroy() override;
    virtual void SetButtons(bool rotatable);

    void ConfirmGridSelection_OnClick();
    void OnCanceled();
    void RotatePreview_OnClick();

    Link<SelectableWidget> _confirmGridSelectionButton;
    Link<SelectableWidget> _cancelGridSelectionButton;
    Link<SelectableWidget> _rotatePreviewButton;
    /// Rotate, confirm and cancel, as the template laid them out.
    std::array<Vector3, 3> _buttonPositions{};
    std::string _commentTitle;
    std::string _comment;
    Link<UIWidget> _commentWidget;
    Link<UILabel> _commentLabel;
    Link<Node> _buttonContainer;
    Link<Node> _refusalWidget;
    Link<UILabel> _refusalLabel;

private:
    void OnLateUpdate() override;
    void SetZoomOutMode(bool enable);
    void OnConfirm();
    void BuildLocatorPreviewPositionUpdated();
    void ClearTheWayForThePreview();
    /// Whether the preview is drawn over an area given in the screen's units about its centre; not before it shows.
    static bool PreviewCovers(const Rect& area);

    Arguments _arguments;
    bool _isZoomOut = false;
    float _prevZoom = 1;
    bool _started = false;
    /// The word at the top has faded, or is fading, to let the preview under it be seen.
    bool _commentMakesWay = false;
};

} // namespace Tarvish
