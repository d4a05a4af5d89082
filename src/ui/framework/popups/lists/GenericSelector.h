// A list of texts from which the player picks one, or up to some number, and confirms.
#pragma once

#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/lists/GenericSelectorItem.h"

#include <string>

namespace Tarvish {

class UILabel;

/// What is set holds until the next hide. After a change while it is shown, call MarkAsChanged.
class GenericSelector : public TooltipBase {
    COMPONENT(GenericSelector, TooltipBase)

public:
    /// Given the earliest of the selections, and all of them in the order in which they were made. Neither is called
    /// when the player confirms the defaults.
    using OnSelected = Callback<void(int index)>;
    using OnMultiSelected = Callback<void(const std::vector<int>& indices)>;

    void ResetArguments() { _arguments = {}; }
    void SetTitle(std::string title) { _arguments.Title = std::move(title); }
    void SetInfo(std::string info) { _arguments.Info = std::move(info); }
    void SetConfirmText(std::string text) { _arguments.ConfirmText = std::move(text); }
    void AddItem(std::string text) { _arguments.Items.push_back(std::move(text)); }
    void SetSelected(OnSelected onSelected) { _arguments.Single = std::move(onSelected); }
    void SetSelected(OnMultiSelected onMultiSelected) { _arguments.Multiple = std::move(onMultiSelected); }
    /// Selecting more drops the earliest selection.
    void SetSelectableCount(int count) { _arguments.SelectableCount = std::max(1, count); }
    void DefaultSelectedIndex(int index);
    void BlurOn() { _arguments.IsBlur = true; }

private:
    struct Arguments {
        std::string Title;
        std::string Info;
        std::string ConfirmText;
        std::vector<std::string> Items;
        std::vector<int> DefaultSelected;
        std::vector<int> Selected;
        int SelectableCount = 1;
        bool IsBlur = false;
        OnSelected Single;
        OnMultiSelected Multiple;
    };

    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnShow() override;
    void OnHide() override;
    void OnTryConfirmOnModal() override { OnConfirmed(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

    bool IsSelected(int index) const;
    void DropSurplus(std::vector<int>& indices) const;
    void OnClickItemNode(GenericSelectorItem& row);
    void RefreshSelectedView();
    void OnConfirmed();

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _infoWidget;
    Link<UILabel> _infoLabel;
    Link<QInfiniteScrollView> _scrollView;
    Link<SelectableButton> _confirmButton;
    RectLayout _layout;

    Ref<QInfiniteScrollView::View<std::string, GenericSelectorItem>> _view;
    Arguments _arguments;
};

} // namespace Tarvish
