/*
 * Edits a market search in place: Open takes a pointer to the caller's option, and the text, tag,
 * price and level fields write to it. Refresh goes the other way and redraws labels and chips from
 * the option, so a handler changes the option first and refreshes after. Price and tags are chosen
 * in popups that answer later through callbacks, while levels are built up with buttons that act
 * on the selected level field. Search stores the keyword, remembers it in the history, raises
 * SearchClicked and closes. The layout runs again whenever the chips or the list's width change.
 */
#include "ui/screens/market/MarketSearchWidget.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/items/Prototypes.h"
#include "logic/items/TagFilter.h"
#include "logic/market/SearchOption.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/popups/tags/ItemTagWidget.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/market/SearchInfoItemNode.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/layout/VerticalLayoutWidget.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <set>

namespace Tarvish {

DEFINE_COMPONENT(MarketSearchWidget, _searchStatueLabel, _textSearchCaption, _textSearchWidget, _tagFieldWidget,
                 _minPriceWidget, _maxPriceWidget, _minLevelWidget, _maxLevelWidget, _textInput,
                 _searchHistoryContainer, _searchHistoryItems, _tagHolder, _minPriceLabel, _maxPriceLabel,
                 _minLevelLabel, _maxLevelLabel, _levelContainer, _levelButtons, _clearButton, _searchButton,
                 _searchListLayout, _searchListScrollView, _animWidget);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

// Twelve digits do not fit a 32-bit integer, hence the 64-bit type.
constexpr std::int64_t MaxPrice = 999'999'999'999;
constexpr int LevelButtonGap = 5;

// A node counts as under itself, and a null node is under nothing.
bool IsUnder(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// Left to right from the top-left corner of the pool's parent, onto the next line when one is full. The parent is
/// the chips' clipping panel.
template <class Chip>
void FlowChips(const ListObjectPool<Chip>& chips, int margin) {
    Node* parent = chips.Parent();
    const auto* area = UIUtility::NeededOn<UIRect>(parent, "to run the chips in");
    if (!area) return;
    const Box2 box = area->LocalBox();
    float x = box.Min.x;
    // Y grows upwards here: lines start at the top edge and later ones are placed by subtracting.
    float y = box.Max.y;
    for (int i = 0; i < chips.Count(); ++i) {
        Node* node = chips[i]->GetNode();
        const auto* widget = node->Get<UIWidget>();
        const float width = widget ? static_cast<float>(widget->Width()) : 0;
        const float height = widget ? static_cast<float>(widget->Height()) : 0;
        // The first test keeps a chip wider than the whole area on its line instead of leaving an
        // empty line above it. In an area from 0 to 300 with margin 10, chips 120 wide start at 0
        // and 130; the third would run from 260 to 380, so it goes back to 0 on the next line.
        if (x > box.Min.x && x + width > box.Max.x) {
            x = box.Min.x;
            y -= height + margin;
        }
        // The node is put at the chip's left edge and half its height below the line's top, so
        // chips need their origin at the middle of the left side.
        node->SetLocalPosition({x, y - height / 2, 0});
        x += width + margin;
    }
}

} // namespace

void MarketSearchWidget::Init() {
    // Open calls this each time; without the guard every handler below would be attached again and
    // one click would act several times.
    if (std::exchange(_isInit, true)) return;
    _animWidget->SetAlpha(0, false);

    _levelButtons.Init();
    // One more than the terms: button 0 clears and button i adds term i - 1, so three terms make
    // four buttons.
    _levelButtons.Set(static_cast<int>(_levelTerms.size()) + 1);
    for (int i = 0; i < _levelButtons.Count(); ++i) {
        auto* button = _levelButtons[i];
        if (i == 0) {
            button->SetIcon("market_icon_refresh_small");
            button->Clicked.Add(this, &MarketSearchWidget::OnClickLevelClearButton);
        } else {
            const int term = _levelTerms[i - 1];
            button->SetText(std::to_string(term));
            button->Clicked.Add(this, [this, term] { OnClickLevelTermButton(term); });
        }
    }
    if (auto* row = _levelButtons.Parent() ? _levelButtons.Parent()->Get<UIWidget>() : nullptr)
        row->AddOnChange(this, [this] { UpdateLevelButton(); });
    UpdateLevelButton();

    // The chips' row is as tall as the chips need at the width the row is given, and no lower than its field.
    if (auto* tags = _tagHolder->GetNode()->Parent()->Parent()->Get<UIWidget>()) {
        _searchListLayout->AddCompatible(
            tags, {this, [this, tags](std::optional<float> width, std::optional<float>) {
                       const float rowWidth = width.value_or(tags->GetWidth());
                       // The part of the row the chip holder does not cover. With a row of 400 and
                       // a holder of 380 it is 20, so for an offered width of 500 the chips are
                       // measured at 480.
                       const float inset = tags->GetWidth() - _tagHolder->GetWidth();
                       const float chips = _tagHolder->UpdateLayout(rowWidth - inset, {}).y;
                       return Vector2(rowWidth,
                                      std::max(chips, _tagFieldWidget->GetNode()->Get<UIWidget>()->GetHeight()));
                   }});
    }

    // Turned upright or back, the rows are laid out again at the new width.
    if (auto* list = _searchListLayout->GetNode()->Get<UIWidget>()) {
        list->AddOnChange(this, [this, list] {
            // The new width is stored even while closed, and a change of height alone does no
            // layout. Opening lays the rows out in any case, through Refresh.
            if (std::exchange(_listWidth, list->GetWidth()) != list->GetWidth() && _isOpen) UpdateListLayout();
        });
    }

    _textInput->OnFocus.Add(this, &MarketSearchWidget::OnFocus);
    // Submitting only gives up the focus, and OnFocus stores the keyword when that happens; the
    // search itself starts from the search button.
    _textInput->OnSubmit.Add(this, [this] { _textInput->RemoveFocus(); });
    _textInput->SetDefaultText(_("아이템 이름을 입력하세요"));

    _minPriceWidget->Clicked.Add(this, [this] { OnClickPriceWidget(true); });
    _maxPriceWidget->Clicked.Add(this, [this] { OnClickPriceWidget(false); });
    _minLevelWidget->Clicked.Add(this, [this] { OnClickLevelWidget(true); });
    _maxLevelWidget->Clicked.Add(this, [this] { OnClickLevelWidget(false); });
    _tagFieldWidget->Clicked.Add(this, &MarketSearchWidget::OnClickTagWidget);
    _clearButton->Clicked.Add(this, &MarketSearchWidget::OnClickClearButton);
    _searchButton->Clicked.Add(this, &MarketSearchWidget::Search);
    // SetToggleAsSelected treats these as one group with at most one selected. A new field has to
    // be added here, or selecting another one would not deselect it.
    _selectableWidgets = {&*_textSearchWidget, &*_tagFieldWidget, &*_minPriceWidget,
                          &*_maxPriceWidget,   &*_minLevelWidget, &*_maxLevelWidget};
    _searchHistoryItems.Init();
    // Reports clicks outside this widget too, and still does while it is closed, so OnClicked
    // checks for that itself.
    EventCamera::Clicked.Add(this, &MarketSearchWidget::OnClicked);
}

void MarketSearchWidget::OnEnable() {
    Enabled.Raise(true);
    // A node switched on from elsewhere goes off again unless Open was called. Open therefore sets
    // _isOpen before it activates the node.
    if (!_isOpen) GetNode()->SetActive(false);
}

void MarketSearchWidget::OnDisable() {
    Enabled.Raise(false);
    // Before Init there is no open state to undo. Afterwards the widget counts as closed, so
    // enabling it again does not bring the search back by itself.
    if (!_isInit) return;
    _isOpen = false;
    _animWidget->SetAlpha(0, false);
}

void MarketSearchWidget::Open(Logic::Market::SearchOption* option) {
    Init();
    _isOpen = true;
    // Kept as a plain pointer and read at once, so it must not be null, and the caller has to keep
    // the option alive while fields, chips or popups can still write to it.
    _searchOption = option;
    // The field searches the goods by their names, which the English caption says.
    _textSearchCaption->SetText(option->MainCategory ? _("결과 내 검색")
                                                     : L10N::T::GetParticularString("market search", "속성"));
    GetNode()->SetActive(true);
    // Only fills the history chips; they get their positions from the layout at the end of
    // Refresh, which therefore has to follow.
    ShowSearchHistory();
    _animWidget->SetAlpha(1);
    Refresh();
    SetToggleAsSelected(nullptr);
    _searchListScrollView->ResetPosition();
}

void MarketSearchWidget::Close() {
    _isOpen = false;
    // The node is switched off by the end of the fade, not here, so the widget stays visible while
    // it fades.
    _animWidget->DeactiveWhenFadeout = true;
    _animWidget->SetAlpha(0);
}

void MarketSearchWidget::SetToggleAsSelected(const SelectableWidget* field) {
    for (auto* widget : _selectableWidgets) widget->SetSelected(widget == field);
}

bool MarketSearchWidget::IsLevelSelected() const {
    return _minLevelWidget->IsSelected() || _maxLevelWidget->IsSelected();
}

void MarketSearchWidget::Refresh() {
    if (!_searchOption) return;
    const auto& option = *_searchOption;
    _searchStatueLabel->SetText(option.MainCategory
                                    ? L10N::T::Format("{0}/{1}", option.MainCategory->Name(),
                                                      option.SubCategory ? option.SubCategory->Name() : _("전체"))
                                    : _("전체 검색"));
    _textInput->SetValue(option.SearchKeyword, false);
    // The texts for an open end are display only: an unset minimum shows as 1 and an unset maximum
    // as ∞, while the option itself stays empty.
    _minPriceLabel->SetText(option.Price.Min ? CurrencyText::CurrencyFormat(*option.Price.Min, option.Price.Currency)
                                             : "1");
    _maxPriceLabel->SetText(option.Price.Max ? CurrencyText::CurrencyFormat(*option.Price.Max, option.Price.Currency)
                                             : "∞");
    _minLevelLabel->SetText(L10N::T::Format("{0:lv:}", option.Level.Min.value_or(1)));
    _maxLevelLabel->SetText(option.Level.Max ? L10N::T::Format("{0:lv:}", *option.Level.Max)
                                             : L10N::T::Format("{0:lv:}", "∞"));
    RebuildChips();
}

void MarketSearchWidget::RebuildChips() {
    // Needs an option to be set; the callers check for it. The remove actions keep a reference to
    // that option and change it at once, without waiting for Search.
    auto& option = *_searchOption;
    struct Chip {
        std::string Title;
        std::function<void()> Remove;
    };
    std::vector<Chip> chips;
    if (!option.Prototype.empty()) {
        const auto* records = Yaml::PrototypeYaml::Get(option.Prototype);
        if (records && !records->empty())
            chips.push_back({records->front().Name, [&option] { option.Prototype.clear(); }});
        else
            chips.push_back({});
    }
    for (const auto& material : option.Materials) {
        chips.push_back({material->GetName(), [&option, f = material.get()] { option.Materials.Remove(f); }});
    }
    for (const auto& tag : option.Tags) {
        chips.push_back({tag->GetName(), [&option, f = tag.get()] { option.Tags.Remove(f); }});
    }
    _tagHolder->SetGrids<ItemTagWidget>(chips, [this](const Chip& chip, ItemTagWidget* widget, int) {
        // The remove action is copied into the callback because the chips vector is gone once this
        // method returns. A chip without one gets an empty callback.
        widget->Set(chip.Title, chip.Remove ? Callback<void()>{this,
                                                               [this, remove = chip.Remove] {
                                                                   remove();
                                                                   RebuildChips();
                                                               }}
                                            : Callback<void()>{});
    });
    UpdateListLayout();
}

void MarketSearchWidget::UpdateListLayout() {
    // Noted before the layout runs, so a change event raised by it finds the width already known
    // and does not start another layout.
    _listWidth = _searchListLayout->GetNode()->Get<UIWidget>()->GetWidth();
    _searchListLayout->UpdateLayout();
    UIUtility::UpdateAnchors(_searchListLayout->GetNode());
    // The row now has its width.
    FlowChips(_searchHistoryItems, SearchHistoryMargin);
    // Comes last, when the rows have their final heights.
    _searchListScrollView->Reposition();
}

void MarketSearchWidget::ShowSearchHistory() {
    _searchHistoryContainer->SetActive(!_searchHistory.empty());
    _searchHistoryItems.Set(static_cast<int>(_searchHistory.size()));
    int i = 0;
    for (const auto& entry : _searchHistory) {
        // The entry is captured by value, as Search may remove it from the history later. A click
        // puts it in the option and the text field but does not start the search.
        _searchHistoryItems[i++]->Set(entry, {this, [this, entry](Node*) {
                                                  if (!_searchOption) return;
                                                  _searchOption->SearchKeyword = entry;
                                                  Refresh();
                                              }});
    }
}

void MarketSearchWidget::Search() {
    const std::string value(Strings::Trim(_textInput->GetValue()));
    if (_searchOption) _searchOption->SearchKeyword = value;
    if (!value.empty()) {
        // Removing the keyword first moves a repeated one to the newest end instead of listing it
        // twice: a, b, c becomes b, c, a after another search for a. At most one entry is added
        // each time, so dropping one from the front is enough to keep the limit.
        _searchHistory.remove(value);
        _searchHistory.push_back(value);
        if (_searchHistory.size() > MaxSearchHistory) _searchHistory.pop_front();
    }
    // Raised before Close, with the keyword already in the option, so listeners can read the
    // finished search.
    SearchClicked.Raise();
    Close();
}

void MarketSearchWidget::OnFocus(bool focused) {
    if (focused) {
        SetToggleAsSelected(&*_textSearchWidget);
    } else {
        SetToggleAsSelected(nullptr);
        // Stored as typed; Search trims it. It must be stored before Refresh, which writes the
        // option's keyword back into the field and would otherwise undo the typing.
        if (_searchOption) _searchOption->SearchKeyword = _textInput->GetValue();
        Refresh();
    }
    _searchListScrollView->MoveTo(0);
}

void MarketSearchWidget::OnClickTagWidget() {
    if (!_searchOption) return;
    std::vector<std::string> chosen;
    for (const auto& filter : _searchOption->Tags) {
        // The popup deals in single tags only, so filters of other kinds are not passed to it.
        if (const auto* single = dynamic_cast<const SingularTagFilter*>(filter.get())) chosen.push_back(single->Id);
    }
    SetToggleAsSelected(&*_tagFieldWidget);
    auto* popup = UIManager::Popup()->Tooltip<TagSelectPopup>();
    if (!popup) return;
    popup->Show();
    popup->Set(chosen, {this, [this](const std::set<std::string>& tags) {
                            if (!_searchOption) return;
                            // The popup returns the whole new choice, so the single tags are
                            // replaced and other filters stay. If the option holds a, b and a
                            // filter of another kind, choosing b and d leaves that filter, b and
                            // d.
                            _searchOption->Tags.RemoveIf([](const auto& filter) {
                                return dynamic_cast<const SingularTagFilter*>(filter.get()) != nullptr;
                            });
                            for (const auto& id : tags)
                                _searchOption->Tags.Add(std::make_shared<SingularTagFilter>(id, 1));
                            RebuildChips();
                            SetToggleAsSelected(nullptr);
                        }});
}

void MarketSearchWidget::OnClickPriceWidget(bool minimum) {
    if (!_searchOption) return;
    SetToggleAsSelected(minimum ? &*_minPriceWidget : &*_maxPriceWidget);
    auto* popup = UIManager::Popup()->Tooltip<NumberInputPopup>();
    if (!popup) return;
    const auto& price = _searchOption->Price;
    // An end that is not set opens as 0, and confirming 0 leaves it unset, because the callback
    // clears the end for values below 1.
    popup->Show((minimum ? price.Min : price.Max).value_or(0), Currency::TStone, _("가격 설정"),
                {this,
                 [this, minimum](std::int64_t value) {
                     SetToggleAsSelected(nullptr);
                     if (!_searchOption) return;
                     auto& range = _searchOption->Price;
                     auto& end = minimum ? range.Min : range.Max;
                     auto& other = minimum ? range.Max : range.Min;
                     if (value < 1) {
                         end.reset();
                     } else {
                         end = value;
                         // Keeps the minimum from passing the maximum by moving the other end
                         // along: with a maximum of 300, a new minimum of 500 makes both 500. An
                         // end that is not set stays open.
                         if (other && (minimum ? *other < value : *other > value)) other = value;
                     }
                     Refresh();
                 }},
                MaxPrice);
}

void MarketSearchWidget::OnClickLevelWidget(bool minimum) {
    // Only chooses which end the level buttons work on; the level changes in
    // OnClickLevelTermButton.
    SetToggleAsSelected(minimum ? &*_minLevelWidget : &*_maxLevelWidget);
    Refresh();
}

void MarketSearchWidget::OnClickLevelTermButton(int term) {
    if (!_searchOption) return;
    auto& level = _searchOption->Level;
    if (_maxLevelWidget->IsSelected()) {
        // Presses add up from 0 when the end is not set: 10 pressed twice gives 20. The minimum
        // below works alike, so although it shows level 1 while unset, a first press of 10 gives
        // 10 and not 11.
        level.Max = level.Max.value_or(0) + term;
        // The end just changed wins. With a minimum of 30 and no maximum, pressing 10 sets the
        // maximum to 10 and pulls the minimum down to 10.
        if (level.Min && *level.Min > *level.Max) level.Min = level.Max;
    } else {
        // With neither end selected, the buttons work on the minimum and select it, so the player
        // sees what is changing.
        if (!_minLevelWidget->IsSelected()) SetToggleAsSelected(&*_minLevelWidget);
        level.Min = level.Min.value_or(0) + term;
        if (level.Max && *level.Max < *level.Min) level.Max = level.Min;
    }
    Refresh();
}

void MarketSearchWidget::OnClickLevelClearButton() {
    if (!_searchOption) return;
    auto& level = _searchOption->Level;
    if (_maxLevelWidget->IsSelected()) {
        level.Max.reset();
    } else {
        level.Min.reset();
        // A selected field clears only its own end; with neither selected both ends are cleared.
        if (!_minLevelWidget->IsSelected()) level.Max.reset();
    }
    Refresh();
}

void MarketSearchWidget::OnClicked(Node* target) {
    if (!_isOpen || !IsLevelSelected()) return;
    // The level buttons must keep the field selected between presses, so clicks within their
    // container are passed over. A click on nothing counts as outside.
    if (target && IsUnder(target, &*_levelContainer)) return;
    _minLevelWidget->SetSelected(false);
    _maxLevelWidget->SetSelected(false);
    Refresh();
}

void MarketSearchWidget::OnClickClearButton() {
    if (!_searchOption) return;
    // Clear would drop the tags and materials too, so they are copied before it and put back
    // after; their chips stay.
    auto tags = _searchOption->Tags;
    auto materials = _searchOption->Materials;
    _searchOption->Clear();
    _searchOption->Tags = std::move(tags);
    _searchOption->Materials = std::move(materials);
    Refresh();
}

void MarketSearchWidget::UpdateLevelButton() {
    const auto* container = _levelButtons.Parent() ? _levelButtons.Parent()->Get<UIWidget>() : nullptr;
    const int n = _levelButtons.Count();
    if (!container || n == 0) return;
    // The n buttons share what is left after n - 1 gaps, rounded down. A row of 320 with four
    // buttons gives (320 - 20 + 5) / 4 = 76 each. The test above also prevents a division by zero.
    const int width = (container->Width() - LevelButtonGap * n + LevelButtonGap) / n;
    float x = -container->Width() / 2.0f;
    for (int i = 0; i < n; ++i) {
        auto* button = _levelButtons[i];
        auto* widget = button->GetNode()->Get<UIWidget>();
        if (widget) widget->SetDimensions(width, widget->Height());
        // Positions count from the row's centre and mark each button's centre: in the row of 320
        // they are -122, -41, 40 and 121.
        button->GetNode()->SetLocalPosition({x + width / 2.0f, 0, 0});
        x += width + LevelButtonGap;
    }
}

} // namespace Tarvish
