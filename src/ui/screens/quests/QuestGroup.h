// The quest screen: a category's quests under its tabs and season banner, with the category's score bar. It is made
// when first opened: a hook beside it tells of finished quests and routes quest rewards, and the quest system keeps the
// menu's badge.
#pragma once

#include "data/progress/Quests.h"
#include "net/messages/progression/Quests.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tarvish {

class QuestBannerWidget;
class QuestBottomWidget;
class QuestMainWidget;
class QuestMenuTabs;
class RectLayoutComponent;
class UITitle;

namespace Logic::Quest {
class Category;
}

class QuestGroup : public UIBase {
    COMPONENT(QuestGroup, UIBase)

public:
    using FinishedQuest = std::pair<std::string, const Yaml::QuestYml*>;

    std::string SelectedCategory;

    std::string_view UriKey() const override { return "Quest"; }

    static bool Exists();
    /// The story's category opens the story screen instead.
    static void Open(const std::string& category);
    using UIBase::Open;

    void SelectTab(const std::string& category);
    Node* GetQuestMenuTabTransform(const std::string& category) const;
    Node* GetQuestReceiveButtonTransform(const std::string& questId) const;
    QuestMainWidget& MainWidget() const { return *_questMainWidget; }
    QuestBottomWidget& BottomWidget() const { return *_questBottomWidget; }
    QuestMenuTabs& Tabs() const { return *_questMenuTabs; }

protected:
    void OnAwake() override;
    void OnStart() override;
    bool TryOpen() override;

private:
    void RefreshScoreBar(const Logic::Quest::Category* category);
    void RefreshScoreBarVisibility();
    void ShowScoreBar(bool shown);
    void OnQuestNotificationUpdated(bool on);
    void OnQuestScoreInfosUpdated(const Messages::QuestScoreInfos& infos);
    void OnChapterStarted(const std::string& questId);
    void OnQuestCategoryChanged(const std::string& category);

    Link<UITitle> _titleWidget;
    Link<QuestMenuTabs> _questMenuTabs;
    Link<QuestBannerWidget> _questBannerWidget;
    Link<QuestMainWidget> _questMainWidget;
    Link<QuestBottomWidget> _questBottomWidget;
    Link<RectLayoutComponent> _mainLayout;
    Link<RectLayoutComponent> _contentsLayout;
};

} // namespace Tarvish
