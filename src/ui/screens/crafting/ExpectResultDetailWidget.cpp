/*
 * Fills the scrolling rows under the expected result from a craft estimate, a building estimate, a
 * standing structure or a tech-support estimate. The SetEstimation overloads and ClearEstimation
 * switch the rows on or off through their nodes' active flags, and all of them end in Finish,
 * which reads those flags back to rebuild the scroll list. Set is separate: it switches the timer
 * row alone, so that row enters or leaves the list at the next Finish. Tags go through a pool of
 * chips, are placed by LayoutChips, and are laid out again when Finish changes the width of the
 * rows.
 */
#include "ui/screens/crafting/ExpectResultDetailWidget.h"

#include "actors/structures/Artifact.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/items/Tags.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/crafting/CraftSlotContainer.h"
#include "logic/crafting/Recipe.h"
#include "logic/items/ItemUtil.h"
#include "net/Connections.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/items/TechSupport.h"
#include "net/messages/structures/Building.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/crafting/CraftExpectTagItemWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ExpectResultDetailWidget, _scrollView, _durabilityAndModifiableWidget, _iconDurability,
                 _textDurability, _modifiableWidget, _iconModifiableCount, _textModifiableCount, _modifiableCaption,
                 _reformWidget, _iconReformRecipe, _textReformSlotName, _timerWidget, _textTimer, _expectTagsWidget,
                 _emptyTagsWidget, _emptyTagsLabel, _durabilityIconNames, _durabilityPercentages, _modifiableIconName,
                 _unmodifiableIconName, _tagWidgetList);

namespace {

constexpr const char* TimeLimitedIcon = "icon_make_alert";
constexpr const char* AgingIcon = "img_clock_small";
const Color AgingColor{208 / 255.0f, 201 / 255.0f, 179 / 255.0f, 1};
// Sets the width of unrevealed chips, so that two of them fill a row.
constexpr int UnrevealChipsPerRow = 2;
constexpr int ScrollBarRoom = 16;

// Changes the node's own flag and nothing else; the scroll list follows when Finish runs.
void Show(UIWidget& widget, bool shown) {
    widget.GetNode()->SetActive(shown);
}

} // namespace

void ExpectResultDetailWidget::OnAwake() {
    Component::OnAwake();
    _tagWidgetList.Init();
}

// The next Finish after a reopening resets the scroll position, while refreshes in between leave
// it where the player put it.
void ExpectResultDetailWidget::OnDisable() {
    Component::OnDisable();
    _scrollResetFlag = true;
}

// A recipe that is not entrusted, or no recipe at all, gives 0 and so hides the timer row.
void ExpectResultDetailWidget::Set(const CraftSlotContainer& container) {
    const Crafting::Recipe* recipe = container.Recipe;
    SetTimer(recipe && recipe->Entrusts ? recipe->DurationWait : 0);
}

void ExpectResultDetailWidget::Set(const BuildSlotContainer& container) {
    SetTimer(container.Blueprint ? container.Blueprint->PostprocessTime : 0);
}

// Below one second the row is hidden and its label keeps the old text.
void ExpectResultDetailWidget::SetTimer(double seconds) {
    Show(*_timerWidget, seconds >= 1);
    if (seconds >= 1) _textTimer->SetText(TimedeltaFormatter::ColonFormat(seconds));
}

// SetDurability without a value writes "?" and leaves the label active, but the row around it is
// hidden, so nothing of it shows.
void ExpectResultDetailWidget::ClearEstimation() {
    Show(*_durabilityAndModifiableWidget, false);
    Show(*_reformWidget, false);
    _modifiableWidget->SetActive(false);
    SetDurability(std::nullopt, false, false);
    Show(*_expectTagsWidget, false);
    ShowEmptyTags(DescriptionType::Hide);
    Finish();
}

// A null estimation means not known yet and shows "?" in the fields. With a reform, its slot row
// takes the place of durability and modification count, since an existing item is changed rather
// than a new one made.
void ExpectResultDetailWidget::SetEstimation(const Messages::CraftEstimation* estimation,
                                             const Crafting::RecipeReform* reform, bool isImmuneToTime,
                                             bool isTimeLimited) {
    if (reform) {
        Show(*_durabilityAndModifiableWidget, false);
        SetReform(reform);
    } else {
        Show(*_durabilityAndModifiableWidget, true);
        Show(*_reformWidget, false);
        if (estimation)
            SetDurability(std::pair{estimation->Durability.x, estimation->Durability.y}, isImmuneToTime, isTimeLimited);
        else
            SetDurability(std::nullopt, false, false);
        SetModifiable(estimation);
    }
    ShowSortedTags(estimation, nullptr);
    Finish();
}

