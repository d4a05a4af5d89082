// The quest list of the quest screen: a virtual list of cards, a waiting icon while it loads, a word when it is empty.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/progression/Quests.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <vector>

namespace Tarvish {

class AnimationWidget;
class QInfiniteScrollView;
class QuestNodeWidget;
class UILabel;

class QuestMainWidget : public Component, public IUIInitializable {
    COMPONENT(QuestMainWidget, Component)

public:
    using QuestView = VirtualScrollView::View<Messages::QuestToDo, QuestNodeWidget>;

    void Init() override;
    /// None shows the list empty.
    void Set(const std::vector<Messages::QuestToDo>* quests, bool reset);
    void ShowLoading();
    /// Back to the top of the list, as after a change of the space that it has.
    void ResetPosition();
    Node* GetQuestReceiveButtonTransform(const std::string& questId) const;
    /// The cards in view.
    std::vector<QuestNodeWidget*> Cards() const;

private:
    Link<QInfiniteScrollView> _scrollView;
    Link<AnimationWidget> _loadingIcon;
    Link<UILabel> _noQuestLabel;
    Ref<QuestView> _questView;
};

} // namespace Tarvish
