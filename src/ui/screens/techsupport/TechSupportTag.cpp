/*
 * Draws one tag row from stored levels, rarenesses and a lock flag, with RefreshAfterText
 * rebuilding the after column whenever one of them changes. SetBeforeOnly and SetAll start the row
 * afresh, unlocked and idle; UpdateToFinished then schedules a reveal, and a shared serial number
 * makes older pending reveals lapse. Finish stores the revealed level, plays a sound and switches
 * on the look for its rareness, and OnUpdate brings the row back to Idle once that look has gone
 * off.
 */
#include "ui/screens/techsupport/TechSupportTag.h"

#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Recipes.h"
#include "data/items/Tags.h"
#include "logic/items/TagData.h"
#include "net/messages/items/Items.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(TechSupportTag, _widget, _seperator, _textName, _bgForTextName, _textBefore, _arrows, _textAfter,
                 _iconUpDown, _widgetsForAfter, _lockButton, _iconLock, _spriteUp, _spriteDown);

namespace {

using Rareness = Shared::Item::TagLevelRareness;

// Added once to the printed width of the name, not once per side.
constexpr int NameBackgroundPadding = 20;
constexpr const char* ResultSound = "ui_reform_result";
constexpr const char* RareResultSound = "ui_reform_result_srank";

// False for Invalid and for the 0 that RarenessOf gives an unknown tag; such names are drawn in
// grey.
bool IsNamed(Rareness rareness) {
    return rareness == Rareness::Normal || rareness == Rareness::Rare || rareness == Rareness::SuperRare;
}

} // namespace

void TechSupportTag::OnAwake() {
    Component::OnAwake();
    Init();
}

void TechSupportTag::Init() {
    // Init can be called directly as well as from OnAwake; a second run would subscribe again and
    // raise the event twice per click.
    if (std::exchange(_initialized, true)) return;
    // A click does not change the lock here: the listener decides and calls SetLocked.
    if (_lockButton) _lockButton->Clicked.Add(this, [this] { LockButtonClicked.Raise(*this); });
}

void TechSupportTag::SetLocked(bool locked) {
    _isLocked = locked;
    RefreshLockState();
}

// Redraws the after column as visible, so a caller that wants it hidden must call
// RefreshAfterText(true) afterwards, as SetBeforeOnly does.
void TechSupportTag::RefreshLockState() {
    if (_iconLock) _iconLock->SetColor(_isLocked ? PresetColor::UIYellow : PresetColor::UILightGray);
    RefreshAfterText(false);
}

Messages::Tag TechSupportTag::GetTag(const std::vector<Messages::Tag>& tags, const std::string& id) {
    const auto found = std::ranges::find(tags, id, &Messages::Tag::Id);
    return found == tags.end() ? Messages::Tag{} : *found;
}

// An unlisted tag gives 0, not the -1 that means no maximum, so GetMaxLevelText would print "/ 0"
// for it.
int TechSupportTag::GetMaxLevelFromTechSupport(const std::string& tagId, const Yaml::ReformTechSupport& techSupport) {
    const auto found = techSupport.Tags.find(tagId);
    return found == techSupport.Tags.end() ? 0 : found->second.MaxLevel;
}

Rareness TechSupportTag::RarenessOf(const OrderedMap<std::string, Rareness>& rareness, const std::string& id) {
    const auto found = rareness.find(id);
    return found == rareness.end() ? Rareness{0} : found->second;
}

// Whatever is neither Rare nor SuperRare, Invalid included, finishes as normal.
TechSupportTag::State TechSupportTag::GetFinishedState(Rareness rareness) {
    if (rareness == Rareness::Rare) return State::FinishedForRare;
    if (rareness == Rareness::SuperRare) return State::FinishedForSuperRare;
    return State::FinishedForNormal;
}

std::string TechSupportTag::GetMaxLevelText(int maxLevel) {
    if (maxLevel == -1) return {};
    return L10N::T::Format("[FFFFFF7F][size=22]/ {0}[/size][-]", maxLevel);
}

std::string TechSupportTag::GetColoredLevelText(int level, Rareness rareness) {
    const std::string text = LocalizeUtil::FormatLevel(level);
    if (rareness == Rareness::Normal) return L10N::T::Format("<em>{0}</em>", text);
    if (rareness == Rareness::Rare || rareness == Rareness::SuperRare)
        return L10N::T::Format("[c=ui_light_green]{0}[-]", text);
    return L10N::T::Format("[c=ui_white]{0}[-]", text);
}

std::string TechSupportTag::GetTagNameText(const std::string& name, Rareness rareness) {
    return IsNamed(rareness) ? L10N::T::Format("<em>{0}</em>", name) : L10N::T::Format("[c=ui_light_gray]{0}[-]", name);
}

void TechSupportTag::SetNameText(Rareness rareness) {
    _textName->SetText(GetTagNameText(TagData::GetTagName(TagId), rareness));
    // Measured after SetText, since the width depends on the new text: a printed width of 84.6 is
    // cut to 84 and gives 104.
    _bgForTextName->SetWidth(static_cast<int>(_textName->PrintedSize().x) + NameBackgroundPadding);
}

void TechSupportTag::SetBeforeText(const std::string& levelText, const std::string& maxText) {
    _textBefore->SetText(maxText.empty() ? levelText : L10N::T::Format("{0} {1}", levelText, maxText));
}

