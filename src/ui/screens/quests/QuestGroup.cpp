/*
 * Runs the quest screen, and the alarms and reward popups that must work while it is closed.
 * SelectedCategory is the state the screen hangs on: Open sets it, TryOpen falls back to the first
 * visible category, and SelectTab fills banner, score bar, tabs and list from it. Lists and scores
 * can arrive late, so their handlers compare their category with SelectedCategory and drop what
 * belongs to a tab left behind. Scores reach the bar through OnQuestScoreInfosUpdated, while the
 * callback given with the request only takes the bar away.
 */
#include "ui/screens/quests/QuestGroup.h"

#include "core/text/L10N.h"
#include "logic/menu/MenuType.h"
#include "logic/progression/quests/QuestSystem.h"
#include "logic/season/SeasonSystem.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/StackableAlarm.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/quests/QuestBannerWidget.h"
#include "ui/screens/quests/QuestBottomWidget.h"
#include "ui/screens/quests/QuestMainWidget.h"
#include "ui/screens/quests/QuestMenuTabs.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

#include <memory>

namespace Tarvish {

DEFINE_COMPONENT(QuestGroup, _titleWidget, _questMenuTabs, _questBannerWidget, _questMainWidget, _questBottomWidget,
                 _mainLayout, _contentsLayout);

using L10N::T::_;
using Logic::QuestSystem;

namespace {

constexpr float SucceedAlarmSeconds = 1.8f;

// The count includes the first quest, so three finished quests give the first one's subject and 2
// more. A quest without a record is named by its id.
std::string SucceedText(const QuestGroup::FinishedQuest& first, int count) {
    const std::string subject = first.second ? first.second->Subject.ToString() : first.first;
    if (count < 2) return _("<em>{0}</em> 퀘스트 완료", subject);
    return _("<em>{0}</em> 외 {1}개 퀘스트 완료", subject, count - 1);
}

using SucceedAlarm = StackableAlarm<std::string, QuestGroup::FinishedQuest>;

// With a goal of 5, progress 4 stops at the first check and 5 goes on. Ids without a record and
// quests with a chapter subject are left out. A quest without AutoFinish is told of while Finished
// is still false; its message with Finished set adds nothing, so it is not announced again.
void TellOfProgress(SucceedAlarm& alarm, const Messages::NotifyQuestProceed& proceed) {
    if (proceed.Progress < proceed.GoalCount) return;
    const auto* record = Yaml::QuestsYml::Get(proceed.QuestId);
    if (!record || !record->ChapterSubject.IsEmpty()) return;
    if (!record->AutoFinish && proceed.Finished) return;
    alarm.Add(proceed.QuestId, {proceed.QuestId, record});
}

// The last quest's results go to the chapter screen alone: if that screen is not found, nothing is
// shown and the popup does not step in. A quest without a record goes to the popup.
void ShowRewards(const Messages::QuestRewardResults& results) {
    const auto* record = Yaml::QuestsYml::Get(results.QuestId);
    if (record && record->LastQuest) {
        if (auto* chapter = UIManager::FindScript<ChapterGroup>()) chapter->ShowQuestFinished(results);
        return;
    }
    if (ReceiveRewardsPopup* popup = ReceiveRewardsPopup::Queue()) popup->ShowQuestRewarded(results);
}

// The lookup is repeated on each call because the quest system may not exist yet; until it does,
// the answer is null.
const bool badge = ScreenHooks::AddBadge("QuestGroup", []() -> Notification* {
    return QuestSystem::HasInstance() ? &QuestSystem::Instance()->Badge : nullptr;
});

// What the quest system tells while the screen is closed, or yet to be made.
const bool hooked = ScreenHooks::Add("QuestGroup", [](const Owner& owner) {
    auto succeeded = std::make_shared<SucceedAlarm>("QuestSucceed", SucceedText, "alarm_quest", true,
                                                    SucceedAlarmSeconds, [](const QuestGroup::FinishedQuest& first) {
                                                        const auto* screen = UIManager::FindMade<QuestGroup>();
                                                        // A click leads to the category of the first quest
                                                        // only, and does nothing when the screen is already
                                                        // open or the quest has no record.
                                                        if (!(screen && screen->IsOpened()) && first.second)
                                                            QuestGroup::Open(first.second->Category);
                                                    });
    auto quests = QuestSystem::Instance();
    quests->QuestProceeded.Add(
        &owner, [succeeded](const Messages::NotifyQuestProceed& proceed) { TellOfProgress(*succeeded, proceed); });
    quests->Rewarded.Add(&owner, ShowRewards);
});

} // namespace

bool QuestGroup::Exists() {
    return UIManager::FindScript<QuestGroup>() != nullptr;
}

void QuestGroup::Open(const std::string& category) {
    if (category == QuestSystem::Instance()->EpicCategory) return MenuHelper::Open(MenuType::Story);
    auto* screen = UIManager::FindScript<QuestGroup>();
    if (!screen) return;
    // Set before opening, because TryOpen reads it and would otherwise show the previous category.
    // A screen that is already open is switched directly instead.
    screen->SelectedCategory = category;
    if (screen->IsOpened())
        screen->SelectTab(category);
    else
        screen->Open();
}

void QuestGroup::OnAwake() {
    UIBase::OnAwake();
    SetChildrenActive(false);
}

void QuestGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("퀘스트"));
    _questMenuTabs->TabClicked.Add(this,
                                   [this](const std::optional<std::string>& key) { SelectTab(key.value_or("")); });
    auto quests = QuestSystem::Instance();
    quests->QuestNotificationUpdated.Add(this, &QuestGroup::OnQuestNotificationUpdated);
    quests->QuestScoreInfosUpdated.Add(this, &QuestGroup::OnQuestScoreInfosUpdated);
    quests->ChapterStarted.Add(this, &QuestGroup::OnChapterStarted);
    quests->QuestCategoryChanged.Add(this, &QuestGroup::OnQuestCategoryChanged);
}

