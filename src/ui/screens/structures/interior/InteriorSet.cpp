/*
 * Builds the list of furniture sets for a building, where each row holds one tag for every piece
 * the set needs. The section's Set checks the antibacterial stat, enumerates and sorts the sets,
 * and lets FillInteriorSection fill the rows and choose the notice. A row's Set first creates all
 * its tags unchecked, then ticks them off against the placed ids, and is complete when none is
 * left unchecked. The section's Init must come before its Set, whereas a row initialises itself on
 * first use.
 */
#include "ui/screens/structures/interior/InteriorSet.h"

#include "core/text/L10N.h"
#include "data/structures/InteriorEffects.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/structures/interior/InteriorMood.h"
#include "ui/screens/structures/interior/InteriorSection.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInteriorSetItemTag, _checkSprite, _textTagName, _colorText, _checkIcon, _normalIcon);
DEFINE_COMPONENT(ArtifactInteriorSetItem, _bgDotLine, _title, _textSetName, _itemTagBase);
DEFINE_COMPONENT(ArtifactInfoContextInteriorSet, _currentSetEffect, _textCurrentSetEffect, _setItemBase);

using L10N::T::_;
using L10N::T::Format;

namespace {

constexpr const char* CompleteMark = "{0} [32B446FF][icon=icon_autoguidegroup_complete:1.2][-]";

} // namespace

void ArtifactInteriorSetItemTag::Refresh(const std::string& tagId, const std::string& name) {
    _tagId = tagId;
    _textTagName->SetText(name);
}

// The sprite chosen here is the only record of the state, as IsChecked reads it back.
void ArtifactInteriorSetItemTag::SetChecked(bool checked) {
    (checked ? _checkIcon : _normalIcon).Set(*_checkSprite);
    _textTagName->SetColor(
        InteriorColor(_colorText, static_cast<int>(checked ? ColorType::Checked : ColorType::Unchecked)));
}

// Keeps the check icon and changes only the text colour, so IsChecked, and with it the row's
// completeness, stays true.
void ArtifactInteriorSetItemTag::SetComplexity() {
    _checkIcon.Set(*_checkSprite);
    _textTagName->SetColor(InteriorColor(_colorText, static_cast<int>(ColorType::Complexity)));
}

// Works only while the checked and normal icons have different sprite names.
bool ArtifactInteriorSetItemTag::IsChecked() const {
    return _checkSprite->GetSpriteName() == _checkIcon.Sprite;
}

// Compares how many pieces are placed, not what share of the set they make: 3 of 6 sorts before 2
// of 2.
bool ArtifactInteriorSetItem::Info::operator<(const Info& other) const {
    return Count() != other.Count() ? Count() > other.Count() : Index < other.Index;
}

std::string ArtifactInteriorSetItem::Info::TagName(const std::string& tagId) const {
    const auto name = Set->TagNames.find(tagId);
    return name != Set->TagNames.end() ? std::string(name->second) : std::string();
}

// Runs at the start of every Set, so the flag keeps the tag pool from being set up again and the
// title from gaining another click handler.
void ArtifactInteriorSetItem::Init() {
    if (std::exchange(_isInit, true)) return;
    _itemTags.BaseObject = _itemTagBase.Get();
    _itemTags.UseBase = true;
    _itemTags.Init();
    PointerEvents::Get(_title->GetNode())->Clicked.Add(this, [this](Node*) {
        ShowInteriorTooltip(*_title->GetNode(), _tooltipTitle, _description);
    });
}

bool ArtifactInteriorSetItem::Set(const Info& info) {
    Init();
    const auto& set = *info.Set;
    _interiorSetName = set.Name;
    _tooltipTitle = _("[FFD85BE6]{0} 세트효과[-]", _interiorSetName);
    _description = Format("[C0B59BE6]{0}[-]", std::string(set.Description));

    _itemTags.BeginLoad();
    // A slot count of 2 for one tag and 1 for another makes three tags, two of them sharing an id.
    for (const auto& [tagId, count] : set.TagSlots) {
        for (int piece = 0; piece < count; ++piece) {
            ArtifactInteriorSetItemTag* tag = _itemTags.GetNext();
            tag->SetWidth(Width());
            tag->Refresh(tagId, info.TagName(tagId));
            // Pooled tags may still show a check from an earlier Set, and the matching below
            // passes over checked tags, so each is cleared first.
            tag->SetChecked(false);
        }
    }
    _itemTags.EndLoad();
    // Tags are stacked under the title and the row grows to hold them: a title of 40 and an extent
    // of 90.2 give a height of 131.
    const float extent = UIUtility::WidgetsReposition(UIUtility::WidgetList(_itemTags), {0, -1},
                                                      {0, static_cast<float>(-_title->Height())});
    SetHeight(_title->Height() + static_cast<int>(std::ceil(extent)));

    if (info.CurrentTagIds) {
        // Each placed id ticks the first unchecked tag with that id, so duplicates fill separate
        // tags. Three placed pieces for two such slots tick both, and the third finds nothing and
        // is ignored.
        for (const std::string& placed : *info.CurrentTagIds) {
            const auto tag = std::find_if(_itemTags.begin(), _itemTags.end(), [&](const auto& candidate) {
                return candidate->TagId() == placed && !candidate->IsChecked();
            });
            if (tag != _itemTags.end()) (*tag)->SetChecked(true);
        }
    }
    // std::all_of is true for an empty range, so a row without tags counts as complete.
    _isFullChecked = std::all_of(_itemTags.begin(), _itemTags.end(), [](const auto& tag) { return tag->IsChecked(); });
    SetName(_isFullChecked);
    ShowDotLine(true);
    return _isFullChecked;
}