// The estimate carries one durability figure, so it serves as both current and maximum: 300 is
// passed as 300 of 300. Buildings have no modification count, so that part is switched off.
void ExpectResultDetailWidget::SetEstimation(const Messages::BuildEstimation* estimation) {
    Show(*_durabilityAndModifiableWidget, true);
    Show(*_reformWidget, false);
    if (estimation)
        SetDurability(std::pair{estimation->Durability, estimation->Durability}, false, false);
    else
        SetDurability(std::nullopt, false, false);
    ShowSortedTags(nullptr, estimation);
    if (!estimation) ShowEmptyTags(DescriptionType::UnknownTags);
    _modifiableWidget->SetActive(false);
    Finish();
}

void ExpectResultDetailWidget::SetEstimation(const Artifact& artifact) {
    Show(*_durabilityAndModifiableWidget, true);
    Show(*_reformWidget, false);
    const Gauge& durability = artifact.ArtifactState.Durability;
    // Durability changes with time, so current and maximum are both read at the same predicted
    // server moment.
    const double now = Connections::Frontend().GetPredictedServerTime();
    SetDurability(std::pair{durability.Get(now), durability.Max(now)}, false, false);
    if (!artifact.Tags().empty()) {
        ShowPlainTags(artifact.Tags());
        ShowEmptyTags(DescriptionType::Hide);
    } else {
        Show(*_expectTagsWidget, false);
        ShowEmptyTags(DescriptionType::NoTags);
    }
    _modifiableWidget->SetActive(false);
    Finish();
}

// Tags appear in the order the estimate gives them, unsorted. With no estimate or no tags the area
// disappears without a "?" or a "no tags" line in its place.
void ExpectResultDetailWidget::SetEstimation(const std::optional<Messages::TechSupportEstimate>& estimate,
                                             const Crafting::RecipeReform* reform) {
    Show(*_durabilityAndModifiableWidget, false);
    if (reform)
        SetReform(reform);
    else
        Show(*_reformWidget, false);
    if (estimate)
        ShowPlainTags(estimate->Tags);
    else
        Show(*_expectTagsWidget, false);
    ShowEmptyTags(DescriptionType::Hide);
    Finish();
}

// Needs a non-null reform; both callers test it first.
void ExpectResultDetailWidget::SetReform(const Crafting::RecipeReform* reform) {
    Show(*_reformWidget, true);
    _iconReformRecipe->SetSprite(reform->Icon);
    _textReformSlotName->SetText(reform->RecipeNameForSlot);
}

// Takes current and maximum as a pair; no value means unknown, which is different from a maximum
// of 0. When both flags are set, isImmuneToTime decides the icon.
void ExpectResultDetailWidget::SetDurability(std::optional<std::pair<float, float>> durability, bool isImmuneToTime,
                                             bool isTimeLimited) {
    // The estimate of an item that never wears, a rope or a plank, carries no maximum: such an item has no
    // durability to show, as in the bag, rather than a spent "0/0".
    const bool wears = !durability || durability->second > 0;
    Show(*_iconDurability, wears);
    Show(*_textDurability, wears);
    if (!wears) return;
    if (!durability) {
        _iconDurability->SetSprite(_durabilityIconNames.empty() ? std::string() : _durabilityIconNames.front());
        _iconDurability->SetColor(PresetColor::UIWhite);
        _textDurability->SetText("?");
        return;
    }
    const auto [current, maximum] = *durability;
    if (isImmuneToTime) {
        // Rounded up, so that a nearly spent item still counts as at least 1 percent: 41 of 200 is
        // 20.5 and becomes 21. The percentage then picks the icon from the two configured lists.
        const float rate = maximum > 0 ? std::ceil(current / maximum * 100) : 0;
        _iconDurability->SetSprite(
            UIUtility::GetValueByPercentage<std::string>(rate, _durabilityPercentages, _durabilityIconNames));
        _iconDurability->SetColor(PresetColor::UIWhite);
    } else if (isTimeLimited) {
        _iconDurability->SetSprite(TimeLimitedIcon);
        _iconDurability->SetColor(PresetColor::UIBlack);
    } else {
        _iconDurability->SetSprite(AgingIcon);
        _iconDurability->SetColor(AgingColor);
    }
    _textDurability->SetText(ItemUtil::LocalizedDurability(current, maximum));
}

// A null estimation shows "?" with the modifiable icon; a count below 1 switches to the
// unmodifiable one.
void ExpectResultDetailWidget::SetModifiable(const Messages::CraftEstimation* estimation) {
    _modifiableWidget->SetActive(true);
    if (!estimation) {
        _iconModifiableCount->SetSprite(_modifiableIconName);
        _textModifiableCount->SetText("?");
        return;
    }
    _iconModifiableCount->SetSprite(estimation->ModifiableCount < 1 ? _unmodifiableIconName : _modifiableIconName);
    _textModifiableCount->SetText(ItemUtil::LocalizedModifiableCount(estimation->ModifiableCount));
}

