/*
 * Builds the list of moods for a building and the notice above it, and holds helpers that the set
 * section uses too. Set on the section compares comfort with the table's minimum, enumerates and
 * sorts the moods, and hands them to FillInteriorSection, which fills pooled rows, picks the
 * notice and calls LayOutInteriorSection. Rows report whether they are complete, and that count
 * decides between a summary, the mixed notice and no notice. Init has to run before Set, because
 * it prepares the row pool.
 */
#include "ui/screens/structures/interior/InteriorMood.h"

#include "ui/screens/structures/interior/InteriorSection.h"

#include "core/text/L10N.h"
#include "data/structures/InteriorEffects.h"
#include "logic/season/SeasonSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInteriorMoodItem, _bgDotLine, _textMood, _progress, _progressCountLabel, _colorProgress);
DEFINE_COMPONENT(ArtifactInfoContextInteriorMood, _currentMood, _textCurrentMood, _moodItemBase);

using L10N::T::_;
using L10N::T::Format;

namespace {

constexpr int TooltipMaxWidth = 400;
constexpr float TooltipSeconds = 5;
constexpr int NoticePadding = 32;
/// The notice over the rows keeps this far from the section's sides, and its text this far from the notice's.
constexpr int NoticeInset = 24;
constexpr int NoticeTextInset = 12;
constexpr const char* CompleteMark = "{0} [32B446FF][icon=icon_autoguidegroup_complete:1.2][-]";

} // namespace

// Returns a reference, so the fallback is a static that outlives the call. Negative and too large
// indexes both end there.
const Color& InteriorColor(const std::vector<Color>& colors, int index) {
    static const Color none = Colors::White;
    return index >= 0 && index < std::ssize(colors) ? colors[index] : none;
}

// An absent prototype list admits every building, while a present but empty one admits none. An
// empty season means the effect is listed all year.
bool IsInteriorEffectListed(const Yaml::ArtifactInteriorEffect& effect, const std::string& blueprintId) {
    if (effect.TargetPrototypes &&
        std::ranges::find(*effect.TargetPrototypes, blueprintId) == effect.TargetPrototypes->end())
        return false;
    return effect.Season.empty() ||
           Logic::SeasonSystem::Instance()->GetSeasonStatus(effect.Season) == Logic::SeasonSystem::Period::During;
}

void ShowInteriorCardNews(const char* name) {
    auto* popup = PopupGroup::Take<CardNewsPopup>();
    if (popup && popup->Load(name)) popup->Show();
}

void ShowInteriorTooltip(Node& target, const std::string& title, const std::string& description) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(title, description, TooltipMaxWidth, 0);
    tooltip->Show(&target, Vector2(0, 0), TooltipSeconds);
}

// Returns the true height, which can be 0, while the body itself is never made smaller than
// SmallestSize. Widths are set first because the notice's height is taken from its label further
// down. A section 600 wide gives a notice of 552 and a label of 528.
int LayOutInteriorSection(UIWidget& body, UIWidget& current, UILabel& currentLabel,
                          const std::vector<UIWidget*>& rows) {
    // The section takes the width of the page it is on, narrower on an upright screen, and its parts follow it.
    if (const UIWidget* section = body.GetNode()->Parent() ? body.GetNode()->Parent()->Get<UIWidget>() : nullptr) {
        body.SetWidth(section->Width());
        current.SetWidth(section->Width() - 2 * NoticeInset);
        currentLabel.SetWidth(current.Width() - 2 * NoticeTextInset);
        for (UIWidget* row : rows) row->SetWidth(section->Width());
    }
    int top = 0;
    if (current.GetNode()->IsActiveSelf()) {
        // A label 50 high makes the notice 82 high and places it at y -41, half its height down.
        // When the notice is hidden, top stays 0 and the rows begin at the upper edge.
        top = currentLabel.Height() + NoticePadding;
        current.SetHeight(top);
        current.GetNode()->SetLocalPosition({current.GetNode()->LocalPosition().x, static_cast<float>(-(top / 2)), 0});
    }
    const UIUtility::WidgetList list(rows);
    // Rows run downwards from below the notice. The extent is rounded up so that a fraction of a
    // unit is not cut off the body.
    const float extent = UIUtility::WidgetsReposition(list, {0, -1}, {0, static_cast<float>(-top)});
    const int height = top + static_cast<int>(std::ceil(extent));
    body.SetHeight(std::max(height, UIWidget::SmallestSize));
    return height;
}

// Not capped at 1: level 5 of 4 gives 1.25 and sorts ahead of a mood that is exactly full. The
// early return also avoids dividing by zero.
double ArtifactInteriorMoodItem::Info::Ratio() const {
    if (!Mood || Mood->TotalLevel <= 0) return 1;
    return static_cast<double>(Current) / Mood->TotalLevel;
}

bool ArtifactInteriorMoodItem::Info::operator<(const Info& other) const {
    const double mine = Ratio(), theirs = other.Ratio();
    return mine != theirs ? mine > theirs : Index < other.Index;
}

// The handler reads the texts when clicked, so a row that is filled again shows the tooltip of its
// latest mood without a new handler.
void ArtifactInteriorMoodItem::OnAwake() {
    UIWidget::OnAwake();
    PointerEvents::Get(GetNode())->Clicked.Add(
        this, [this](Node*) { ShowInteriorTooltip(*GetNode(), _tooltipTitle, _description); });
}