// LayOutInteriorSection sets the row's width after Set has sized the tags, so the final width has
// to be passed on to them here.
void ArtifactInteriorSetItem::OnSizeChanged() {
    UIWidget::OnSizeChanged();
    for (ArtifactInteriorSetItemTag* tag : _itemTags) tag->SetWidth(Width());
}

void ArtifactInteriorSetItem::SetName(bool complete) {
    _textSetName->SetText(complete ? Format(CompleteMark, _interiorSetName) : _interiorSetName);
}

void ArtifactInteriorSetItem::ShowDotLine(bool show) {
    _bgDotLine->SetActive(show);
}

// FillInteriorSection calls this only on complete rows, once it has found more than one.
// _isFullChecked is left as it was.
void ArtifactInteriorSetItem::SetComplexity() {
    SetName(false);
    for (ArtifactInteriorSetItemTag* tag : _itemTags) tag->SetComplexity();
}

void ArtifactInfoContextInteriorSet::Init() {
    ItemContextBase::Init();
    PointerEvents::Get(_currentSetEffect->GetNode())->Clicked.Add(this, [this](Node*) { OnClickCurrent(); });
    _setItems.BaseObject = _setItemBase.Get();
    _setItems.Init();
}

void ArtifactInfoContextInteriorSet::OnClickCurrent() {
    if (!_unavailable) return;
    ShowInteriorCardNews(CardNewsName);
}

std::vector<ArtifactInteriorSetItem::Info>
ArtifactInfoContextInteriorSet::EnumerateItemInfo(const std::optional<Messages::ArtifactSet>& set,
                                                  const std::string& blueprintId) {
    std::vector<ArtifactInteriorSetItem::Info> list;
    const auto* table = Yaml::ArtifactSetEffectsYaml::Instance();
    if (!set || !table) return list;
    for (const auto& [id, effect] : table->InteriorSet) {
        if (!IsInteriorEffectListed(effect, blueprintId)) continue;
        // CurrentTagIds stays unset for a set with nothing placed; Count then gives 0, which sorts
        // it behind the sets that have pieces.
        ArtifactInteriorSetItem::Info info{.Set = &effect, .Index = static_cast<int>(list.size())};
        if (const auto placed = set->TagSlots.find(id); placed != set->TagSlots.end())
            info.CurrentTagIds = placed->second;
        list.push_back(std::move(info));
    }
    std::ranges::stable_sort(list, std::less{});
    return list;
}

bool ArtifactInfoContextInteriorSet::Set(const std::optional<Messages::ArtifactSet>& set, int antibacterial,
                                         const std::string& blueprintId) {
    const auto* table = Yaml::ArtifactSetEffectsYaml::Instance();
    const int minimum = table ? table->InteriorSetMinRequiredStatFactor : 0;
    // The stat must fall below the minimum to close the section; an equal value keeps it open. A
    // missing table makes the minimum 0.
    _unavailable = antibacterial < minimum;
    _itemInfoList = _unavailable ? std::vector<ArtifactInteriorSetItem::Info>{} : EnumerateItemInfo(set, blueprintId);

    const InteriorNotices notices{
        .Mixed = _("[FFD85B][icon=icon_caution:1.2][-]\n조건을 만족하는 세트 효과가 너무 많습니다."),
        .Unavailable = _("항균력이 {0} 이상일때 세트효과 메뉴가 활성화 됩니다.\n[size=8] [/size]\n"
                         "[FFD85BE6]세트효과 [icon=img_loading_unknown_question2][-]",
                         minimum)};
    // The lambda runs only when exactly one set is complete, and its summary then becomes the
    // notice.
    return FillInteriorSection(
        _setItems, _itemInfoList, _unavailable, Body(), *_currentSetEffect, *_textCurrentSetEffect, notices,
        [](const ArtifactInteriorSetItem::Info& info) { return std::string(info.Set->SummaryDescription); });
}

bool ArtifactInfoContextInteriorSet::IsCurrentShown() const {
    return _currentSetEffect->GetNode()->IsActiveSelf();
}

const std::string& ArtifactInfoContextInteriorSet::CurrentText() const {
    return _textCurrentSetEffect->GetText();
}

} // namespace Tarvish
