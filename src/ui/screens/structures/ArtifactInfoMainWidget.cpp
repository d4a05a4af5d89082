/*
 * Fills the main page about one structure: a scrolling list of pooled rows under a head that folds
 * away. Refresh builds the list anew, its Fill methods adding widgets in the order in which they
 * appear, while rows and their click actions are paired by index. The owner of the page then calls
 * UpdateHeight, which measures, before UpdateLayout, which places the rows. A change in the
 * structure's state refills the page and raises Refilled, and UpdateScrollOffset divides scrolling
 * between the head and the list.
 */
#include "ui/screens/structures/ArtifactInfoMainWidget.h"

#include "actors/structures/Artifact.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/Vouchers.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/screens/structures/ArtifactInfoRights.h"
#include "ui/screens/structures/interior/InteriorMood.h"
#include "ui/screens/structures/interior/InteriorSet.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInfoMainWidget, _widget, _scrollView, _headWidget, _titleWidget, _titleLabel, _subtitleWidget,
                 _subTitleLabel, _gradeViewer, _manageButton, _rightsWidget, _tagsWidget, _tagsViewer, _interiorMood,
                 _interiorSet, _textLabels, _labels, _separators, _spaces);

namespace {

using L10N::T::_;
using BuildingState = Shared::Building::BuildingState;

constexpr int RowSpace = 18;
/// The rules between rows, and the tags, keep this far from the page's sides.
constexpr int RuleInset = 16;
constexpr int TitlePadding = 28;
constexpr int GradeMarksHeight = 28;
constexpr int ManageButtonHeight = 42;
constexpr int SubtitlePadding = 20;
// In seconds: an hour for the wording of the status, a day for the alert colours.
constexpr double SoonDestroyedSeconds = 3600;
constexpr double AlertSeconds = 86400;

const Building::Blueprint* BlueprintOf(const Artifact& artifact) {
    return RecipeSystem::GetBlueprint(artifact.BlueprintId);
}

// Active from ActivatedSince up to but not including ActivatedUntil: with 100 and 200, it is
// active at 100 and no longer at 200. Without a start it is inactive, without an end it stays
// active.
bool IsCrackActive(const Messages::Crack& crack, double at) {
    return crack.ActivatedSince && *crack.ActivatedSince <= at && (!crack.ActivatedUntil || *crack.ActivatedUntil > at);
}

} // namespace

void ArtifactInfoMainWidget::OnAwake() {
    const auto initRow =
        Callback<void(KeyValueLabel*)>{this, [this](KeyValueLabel* row) {
                                           auto* events = PointerEvents::Get(row->GetNode());
                                           // Earlier listeners are removed first: a row prepared
                                           // twice would otherwise answer one click twice.
                                           events->Clicked.Clear();
                                           events->Clicked.Add(this, &ArtifactInfoMainWidget::OnClickInfoLabel);
                                       }};
    _textLabels.Init(initRow);
    _labels.Init();
    _separators.Init();
    _spaces.Init();
    _textLabels.Clear();
    _labels.Clear();
    _separators.Clear();
    _spaces.Clear();
    _rightsWidget->ManageButtonClicked.Clear();
    _rightsWidget->ManageButtonClicked.Add(this, [this] { ManageButtonClicked.Raise(); });
    _manageButton->Clicked.Add(this, [this] { ManageButtonClicked.Raise(); });
    for (ItemContextBase* section :
         {static_cast<ItemContextBase*>(_interiorMood.Get()), static_cast<ItemContextBase*>(_interiorSet.Get())}) {
        section->Init();
        section->SetExpand(false, true);
        section->OnExpandChanged.Add(this, &ArtifactInfoMainWidget::Interior_OnExpandChanged);
    }
}

// IsExpanded still holds the state before the click, so its opposite is the one to take. Folding
// returns without raising LayoutUpdated, so the panel is not asked for a new height; opening
// raises it.
void ArtifactInfoMainWidget::Interior_OnExpandChanged(ItemContextBase* section) {
    const bool wasExpanded = section->IsExpanded;
    section->SetExpand(!wasExpanded, false);
    if (wasExpanded) {
        // Folded, the list is shorter at once: scrolled to its end, it would stand past it, over an empty card.
        _scrollView->UpdateLayout(true);
        const float end = std::max(_scrollView->MaxOffset(), 0.0f);
        if (_scrollView->CurrentOffset() > end) _scrollView->MoveTo(end);
        return;
    }
    // Raised before the search, so that the panel is laid out with the open section when the list
    // scrolls to it.
    LayoutUpdated.Raise(true);
    // A section opens downwards, on the short upright card past the end of its list: the list brings it into sight,
    // its header first and as much of its rows as fit.
    const auto& widgets = _scrollView->Widgets;
    const auto at = std::ranges::find_if(
        widgets, [section](const Ref<UIWidget>& widget) { return widget.Get() == static_cast<UIWidget*>(section); });
    if (at != widgets.end()) _scrollView->MoveToVisibleArea(static_cast<int>(at - widgets.begin()), false);
}

