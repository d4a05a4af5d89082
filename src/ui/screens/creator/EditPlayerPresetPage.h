// The creator's page for the gender and the former job, which decides the clothes and the first skill.
#pragma once

#include "core/shared/Player.h"
#include "ui/screens/creator/IEditPlayerDisplayPage.h"

#include <optional>

namespace Tarvish {

class BinaryToggleSlider;
class NodesScrollView;
class RectLayoutComponent;
class SelectionMarker;
class UILabel;

/// A node of the list has the children "Text" and "Icon"; its index is its job's number.
class EditPlayerPresetPage : public IEditPlayerDisplayPage {
    COMPONENT(EditPlayerPresetPage, IEditPlayerDisplayPage)

    void OnInitialize() override;
    void OnShow() override;

    void SelectJobNode(const std::optional<Shared::Player::Job>& job);

    Link<BinaryToggleSlider> _genderSelector;
    Link<NodesScrollView> _presetScrollView;
    Link<SelectionMarker> _crosshairMarker;
    Link<RectLayoutComponent> _infoWidget;
    Link<UILabel> _selectedJobLabel;
    Link<UILabel> _infoTitleLabel;
    Link<UILabel> _infoDescriptionLabel;
};

} // namespace Tarvish