std::string TechSupportTag::AfterText() const {
    return _textAfter->GetText();
}

// Hiding wins over the lock, and the lock over an estimated level. With level 3 now, 5 estimated
// and a maximum of 7, an open row shows 5 with "/ 7" and an up or down icon; a locked one shows 3
// with "/ 7" and no icon.
void TechSupportTag::RefreshAfterText(bool hideAfterText) {
    std::string levelText;
    std::optional<bool> improved;
    if (!hideAfterText) {
        if (_isLocked)
            levelText = GetColoredLevelText(_beforeLevel, _beforeRareness);
        else if (_afterLevel == -1)
            levelText = "??";
        else {
            levelText = GetColoredLevelText(_afterLevel, _afterRareness);
            improved = Yaml::TagYaml::IsTagImproved(TagId, _beforeLevel, _afterLevel);
        }
    }
    const std::string maxText = GetMaxLevelText(_maxLevel);
    const std::string text =
        levelText.empty() || maxText.empty() ? levelText : L10N::T::Format("{0} {1}", levelText, maxText);
    _textAfter->SetText(text);
    // An empty optional hides the icon, whereas false shows the down sprite, so the two must stay
    // distinct.
    _iconUpDown->GetNode()->SetActive(improved.has_value());
    if (improved) (*improved ? _spriteUp : _spriteDown).Set(*_iconUpDown);
    _arrows->SetActive(!text.empty());
}

void TechSupportTag::SetBeforeOnly(const std::string& tagId, int beforeLevel, Rareness beforeRareness, int maxLevel,
                                   bool hideAfterText) {
    // Cancels a reveal still pending from the row's previous use, which would otherwise write its
    // level onto this tag.
    ++_finishSerial;
    TagId = tagId;
    _isLocked = false;
    _beforeRareness = beforeRareness;
    _beforeLevel = beforeLevel;
    _afterLevel = -1;
    _afterRareness = Rareness::Invalid;
    _maxLevel = maxLevel;
    // Comes after the fields are set, because it redraws the after column from them.
    RefreshLockState();
    SetNameText(beforeRareness);
    SetBeforeText(GetColoredLevelText(beforeLevel, beforeRareness), hideAfterText ? GetMaxLevelText(maxLevel) : "");
    // The page shows the maximum beside the present level; the popup after the level still to come.
    RefreshAfterText(hideAfterText);
    SetCurrentState(State::Idle);
}

void TechSupportTag::SetAll(const std::string& tagId, int beforeLevel, Rareness beforeRareness, int afterLevel,
                            Rareness afterRareness, int maxLevel) {
    ++_finishSerial;
    TagId = tagId;
    _isLocked = false;
    _beforeLevel = beforeLevel;
    _beforeRareness = beforeRareness;
    _afterLevel = afterLevel;
    _afterRareness = afterRareness;
    _maxLevel = maxLevel;
    RefreshLockState();
    SetNameText(beforeRareness);
    SetBeforeText(GetColoredLevelText(beforeLevel, beforeRareness), "");
    RefreshAfterText(false);
    SetCurrentState(State::Idle);
}

// Changes the level without sound, effect or a new serial, so a pending reveal still fires and
// replaces it. On a locked row the level is stored, but the column keeps showing the present one
// until the lock is lifted.
void TechSupportTag::UpdateAfter(int afterLevel, Rareness afterRareness) {
    _afterLevel = afterLevel;
    _afterRareness = afterRareness;
    RefreshAfterText(false);
}

void TechSupportTag::UpdateToFinished(int afterLevel, Rareness afterRareness, float delay) {
    const int serial = ++_finishSerial;
    QUtility::DelayedCall(
        this,
        [this, serial, afterLevel, afterRareness] {
            // If this reveal was given serial 4 and the row has since been set up again, the
            // counter is at 5 and the call does nothing. Only the latest request can finish.
            if (serial == _finishSerial) Finish(afterLevel, afterRareness);
        },
        delay);
}

void TechSupportTag::Finish(int afterLevel, Rareness afterRareness) {
    _afterLevel = afterLevel;
    _afterRareness = afterRareness;
    const State state = GetFinishedState(afterRareness);
    // Rare and SuperRare share one sound, though each has its own look.
    SoundManager::PlayEvent(state == State::FinishedForNormal ? ResultSound : RareResultSound);
    RefreshAfterText(false);
    SetCurrentState(state);
}

void TechSupportTag::SetCurrentState(State state) {
    _currentState = state;
    // Switches on the look whose index equals the state's number and turns the others off, so no
    // two effects show together; unset entries are skipped.
    for (std::size_t index = 0; index < _widgetsForAfter.size(); ++index)
        if (Node* look = _widgetsForAfter[index].Get())
            look->SetActive(static_cast<int>(index) == static_cast<int>(state));
}

void TechSupportTag::OnUpdate() {
    // Idle is already the resting state, so its look is not watched.
    if (_currentState == State::Idle) return;
    const auto index = static_cast<std::size_t>(_currentState);
    // A finish effect switches its look off when it has played; the row is then at rest again.
    if (index < _widgetsForAfter.size() && _widgetsForAfter[index] && !_widgetsForAfter[index]->IsActiveSelf())
        SetCurrentState(State::Idle);
}

void TechSupportTag::ShowSeperator(bool show) {
    if (_seperator) _seperator->SetActive(show);
}

} // namespace Tarvish::UI
