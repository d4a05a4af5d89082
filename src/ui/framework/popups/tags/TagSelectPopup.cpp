/*
 * Narrows the tags in steps: all the searchable ones, those that the caller offers, then those
 * that match the search, which the grid shows. The chosen set is kept apart from these lists, so a
 * search hides a chosen tag without dropping it. Clicks in the grid and on the chips change that
 * set and redraw the strip. Confirming copies it into the set that hiding reports. Set must run
 * for each showing, as it refreshes the lists and takes the handler.
 */
#include "ui/framework/popups/tags/TagSelectPopup.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/items/Tags.h"
#include "logic/items/TagData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/tags/ItemTagWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UIInput.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(TagSelectPopup, _layout, _selectedTagScroll, _entireTagScroll, _selectedTagWidget, _textInput,
                 _removeSearchLabelButton, _confirmButton, _closeButton);

std::vector<std::string> TagSelectPopup::SearchableTags() {
    struct Entry {
        std::string Id;
        Shared::Item::TagGrade Grade;
    };
    std::vector<Entry> entries;
    for (const auto& [id, tag] : Yaml::TagYaml::All())
        if (tag.Visible && !tag.Unsearchable) entries.push_back({id, tag.Grade});
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        // The comparison is turned round for grades only: grades 3, 1, 3 with ids b, a, a come out
        // as 3 a, 3 b, 1 a.
        if (a.Grade != b.Grade) return static_cast<int>(a.Grade) > static_cast<int>(b.Grade);
        return a.Id < b.Id;
    });
    std::vector<std::string> ids;
    for (Entry& entry : entries) ids.push_back(std::move(entry.Id));
    return ids;
}

// The result depends on the order of the input: ids a, b, c named Fire, Ice, Fire give only c.
// With the list sorted by grade, the tag of the highest grade keeps the plain name.
std::set<std::string> TagSelectPopup::DuplicatedNameTags(const std::vector<std::string>& tags) {
    std::set<std::string> seenNames;
    std::set<std::string> duplicated;
    for (const std::string& id : tags)
        if (!seenNames.insert(TagData::GetTagName(id)).second) duplicated.insert(id);
    return duplicated;
}

std::vector<std::string> TagSelectPopup::FilterTags(const std::vector<std::string>& tags,
                                                    const std::optional<std::set<std::string>>& filter) {
    // No filter and an empty filter differ: the first keeps every tag, the second none.
    if (!filter) return tags;
    std::vector<std::string> kept;
    std::ranges::copy_if(tags, std::back_inserter(kept), [&](const std::string& id) { return filter->contains(id); });
    return kept;
}

void TagSelectPopup::OnAwake() {
    Init();
}

void TagSelectPopup::Init() {
    // Both OnAwake and Set come here, and whichever is first does the work. A second pass would
    // add every click handler again.
    if (std::exchange(_initialized, true)) return;
    UIExtension::Show(_removeSearchLabelButton, false);

    // The first function binds a cell to a tag and reads its state from the chosen set. The second
    // wires the click without capturing an id: the handler finds the tag from the cell's position,
    // so it holds whichever tag the cell shows.
    _tagScrollView = _entireTagScroll->Initialize<std::string, TagButtonWidget>(
        [this](TagButtonWidget& button, const std::string& id) {
            button.Set(id, Label(id));
            button.Select(_selectedTags.contains(id));
        },
        [this](TagButtonWidget& button) {
            button.Button().Clicked.Add(this, [this, target = Ref(&button)] { OnClickTagButton(*target); });
        });
    _selectedTagScroll->Nodes.Init();

    _closeButton->Clicked.Add(this, [this] { Hide(); });
    _confirmButton->Clicked.Add(this, &TagSelectPopup::OnTryConfirmOnModal);
    _removeSearchLabelButton->Clicked.Add(this, &TagSelectPopup::ClearSearch);
    _textInput->OnSubmit.Add(this, &TagSelectPopup::Search);
    _textInput->SetDefaultText(L10N::T::_("속성 검색"));
}

std::string TagSelectPopup::Label(const std::string& id) const {
    return _duplicatedNameTags.contains(id) ? TagData::GetTagNameAndPurpose(id) : TagData::GetTagName(id);
}

void TagSelectPopup::Set(const std::vector<std::string>& searchOption, OnHidden hidePopupCalled,
                         const std::optional<std::set<std::string>>& tagsToShow) {
    Init();
    // The tables arrive with the island, after the interface has started, and may be replaced by the next one.
    _entireTags = SearchableTags();
    // Has to precede the redraws below, since Label looks here to decide whether a name needs its
    // purpose added.
    _duplicatedNameTags = DuplicatedNameTags(_entireTags);
    // A hide without a confirm then reports an empty set and not the choice of an earlier showing.
    _confirmedTags.clear();
    _selectedTags = {searchOption.begin(), searchOption.end()};
    _onOk = std::move(hidePopupCalled);
    // The filter limits the grid alone. A tag in searchOption that it leaves out stays chosen and
    // still gets a chip.
    _availableTags = _searchedTags = FilterTags(_entireTags, tagsToShow);
    _textInput->SetValue("", false);
    UIExtension::Show(_removeSearchLabelButton, false);
    UpdateSelectedTagsWidget();
    UpdateTagsScroll(_searchedTags);
}