// Only a blueprint with an interior set effect has this section; otherwise it is hidden and stays
// out of the list. Missing stats count as a factor of 0.
void ArtifactInfoMainWidget::FillInteriorMood() {
    const Building::Blueprint* blueprint = BlueprintOf(*_artifact);
    if (!blueprint || !blueprint->InteriorSetEffect) return _interiorMood->GetNode()->SetActive(false);
    const auto& state = _artifact->ArtifactState;
    _interiorMood->GetNode()->SetActive(true);
    const bool mixed =
        _interiorMood->Set(state.InteriorMood, state.Stats ? state.Stats->Comfort.Factor : 0, _artifact->BlueprintId);
    // A mixed result opens the section at each fill; otherwise it keeps the state it was left in.
    _interiorMood->SetExpand(mixed || _interiorMood->IsExpanded, true);
    _scrollView->Widgets.emplace_back(_interiorMood.Get());
}

void ArtifactInfoMainWidget::FillInteriorSet() {
    const Building::Blueprint* blueprint = BlueprintOf(*_artifact);
    if (!blueprint || !blueprint->InteriorSetEffect) return _interiorSet->GetNode()->SetActive(false);
    const auto& state = _artifact->ArtifactState;
    _interiorSet->GetNode()->SetActive(true);
    const bool mixed = _interiorSet->Set(state.InteriorSet, state.Stats ? state.Stats->Antibacterial.Factor : 0,
                                         _artifact->BlueprintId);
    _interiorSet->SetExpand(mixed || _interiorSet->IsExpanded, true);
    _scrollView->Widgets.emplace_back(_interiorSet.Get());
}

// The event is static and can tell of other structures too, so the page listens only while enabled
// and OnArtifactStateChanged picks out its own.
void ArtifactInfoMainWidget::OnEnable() {
    Artifact::ArtifactStateChanged.Add(this, &ArtifactInfoMainWidget::OnArtifactStateChanged);
}

void ArtifactInfoMainWidget::OnDisable() {
    Artifact::ArtifactStateChanged.Remove(this, &ArtifactInfoMainWidget::OnArtifactStateChanged);
}

void ArtifactInfoMainWidget::OnArtifactStateChanged(Artifact* artifact) {
    if (!artifact || artifact != _artifact.Get()) return;
    Refresh();
    Refilled.Raise();
}

void ArtifactInfoMainWidget::SetArtifact(Artifact* artifact) {
    _artifact = artifact;
    Interactions.clear();
}

// Filling takes place between BeginLoad and EndLoad of the four pools, and the click actions are
// cleared along with the rows they belong to. Without a structure the list stays empty and the
// title is left as it was.
void ArtifactInfoMainWidget::Refresh() {
    _isFillData = true;
    ++_fillCount;
    // The page is narrower on an upright screen: what lays itself out as it fills takes the page's width first.
    const int width = _widget->Width();
    for (UIWidget* section : {static_cast<UIWidget*>(_interiorMood.Get()), static_cast<UIWidget*>(_interiorSet.Get()),
                              &_rightsWidget->Widget()})
        section->SetWidth(width);
    _tagsWidget->SetWidth(width - 2 * RuleInset);
    _scrollView->Widgets.clear();
    _textLabels.BeginLoad();
    _labels.BeginLoad();
    _separators.BeginLoad();
    _spaces.BeginLoad();
    _onClickTextLabels.clear();
    if (_artifact) {
        FillWarehouse();
        FillEffector();
        FillOccupiedWarning();
        FillPostprocess();
        FillFarming();
        FillHome();
        FillCrack();
        FillSprinklable();
        FillInventory();
        FillCage();
        FillCatapult();
        FillLandowner();
        FillDefensive();
        FillWarpAccelerator();
        FillTags();
        FillStats();
        FillArtifactRights();
        FillInteriorMood();
        FillInteriorSet();
        // Last, because the subtitle's height depends on whether the grade marks and the manage
        // button are active: whatever switches them must have run by now.
        FillTitle();
    }
    _textLabels.EndLoad();
    _labels.EndLoad();
    _separators.EndLoad();
    _spaces.EndLoad();
    for (KeyValueLabel* row : _textLabels) row->UpdateLayout(width);
    for (UIWidget* separator : _separators) separator->SetWidth(width - 2 * RuleInset);
    for (UIWidget* space : _spaces) space->SetWidth(width);
    _isFillData = false;
}