bool QuestGroup::TryOpen() {
    // The category of the last visit is kept, so the first visible one is chosen only when none is
    // set.
    if (SelectedCategory.empty()) {
        const auto visible = QuestSystem::Instance()->VisibleCategories();
        if (!visible.empty()) SelectedCategory = visible.front()->Key;
    }
    if (SelectedCategory.empty()) {
        // A server that has given no quest yet leaves the screen closed; the player is told why.
        UIManager::SystemMsg(_("아직 받은 퀘스트가 없습니다."));
        return false;
    }
    const bool opened = UIBase::TryOpen();
    SelectTab(SelectedCategory);
    return opened;
}

void QuestGroup::SelectTab(const std::string& key) {
    SelectedCategory = key;
    auto quests = QuestSystem::Instance();
    Logic::Quest::Category* category = quests->GetCategory(key);
    _questBannerWidget->Set(category ? Logic::SeasonSystem::Instance()->GetSeason(category->Season) : nullptr);
    _mainLayout->UpdateLayout();
    RefreshScoreBar(category);
    _questMenuTabs->SelectTab(key);
    if (!category) return _questMainWidget->Set(nullptr, true);

    // The list comes at once when it is loaded, later when it must be asked for.
    const auto loaded = std::make_shared<bool>(false);
    // The callback may run during this call or after it, when the screen could be gone or another
    // tab selected; hence the check of owner and key. The flag is shared because a late callback
    // still writes to it after this function has returned.
    category->GetQuestList([owner = Ref<QuestGroup>(this), key, loaded](const auto& list) {
        *loaded = true;
        if (owner && owner->SelectedCategory == key) owner->_questMainWidget->Set(&list, true);
    });
    if (!*loaded) _questMainWidget->ShowLoading();
}

void QuestGroup::RefreshScoreBar(const Logic::Quest::Category* category) {
    // An unknown category counts as having a score: only a known one with HasQuestScore equal to
    // false skips the request. RefreshScoreBarVisibility applies the same test, so the two must
    // change together.
    if (!(category && category->HasQuestScore == false)) {
        _questBottomWidget->BeginLoading();
        // Without an answer the bar, which holds nothing of this category, goes; the player has been told why.
        QuestSystem::Instance()->GetQuestScoreInfos(SelectedCategory, {this, [this, key = SelectedCategory] {
                                                                           // The player may have changed tabs since the
                                                                           // request; a failure for the old tab must not hide
                                                                           // the new tab's bar.
                                                                           if (key != SelectedCategory) return;
                                                                           _questBottomWidget->EndLoading();
                                                                           ShowScoreBar(false);
                                                                           _questMainWidget->ResetPosition();
                                                                       }});
    }
    RefreshScoreBarVisibility();
}

void QuestGroup::RefreshScoreBarVisibility() {
    const auto* category = QuestSystem::Instance()->GetCategory(SelectedCategory);
    ShowScoreBar(!(category && category->HasQuestScore == false));
}

void QuestGroup::ShowScoreBar(bool shown) {
    // The bar is switched first and the anchors and layout are recomputed after it, so that they
    // work with its new state.
    _questBottomWidget->GetNode()->SetActive(shown);
    if (auto* parent = _contentsLayout->ParentWidget()) parent->ResetAndUpdateAnchors();
    _contentsLayout->UpdateLayout();
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->ResetAndUpdateAnchors();
}

Node* QuestGroup::GetQuestMenuTabTransform(const std::string& category) const {
    return _questMenuTabs->GetQuestMenuTab(category);
}

Node* QuestGroup::GetQuestReceiveButtonTransform(const std::string& questId) const {
    return _questMainWidget->GetQuestReceiveButtonTransform(questId);
}

// ---- What the quest system tells while the screen is made ----

void QuestGroup::OnQuestNotificationUpdated(bool) {
    _questMenuTabs->UpdateNotification();
}

void QuestGroup::OnQuestScoreInfosUpdated(const Messages::QuestScoreInfos& infos) {
    // Scores for a closed screen or another tab are dropped; SelectTab asks again when that tab is
    // selected.
    if (!IsOpened() || infos.Category != SelectedCategory) return;
    // Read before the refresh below, which may switch the bar on; afterwards the change could no
    // longer be seen.
    const bool wasShown = _questBottomWidget->GetNode()->IsActiveSelf();
    _questBottomWidget->UpdateScoreInfo(infos);
    RefreshScoreBarVisibility();
    // The list, which grew when an unanswered request took the bar away, shrinks again: its cards start at its top.
    if (!wasShown && _questBottomWidget->GetNode()->IsActiveSelf()) _questMainWidget->ResetPosition();
}

void QuestGroup::OnChapterStarted(const std::string&) {
    if (IsOpened()) ForceClose();
}

void QuestGroup::OnQuestCategoryChanged(const std::string& key) {
    if (key != SelectedCategory) return;
    Logic::Quest::Category* category = QuestSystem::Instance()->GetCategory(key);
    if (!category) return _questMainWidget->Set(nullptr, true);
    // This goes straight to the cached list, with no loading state in between, and passes false
    // where SelectTab passes true.
    _questMainWidget->Set(&category->GetCachedQuestList(), false);
}

} // namespace Tarvish