void TagSelectPopup::UpdateSelectedTagsWidget() {
    auto& chips = _selectedTagScroll->Nodes;
    // One chip for each chosen tag, in the order of the set, which is by id and not by the time of
    // choosing.
    chips.Set(static_cast<int>(_selectedTags.size()));
    int index = 0;
    for (const std::string& id : _selectedTags)
        chips.Get<ItemTagWidget>(index++)->Set(Label(id), {this, [this, id] { RemoveTag(id); }});

    if (_selectedTags.empty()) {
        _selectedTagWidget->SetHeight(EmptyStripHeight);
    } else {
        _selectedTagWidget->SetHeight(StripHeight);
        _selectedTagScroll->Reposition();
    }
    UIExtension::Show(_selectedTagScroll, !_selectedTags.empty());

    // Three quarters of the screen, up to MaxSide: a screen of 1000 by 1600 gives 750 by 960.
    const int width = std::min(UIManager::ScreenWidth() * 3 / 4, MaxSide);
    const int height = std::min(UIManager::ScreenHeight() * 3 / 4, MaxSide);
    const Vector2 size = _layout.UpdateLayout(static_cast<float>(width), static_cast<float>(height));
    Widget().SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    UIUtility::UpdateAnchors(GetNode());
    _confirmButton->SetDisabled(_selectedTags.empty());
}

// Takes the list by value, so passing _searchedTags leaves the member intact for the lookup of
// clicks.
void TagSelectPopup::UpdateTagsScroll(std::vector<std::string> tags) {
    _tagScrollView->SetList(std::move(tags));
    _entireTagScroll->ResetPosition();
}

void TagSelectPopup::OnClickTagButton(TagButtonWidget& button) {
    const int position = _tagScrollView->IndexOf(button);
    // The position counts only within the list on show, so an unknown cell (a negative position)
    // or one past the end is ignored.
    if (position < 0 || position >= std::ssize(_searchedTags)) return;
    const std::string& id = _searchedTags[position];
    const bool selected = !_selectedTags.contains(id);
    if (selected)
        _selectedTags.insert(id);
    else
        _selectedTags.erase(id);
    button.Select(selected);
    UpdateSelectedTagsWidget();
    _selectedTagScroll->MoveToNode(static_cast<int>(_selectedTags.size()), false, true);
}

void TagSelectPopup::RemoveTag(const std::string& id) {
    _selectedTags.erase(id);
    UpdateSelectedTagsWidget();
    // The grid is set again because the removed tag's cell may be in view and must lose its
    // selected look.
    UpdateTagsScroll(_searchedTags);
}

void TagSelectPopup::Search() {
    const std::string text{Strings::Trim(_textInput->GetValue())};
    // Blank text leaves the grid as it is; it does not undo an earlier search.
    if (text.empty()) return;
    _searchedTags.clear();
    // Starts from the offered tags and not from the last results, so a second search can find what
    // the first left out. It matches the plain name, even for tags labelled with their purpose.
    std::ranges::copy_if(_availableTags, std::back_inserter(_searchedTags), [&](const std::string& id) {
        return Strings::ContainsIgnoreCase(TagData::GetTagName(id), text);
    });
    _tagScrollView->SetList(_searchedTags);
    _entireTagScroll->Reposition(true, false);
    // Shown only if the search left something out: 5 matches of 40 show it, 40 of 40 do not.
    UIExtension::Show(_removeSearchLabelButton, _searchedTags.size() < _availableTags.size());
}

void TagSelectPopup::ClearSearch() {
    _searchedTags = _availableTags;
    _tagScrollView->SetList(_searchedTags);
    _entireTagScroll->Reposition(false, true);
    _textInput->SetValue("", false);
    _textInput->SetSelected(false);
    UIExtension::Show(_removeSearchLabelButton, false);
}

void TagSelectPopup::OnTryConfirmOnModal() {
    // Must come before Hide, because OnHide reports this set.
    _confirmedTags = _selectedTags;
    Hide();
}

void TagSelectPopup::OnTryCancelOnModal() {
    _confirmedTags.clear();
    Hide();
}

void TagSelectPopup::OnHide() {
    TooltipBase::OnHide();
    // Each showing reports once, to its own caller: the popup is shared, and a later showing that nobody set up must
    // not tell the last one that its choice was emptied.
    if (const OnHidden onOk = std::exchange(_onOk, {})) onOk(_confirmedTags);
}

} // namespace Tarvish