// The comparison has to stay a strict weak ordering, or the sort is undefined. Being stable, it
// keeps tags of equal grade and name in the order they came.
void ExpectResultDetailWidget::SortExpectTags(std::vector<ExpectTag>& tags) {
    std::ranges::stable_sort(tags, [](const ExpectTag& a, const ExpectTag& b) {
        if (a.IsUnreveal() != b.IsUnreveal()) return a.IsUnreveal();
        // Two unrevealed tags are equal to each other, so neither may come before the other.
        if (a.IsUnreveal()) return false;
        const Yaml::Tag* first = Yaml::TagYaml::Get(a.Id);
        const Yaml::Tag* second = Yaml::TagYaml::Get(b.Id);
        // Tags without a table entry have no grade or name to compare, so they are settled here,
        // before either pointer is read.
        if (!first || !second) {
            if (!first && !second) return a.Id < b.Id;
            return !first;
        }
        if (first->Grade != second->Grade) return first->Grade > second->Grade;
        return std::string(first->Name) < std::string(second->Name);
    });
}

// At most one argument is expected to be set, and craft wins if both are. Both null means unknown
// and shows "?", whereas an estimate without any tags shows the "no tags" line.
void ExpectResultDetailWidget::ShowSortedTags(const Messages::CraftEstimation* craft,
                                              const Messages::BuildEstimation* build) {
    if (!craft && !build) {
        Show(*_expectTagsWidget, false);
        return ShowEmptyTags(DescriptionType::UnknownTags);
    }
    const OrderedMap<std::string, int>& levels = craft ? craft->Tags : build->Tags;
    const int unrevealed = craft ? craft->UnrevealedRareTagCount : build->UnrevealedRareTagCount;
    if (unrevealed + static_cast<int>(levels.size()) == 0) {
        Show(*_expectTagsWidget, false);
        return ShowEmptyTags(DescriptionType::NoTags);
    }
    ShowEmptyTags(DescriptionType::Hide);
    // Default entries have an empty id and so count as unrevealed. The lower bound of 0 keeps a
    // negative count from turning into a huge size.
    std::vector<ExpectTag> tags(static_cast<std::size_t>(std::max(0, unrevealed)));
    for (const auto& [id, level] : levels) tags.push_back({id, level});
    SortExpectTags(tags);
    Show(*_expectTagsWidget, true);
    const int width = _expectTagsWidget->Width();
    // With an area 342 wide and two unrevealed tags this is (342 - 32 - 10) / 2 = 150. Two such
    // chips and their margin take 310, exactly the row that UpdateTagsLayout offers, so they share
    // it.
    const int unrevealWidth = static_cast<int>(
        (width - 2 * TagWidgetPadding - TagWidgetMargin * static_cast<float>(unrevealed - 1)) / UnrevealChipsPerRow);
    _tagWidgetList.BeginLoad();
    for (const ExpectTag& tag : tags) {
        CraftExpectTagItemWidget* chip = _tagWidgetList.GetNext();
        chip->GetNode()->SetActive(true);
        if (tag.IsUnreveal()) {
            chip->SetUnrevealTag(Shared::Item::TagGrade::Rare);
            chip->Widget().SetWidth(unrevealWidth);
        } else {
            chip->Set(tag.Id, tag.Level);
        }
    }
    _tagWidgetList.EndLoad();
    UpdateTagsLayout();
}

// Keeps the given order. An empty list still runs through the pool, so that chips of an earlier
// load are not carried over.
void ExpectResultDetailWidget::ShowPlainTags(const std::vector<Messages::Tag>& tags) {
    Show(*_expectTagsWidget, !tags.empty());
    _tagWidgetList.BeginLoad();
    for (const Messages::Tag& tag : tags) {
        CraftExpectTagItemWidget* chip = _tagWidgetList.GetNext();
        chip->GetNode()->SetActive(true);
        chip->Set(tag.Id, tag.Level);
    }
    _tagWidgetList.EndLoad();
    UpdateTagsLayout();
}

// Hide leaves the label's text as it was, which is why EmptyTagsText looks at the node first.
void ExpectResultDetailWidget::ShowEmptyTags(DescriptionType type) {
    Show(*_emptyTagsWidget, type != DescriptionType::Hide);
    if (type == DescriptionType::NoTags) _emptyTagsLabel->SetText(L10N::T::_("속성 없음"));
    if (type == DescriptionType::UnknownTags) _emptyTagsLabel->SetText("?");
}

