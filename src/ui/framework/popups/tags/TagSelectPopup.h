// The popup in which the player chooses item tags as a filter: a grid of every searchable tag, a strip of the
// chosen ones, a search box, confirm and close. Hiding reports the confirmed set, which is empty unless confirmed.
//
//     auto* popup = UIManager::Popup()->Tooltip<TagSelectPopup>();
//     popup->Show();
//     popup->Set(chosen, {this, &Bag::ApplyTags}, bagTags);
#pragma once

#include "ui/framework/controls/scrolling/QGridInfiniteScrollView.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/tags/TagButtonWidget.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

class QScrollView;
class SelectableWidget;
class UIInput;
class UIPanel;

class TagSelectPopup : public TooltipBase {
    COMPONENT(TagSelectPopup, TooltipBase)

public:
    using OnHidden = Callback<void(const std::set<std::string>& tags)>;

    static constexpr int StripHeight = 76;
    static constexpr int EmptyStripHeight = 14;
    static constexpr int MaxSide = 960;

    /// The choice to start from, the handler told on hide, and the tags to offer (none: every searchable tag).
    void Set(const std::vector<std::string>& searchOption, OnHidden hidePopupCalled,
             const std::optional<std::set<std::string>>& tagsToShow = std::nullopt);

    /// The tags of `tags` that are in `filter`, in the order of `tags`; all of them without a filter.
    static std::vector<std::string> FilterTags(const std::vector<std::string>& tags,
                                               const std::optional<std::set<std::string>>& filter);
    /// Every visible, searchable tag of the table, the highest grade first, then by id.
    static std::vector<std::string> SearchableTags();
    /// The tags after the first of each display name, which are labelled with their purpose too.
    static std::set<std::string> DuplicatedNameTags(const std::vector<std::string>& tags);

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

    const std::set<std::string>& SelectedTags() const { return _selectedTags; }
    const std::vector<std::string>& SearchedTags() const { return _searchedTags; }

private:
    void Init();
    void OnAwake() override;
    void OnHide() override;
    void OnTryConfirmOnModal() override;
    void OnTryCancelOnModal() override;
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

    std::string Label(const std::string& id) const;
    void UpdateSelectedTagsWidget();
    void UpdateTagsScroll(std::vector<std::string> tags);
    void OnClickTagButton(TagButtonWidget& button);
    /// A chosen tag's chip was tapped.
    void RemoveTag(const std::string& id);
    void Search();
    void ClearSearch();

    RectLayout _layout;
    Link<QScrollView> _selectedTagScroll;
    Link<QGridInfiniteScrollView> _entireTagScroll;
    Link<UIWidget> _selectedTagWidget;
    Link<UIInput> _textInput;
    Link<Selectable> _removeSearchLabelButton;
    Link<SelectableButton> _confirmButton;
    Link<Selectable> _closeButton;

    OnHidden _onOk;
    std::vector<std::string> _entireTags;
    std::vector<std::string> _availableTags;
    std::vector<std::string> _searchedTags;
    std::set<std::string> _duplicatedNameTags;
    std::set<std::string> _selectedTags;
    std::set<std::string> _confirmedTags;
    Ref<QGridInfiniteScrollView::View<std::string, TagButtonWidget>> _tagScrollView;
    bool _initialized = false;
};

} // namespace Tarvish