// Takes the next pooled row and wipes its texts. An action is stored for each row, even an empty
// one: a row taken without storing one would make later clicks run the wrong action.
KeyValueLabel* ArtifactInfoMainWidget::GetRawInfoLabel(Callback<> onClick) {
    KeyValueLabel* row = _textLabels.GetNext();
    row->GetNode()->SetActive(true);
    row->TopBottomPaddingRatio = 1;
    row->Set({}, {});
    _onClickTextLabels.push_back(std::move(onClick));
    _scrollView->Widgets.emplace_back(&row->Widget());
    return row;
}

KeyValueLabel* ArtifactInfoMainWidget::GetInfoLabel(Callback<> onClick) {
    AddSeparator();
    AddSpace(RowSpace);
    KeyValueLabel* row = GetRawInfoLabel(std::move(onClick));
    AddSpace(RowSpace);
    return row;
}

void ArtifactInfoMainWidget::AddSeparator() {
    // A separator divides entries, so the first one in the list gets none above it.
    if (_scrollView->Widgets.empty()) return;
    UIWidget* separator = _separators.GetNext();
    separator->GetNode()->SetActive(true);
    _scrollView->Widgets.emplace_back(separator);
}

void ArtifactInfoMainWidget::AddSpace(int size) {
    if (size <= 0) return;
    UIWidget* space = _spaces.GetNext();
    space->GetNode()->SetActive(true);
    space->SetHeight(size);
    _scrollView->Widgets.emplace_back(space);
}

// The width comes before the text and the measuring, since the printed height depends on it. On a
// page 400 wide, a padding of (16, 10) gives a width of 368, and text 50 high gives a label of 70.
UILabel* ArtifactInfoMainWidget::AddTextLabel(SyncString text, Point2 padding) {
    UILabel* label = _labels.GetNext();
    label->GetNode()->SetActive(true);
    label->SetWidth(_widget->Width() - 2 * padding.x);
    label->SetText(std::move(text));
    label->SetHeight(static_cast<int>(label->PrintedSize().y) + 2 * padding.y);
    _scrollView->Widgets.emplace_back(label);
    return label;
}

void ArtifactInfoMainWidget::GroupStart() {
    AddSeparator();
    AddSpace(RowSpace);
}

// Finds the action by the row's place in the pool, which matches the order of the calls to
// GetRawInfoLabel. A row with an empty action takes the click and does nothing.
void ArtifactInfoMainWidget::OnClickInfoLabel(Node* node) {
    for (int index = 0; index < _textLabels.Count() && index < std::ssize(_onClickTextLabels); ++index) {
        if (_textLabels[index]->GetNode() != node) continue;
        if (_onClickTextLabels[index]) _onClickTextLabels[index]();
        return;
    }
}

// Reads the rows back in list order; free text has an empty value. The IndexOf test leaves out
// labels that are not from the page's own pool.
std::vector<std::pair<std::string, std::string>> ArtifactInfoMainWidget::ShownRows() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& widget : _scrollView->Widgets) {
        const Node* node = widget->GetNode();
        if (const auto* row = node->Get<KeyValueLabel>()) {
            rows.emplace_back(row->KeyText(), row->ValueText());
        } else if (const auto* label = node->Get<UILabel>(); label && _labels.IndexOf(label) >= 0) {
            rows.emplace_back(label->GetText(), std::string());
        }
    }
    return rows;
}

const std::string& ArtifactInfoMainWidget::TitleText() const {
    return _titleLabel->GetText();
}

const std::string& ArtifactInfoMainWidget::SubtitleText() const {
    return _subTitleLabel->GetText();
}

void ArtifactInfoMainWidget::FillTitle() {
    const Artifact& artifact = *_artifact;
    // The name may be its owner's own words: they show as typed, never read as markup.
    _titleLabel->SetText(
        _("{0} [size=22]{1:lv:}[/size]", EscapeMarkup(artifact.GetName()), int(artifact.ArtifactState.Level)));
    _titleWidget->SetHeight(_titleLabel->Height() + TitlePadding);
    const SyncString subtitle = GetSubTitle();
    _subTitleLabel->SetText(subtitle);
    // The marks and the button add up to 28 + 42 = 70; a subtitle label 30 high needs 50, so the
    // larger, 70, is taken. With none of them the height is 0 and the row is hidden.
    const int marks = (_gradeViewer->GetNode()->IsActiveSelf() ? GradeMarksHeight : 0) +
                      (_manageButton->GetNode()->IsActiveSelf() ? ManageButtonHeight : 0);
    const int height = std::max(marks, subtitle.HasText() ? _subTitleLabel->Height() + SubtitlePadding : 0);
    _subtitleWidget->GetNode()->SetActive(height >= 1);
    if (height >= 1) _subtitleWidget->SetHeight(height);
}

