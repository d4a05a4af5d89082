// What the exchange of one stone gives at each of its levels.
#pragma once

#include "core/shared/Season2.h"
#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class QScrollView;
class SelectableButton;
class UILabel;

class WarpRushRewardListPopup : public TooltipBase {
    COMPONENT(WarpRushRewardListPopup, TooltipBase)

public:
    void Set(Shared::Season2::ResourceType stone);

private:
    void OnAwake() override;
    void FillData() override;
    // Confirming from the modal does the same as clicking the confirm button: it closes the list
    // and sends nothing.
    void OnTryConfirmOnModal() override { Hide(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton.Get()}; }

    Link<UILabel> _title;
    Link<QScrollView> _itemList;
    Link<SelectableButton> _confirmButton;
    // Invalid until the first Set. FillData looks the levels up by this value, so it must name the
    // stone before the rows are built.
    Shared::Season2::ResourceType _currentResourceType = Shared::Season2::ResourceType::Invalid;
};

} // namespace Tarvish
