/*
 * Opens the story screen and fills it once the quest list has arrived. TryOpen starts Load, which
 * hides the old content and asks the main quest category for its quests; the reply leads to
 * OnQuestList, which hands the chapters to the viewer. A missing category or missing chapter data
 * ends in the no-data text instead, with the viewer left hidden.
 */
#include "ui/screens/story/StoryGroup.h"

#include "core/text/L10N.h"
#include "data/progress/Story.h"
#include "logic/progression/quests/QuestSystem.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/story/StoryMainViewer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(StoryGroup, _main, _viewer, _noData);

using L10N::T::_;

void StoryGroup::OnStart() {
    UIBase::OnStart();
    TryClose();
}

bool StoryGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    Load();
    return true;
}

void StoryGroup::SetNoData(const std::string& text) {
    _noData->GetNode()->SetActive(true);
    _noData->SetText(text);
}

void StoryGroup::Load() {
    _noData->GetNode()->SetActive(false);
    _viewer->GetNode()->SetActive(false);
    auto quests = Logic::QuestSystem::Instance();
    Logic::Quest::Category* category = quests->EpicCategory ? quests->GetCategory(*quests->EpicCategory) : nullptr;
    if (!category) return SetNoData(_("퀘스트 목록을 찾을 수 없습니다."));
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->AttachToWidget(_main.Get());
    // The reply may find the group gone, so the callback holds a Ref and tests it before use.
    category->GetQuestList([owner = Ref<StoryGroup>(this)](const auto&) {
        if (owner) owner->OnQuestList();
    });
}

void StoryGroup::OnQuestList() {
    // Taken off before the chapters are looked up, so the early return below leaves no ring
    // behind.
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(_main.Get());
    auto quests = Logic::QuestSystem::Instance();
    const auto* chapters = quests->EpicCategory ? Yaml::StoryYaml::Get(*quests->EpicCategory) : nullptr;
    if (!chapters) return SetNoData(_("챕터 정보를 찾을 수 없습니다."));
    _viewer->GetNode()->SetActive(true);
    _viewer->Set(chapters->ChapterList);
}

} // namespace Tarvish