// For a crack that is not active, the subtitle tells what its activation costs instead of the
// durability. Otherwise the text is live: the delegate works it out from the current structure and
// the predicted server time, and leaves it empty once there is no structure.
SyncString ArtifactInfoMainWidget::GetSubTitle() const {
    if (!_artifact) return {};
    const auto& state = _artifact->ArtifactState;
    if (state.Crack && !IsCrackActive(*state.Crack, Connections::Frontend().GetBufferedServerTime())) {
        // The stone is named by its voucher, whose picture the voucher table gives.
        const std::string& voucher = Yaml::Constants::Instance()->Crack.VoucherId;
        const std::string& icon = Yaml::Vouchers::GetOrEmpty(voucher).Icon;
        return L10N::T::Format("{0}\n[icon={1}] <em>{2}</em>", _("활성화에 필요한 자원유도석"),
                               icon.empty() ? voucher : icon, state.Crack->RequiredInvestment);
    }
    // A structure that does not wear, such as the tutorial's raft, has no durability line under its title.
    if (state.Durability.Determination().empty()) return {};
    return SyncString(SyncString::UpdateDelegate{this, [this](std::string& text, float& period) {
                                                     text.clear();
                                                     period = 0;
                                                     if (!_artifact) return;
                                                     std::tie(text, period) = DurabilityText(
                                                         *_artifact, Connections::Frontend().GetPredictedServerTime());
                                                 }});
}

std::pair<std::string, float> ArtifactInfoMainWidget::DurabilityText(const Artifact& artifact, double now) {
    const auto& state = artifact.ArtifactState;
    const Gauge& durability = state.Durability;
    if (durability.Determination().empty()) return {};
    const float current = durability.Get(now), max = durability.Max(now);
    // During a repair a dash stands for the current value. The text has no countdown, so it holds
    // until the repair ends: at 940, with an end at 1000, for 60 seconds.
    if (state.Repairement && state.Repairement->second > now) {
        const std::string numbers = L10N::T::Format("[icon=icon_skill_time] - /{0:0.#}", max);
        return {L10N::T::Format("{0}\n{1}", numbers, _("수리 중")),
                static_cast<float>(state.Repairement->second - now)};
    }
    // The moment at which the gauge reaches 0. A result of 0 or less is treated as no such moment
    // and gives no time left.
    const double when = durability.When(0, now);
    const double remaining = when - now;
    const Building::Blueprint* blueprint = BlueprintOf(artifact);
    const bool timeLimited = blueprint && blueprint->TimeLimited;
    std::string status;
    const auto remainingText = [&] { return TimedeltaFormatter::Format(remaining, 2, "min"); };
    // The order lets a destroyed structure say so even while it is being remodelled. With 3600
    // seconds left, a built structure without a time limit reads as about to fall apart; with 3601
    // it shows the time left. An occupied one shows the time left to finish it.
    if (remaining <= 0 && when > 0) {
        status = _("파괴됨");
    } else if (state.BuildingState == BuildingState::Remodeling) {
        status = _("개조 중");
    } else if (when > 0) {
        if (state.BuildingState == BuildingState::Built || state.BuildingState == BuildingState::Completed)
            // The same words tell of an island about to sink; a structure falls apart.
            status = remaining <= SoonDestroyedSeconds && !timeLimited
                         ? L10N::T::GetParticularString("structure", "곧 파괴됨")
                         : _("{0} 사용 가능", remainingText());
        else if (state.BuildingState == BuildingState::Occupied)
            status = _("{0} 내 완성 필요", remainingText());
    }
    std::string text;
    if (timeLimited) {
        text = L10N::T::Format("[icon=icon_make_alert] {0}", status);
    } else {
        // A completed structure is alerted by its condition, the others by time: with 20 hours
        // left, 72000 is under 86400, so a built one turns to alert, while a completed one that is
        // neither worn nor broken does not.
        const bool alert = state.BuildingState == BuildingState::Completed
                               ? artifact.Condition == Shared::Building::Condition::Worn ||
                                     artifact.Condition == Shared::Building::Condition::Broken
                               : when > 0 && remaining < AlertSeconds;
        text = L10N::T::Format(alert ? "<alert>[icon=icon_skill_time] {0:0.#}</alert>/{1:0.#}"
                                     : "[icon=icon_skill_time] {0:0.#}/{1:0.#}",
                               current, max);
        if (!status.empty()) text = L10N::T::Format(alert ? "{0}\n<alert>{1}</alert>" : "{0}\n{1}", text, status);
    }
    // The time left is written down to minutes, so the text is due to change at the next whole
    // minute: 3725 seconds left give a period of 5. With no time left the period is 0.
    return {text, remaining > 0 ? static_cast<float>(std::fmod(remaining, 60.0)) : 0.0f};
}