// Needs a non-null Mood, as EnumerateItemInfo supplies. The dotted line is switched on each time
// because FillInteriorSection may have hidden it when this row was the first.
bool ArtifactInteriorMoodItem::Set(const Info& info) {
    const auto& mood = *info.Mood;
    _interiorMoodName = mood.Name;
    _tooltipTitle = _("[FFD85BE6]{0} 분위기[-]", _interiorMoodName);
    _description = Format("[C0B59BE6]{0}[-]", std::string(mood.Description));
    _isFullGauge = info.Current >= mood.TotalLevel;
    // The bar stops at full even when the ratio is above 1; the label beside it still shows the
    // real count, such as 5 / 4.
    _progress->SetFillAmount(static_cast<float>(std::min(info.Ratio(), 1.0)));
    _progressCountLabel->SetText(Format("<em>{0}</em> / {1}", info.Current, mood.TotalLevel));
    _progress->SetColor(
        InteriorColor(_colorProgress, static_cast<int>(_isFullGauge ? ColorType::Full : ColorType::Normal)));
    SetName(_isFullGauge);
    ShowDotLine(true);
    return _isFullGauge;
}

void ArtifactInteriorMoodItem::SetName(bool complete) {
    _textMood->SetText(complete ? Format(CompleteMark, _interiorMoodName) : _interiorMoodName);
}

void ArtifactInteriorMoodItem::ShowDotLine(bool show) {
    _bgDotLine->SetActive(show);
}

// Takes away the completion mark and recolours the bar but leaves _isFullGauge set, so IsComplete
// still answers true.
void ArtifactInteriorMoodItem::SetComplexity() {
    SetName(false);
    _progress->SetColor(InteriorColor(_colorProgress, static_cast<int>(ColorType::Complexity)));
}

void ArtifactInfoContextInteriorMood::Init() {
    ItemContextBase::Init();
    PointerEvents::Get(_currentMood->GetNode())->Clicked.Add(this, [this](Node*) { OnClickCurrent(); });
    _moodItems.BaseObject = _moodItemBase.Get();
    _moodItems.UseBase = true;
    _moodItems.Init();
}

// The notice takes clicks in every state, but only the one about too little comfort leads to the
// explanation.
void ArtifactInfoContextInteriorMood::OnClickCurrent() {
    if (!_unavailable) return;
    ShowInteriorCardNews(CardNewsName);
}

std::vector<ArtifactInteriorMoodItem::Info>
ArtifactInfoContextInteriorMood::EnumerateItemInfo(const std::optional<Messages::ArtifactMood>& mood,
                                                   const std::string& blueprintId) {
    std::vector<ArtifactInteriorMoodItem::Info> list;
    const auto* table = Yaml::ArtifactSetEffectsYaml::Instance();
    if (!mood || !table) return list;
    for (const auto& [id, effect] : table->InteriorMood) {
        if (!IsInteriorEffectListed(effect, blueprintId)) continue;
        const auto level = mood->TagLevels.find(id);
        // Moods the building has no level in are listed too, at 0. Index is the position among the
        // listed moods before sorting, which lets operator< restore table order on ties.
        list.push_back({.Mood = &effect,
                        .Index = static_cast<int>(list.size()),
                        .Current = level != mood->TagLevels.end() ? level->second : 0});
    }
    std::ranges::stable_sort(list, std::less{});
    return list;
}

bool ArtifactInfoContextInteriorMood::Set(const std::optional<Messages::ArtifactMood>& mood, int comfort,
                                          const std::string& blueprintId) {
    const auto* table = Yaml::ArtifactSetEffectsYaml::Instance();
    const int minimum = table ? table->InteriorMoodMinRequiredStatFactor : 0;
    // Reaching the minimum is enough: with 30 required, 29 is unavailable and 30 is not. Without a
    // table the minimum is 0.
    _unavailable = comfort < minimum;
    // The entries point into the effects table rather than copying it, so they rely on the table
    // staying loaded.
    _itemInfoList = _unavailable ? std::vector<ArtifactInteriorMoodItem::Info>{} : EnumerateItemInfo(mood, blueprintId);

    const InteriorNotices notices{
        .Mixed = _("[FFD85B][icon=icon_caution:1.2][-]\n공간의 분위기가 혼란하여 효과가 발동되지 않습니다."),
        .Unavailable = _("안락도가 {0} 이상일때 분위기 메뉴가 활성화 됩니다.\n[size=8] [/size]\n[FFD85BE6]"
                         "분위기효과 [icon=img_loading_unknown_question2][-]",
                         minimum)};
    // With one complete mood the notice is its summary, with several it is Mixed. Unavailable can
    // only show with an empty list, which is why the list is cleared above.
    return FillInteriorSection(
        _moodItems, _itemInfoList, _unavailable, Body(), *_currentMood, *_textCurrentMood, notices,
        [](const ArtifactInteriorMoodItem::Info& info) { return std::string(info.Mood->SummaryDescription); });
}

bool ArtifactInfoContextInteriorMood::IsCurrentShown() const {
    return _currentMood->GetNode()->IsActiveSelf();
}

const std::string& ArtifactInfoContextInteriorMood::CurrentText() const {
    return _textCurrentMood->GetText();
}

} // namespace Tarvish