// For widths 100, 120 and 90, height 30 and a row of 240, the corners are (0, 0), (110, 0) and (0,
// 40), and the result is 70. Here y grows downwards, and no chips give height 0.
float ExpectResultDetailWidget::LayoutChips(const std::vector<float>& widths, float chipHeight, float width,
                                            std::vector<std::pair<float, float>>& corners) {
    corners.clear();
    if (widths.empty()) return 0;
    float x = 0;
    float y = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        // The first chip never wraps, so one wider than the row does not leave an empty row above
        // it. A chip that ends exactly at the edge stays.
        if (index > 0 && x + widths[index] > width) {
            x = 0;
            y += TagWidgetMargin + chipHeight;
        }
        corners.emplace_back(x, y);
        x += widths[index] + TagWidgetMargin;
    }
    return chipHeight + y;
}

// Reads the chips' widths, so they must have their texts and sizes before this runs. Rows share
// one height, taken from the pool's template.
void ExpectResultDetailWidget::UpdateTagsLayout() {
    const float rowWidth = std::trunc(static_cast<float>(_expectTagsWidget->Width()) - 2 * TagWidgetPadding);
    const float chipHeight =
        _tagWidgetList.BaseObject ? static_cast<float>(_tagWidgetList.BaseObject->Widget().Height()) : 0;
    std::vector<float> widths;
    for (const CraftExpectTagItemWidget* chip : _tagWidgetList)
        widths.push_back(static_cast<float>(chip->Widget().Width()));
    std::vector<std::pair<float, float>> corners;
    const float height = LayoutChips(widths, chipHeight, rowWidth, corners);
    // The chips hang from the area's top-left corner, its origin, inside its padding.
    const float left = TagWidgetPadding;
    const float top = -TagWidgetPadding;
    int index = 0;
    for (CraftExpectTagItemWidget* chip : _tagWidgetList) {
        // Both loops walk the same pool in the same order, so corners holds one entry for each
        // chip. Local y points up, hence the subtraction: a corner at (0, 40) lands at (16, -56).
        const auto [x, y] = corners[static_cast<std::size_t>(index++)];
        chip->GetNode()->SetLocalPosition({left + x, top - y, 0});
    }
    _expectTagsWidget->SetHeight(static_cast<int>(height + 2 * TagWidgetPadding));
    UIUtility::UpdateAnchors(_expectTagsWidget->GetNode());
}

// Must run after the rows' flags are set, since the caption and the list are both derived from
// them.
void ExpectResultDetailWidget::Finish() {
    if (_modifiableCaption) {
        Show(*_modifiableCaption, _modifiableWidget->IsActiveSelf() && !_textDurability->GetNode()->IsActiveSelf());
    }
    // Rebuilt from scratch in a fixed order, so hidden rows take no space and the order on screen
    // does not depend on which call showed a row.
    _scrollView->Widgets.clear();
    for (UIWidget* row : {_durabilityAndModifiableWidget.Get(), _reformWidget.Get(), _timerWidget.Get(),
                          _expectTagsWidget.Get(), _emptyTagsWidget.Get()})
        if (row->GetNode()->IsActiveSelf()) _scrollView->Widgets.emplace_back(row);
    // The rows span the list, which is narrower in portrait.
    if (const auto* list = GetNode()->Get<UIWidget>()) {
        const int width = list->Width() - ScrollBarRoom;
        bool changed = false;
        for (UIWidget* row : {_durabilityAndModifiableWidget.Get(), _reformWidget.Get(), _timerWidget.Get(),
                              _expectTagsWidget.Get(), _emptyTagsWidget.Get()}) {
            changed |= row->Width() != width;
            row->SetWidth(width);
            UIUtility::UpdateAnchors(row->GetNode());
        }
        // The chips were wrapped for the old width, so they are placed again, which also corrects
        // the area's height before the list is repositioned.
        if (changed && _expectTagsWidget->GetNode()->IsActiveSelf()) UpdateTagsLayout();
    }
    _scrollView->Reposition(_scrollResetFlag);
    _scrollResetFlag = false;
    UIUtility::UpdateAnchors(GetNode());
}

// The pool can still hold chips of an earlier estimate while the area is hidden, so the area's
// flag decides.
std::vector<std::string> ExpectResultDetailWidget::ChipTexts() const {
    std::vector<std::string> texts;
    if (!_expectTagsWidget->GetNode()->IsActiveSelf()) return texts;
    for (const CraftExpectTagItemWidget* chip : _tagWidgetList) texts.push_back(chip->Text());
    return texts;
}

// Both flags count, because the label may stay active inside a hidden row, as after
// ClearEstimation.
std::string ExpectResultDetailWidget::DurabilityText() const {
    const bool shown =
        _durabilityAndModifiableWidget->GetNode()->IsActiveSelf() && _textDurability->GetNode()->IsActiveSelf();
    return shown ? _textDurability->GetText() : std::string();
}

std::string ExpectResultDetailWidget::EmptyTagsText() const {
    return _emptyTagsWidget->GetNode()->IsActiveSelf() ? _emptyTagsLabel->GetText() : std::string();
}

} // namespace Tarvish