// Without keepScrollOffset the head is measured again and fully unfolded; with it, the head stays
// as far folded as it is. Contents of 300.4 under a head of 100 give 401, and what exceeds the
// maximum is reached by scrolling.
int ArtifactInfoMainWidget::UpdateHeight(bool keepScrollOffset) {
    if (!keepScrollOffset) {
        _titleHeight =
            _titleWidget->Height() + (_subtitleWidget->GetNode()->IsActiveSelf() ? _subtitleWidget->Height() : 0);
        _headWidget->SetHeight(_titleHeight);
        FadeSubtitle();
    }
    _scrollView->UpdateLayout(true);
    return std::min(static_cast<int>(std::ceil(_scrollView->ContentsLength() + _titleHeight)),
                    UIRoot::IsPortrait() ? PortraitMaxHeight : MaxHeight);
}

void ArtifactInfoMainWidget::UpdateLayout(bool keepScrollOffset) {
    if (keepScrollOffset) {
        // Recorded as already handled, so that the next UpdateScrollOffset does not fold the head
        // for an offset that has not moved.
        _detailViewOffset = _scrollView->CurrentOffset();
        _scrollView->Reposition(false, false);
    } else {
        _scrollView->Reposition(true, false);
    }
}

// The offset alone is not enough: while the head folds, UpdateScrollOffset puts the list back to
// 0, so a head below its full height counts as scrolled too.
bool ArtifactInfoMainWidget::IsScrolled() const {
    return _scrollView->CurrentOffset() > 0 || _headWidget->Height() < _titleHeight;
}

// The head takes a scroll before the list does. With a title of 60 and a full head of 160, an
// offset of 30 makes the head 130; a further 100 folds it by the 70 left, to 60, and from then on
// the list moves by itself. Pulled past its start to -40, the list unfolds the head again, to 100.
void ArtifactInfoMainWidget::UpdateScrollOffset() {
    if (!_subtitleWidget->GetNode()->IsActiveSelf()) return;
    const float offset = _scrollView->CurrentOffset();
    if (offset == _detailViewOffset) return;
    const int current = _headWidget->Height(), title = _titleWidget->Height();
    float shrink = 0;
    if (offset > 0 && current > title) {
        shrink = std::min(offset, static_cast<float>(current - title));
    } else if (offset < 0 && current < _titleHeight) {
        shrink = std::max(offset, static_cast<float>(current - _titleHeight));
    } else {
        _detailViewOffset = offset;
        return;
    }
    // The list is put back at its start while the head takes the movement, but a flick goes on gliding: once the
    // head has folded, the list itself scrolls on with what is left of it.
    UIScrollView& scroll = _scrollView->ScrollView();
    const Vector3 momentum = scroll.GetCurrentMomentum();
    _headWidget->SetHeight(current - static_cast<int>(shrink));
    FadeSubtitle();
    _scrollView->UpdateLayout(true);
    _scrollView->MoveTo(0, true, true);
    scroll.SetCurrentMomentum(momentum);
    _detailViewOffset = 0;
}

void ArtifactInfoMainWidget::FadeSubtitle() {
    // The list slides up over the subtitle as the head folds away: the subtitle fades with it rather than show
    // through the rows.
    const int folding = _titleHeight - _titleWidget->Height();
    const int left = _headWidget->Height() - _titleWidget->Height();
    // The alpha is the unfolded share of the subtitle: with a title of 60, a full head of 160 and
    // a present one of 110, it is 50 / 100 = 0.5. With nothing to fold it stays 1, which also
    // avoids dividing by 0.
    _subtitleWidget->SetAlpha(folding > 0 ? std::clamp(static_cast<float>(left) / folding, 0.0f, 1.0f) : 1.0f);
}

} // namespace Tarvish
