/*
 * Shows quests as a virtual list of cards, with a loading icon and an empty notice that take turns
 * with it. ShowLoading hides the list and the notice; Set hides the icon, fills the list and
 * decides whether the notice appears. The view built by Init is what Set fills and what Cards and
 * the button lookup read.
 */
#include "ui/screens/quests/QuestMainWidget.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/screens/quests/QuestNodeWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(QuestMainWidget, _scrollView, _loadingIcon, _noQuestLabel);

namespace {
constexpr float EmptyFadeSeconds = 0.2f;
} // namespace

void QuestMainWidget::Init() {
    // The view doubles as the mark that Init has run, so the methods that need it can call Init
    // first in whatever order they come.
    if (_questView) return;
    _questView = _scrollView->Initialize<Messages::QuestToDo, QuestNodeWidget>(
        [](QuestNodeWidget& card, const Messages::QuestToDo& quest) { card.Set(quest); },
        [](QuestNodeWidget& card) { card.Init(); });
    _noQuestLabel->GetNode()->SetActive(false);
    _noQuestLabel->SetText(L10N::T::_("퀘스트가 없습니다."));
    _loadingIcon->GetNode()->SetActive(false);
}

void QuestMainWidget::ShowLoading() {
    Init();
    _loadingIcon->GetNode()->SetActive(true);
    _loadingIcon->SetAlpha(0, false);
    _loadingIcon->SetAlpha(1);
    // Hidden rather than faded, so that the cards made while it waits draw in full when they come.
    _scrollView->GetNode()->SetActive(false);
    _noQuestLabel->GetNode()->SetActive(false);
}

void QuestMainWidget::Set(const std::vector<Messages::QuestToDo>* quests, bool reset) {
    Init();
    _loadingIcon->GetNode()->SetActive(false);
    _scrollView->GetNode()->SetActive(true);
    if (reset) _scrollView->ResetPosition();
    // A null list still replaces the old one, so quests from an earlier Set do not stay on show.
    _questView->SetList(quests ? *quests : std::vector<Messages::QuestToDo>{});
    const bool empty = !quests || quests->empty();
    _noQuestLabel->GetNode()->SetActive(empty);
    if (empty) {
        // Starting from 0 makes the notice fade in anew on each empty Set.
        _noQuestLabel->SetAlpha(0);
        TweenAlpha::Begin(_noQuestLabel->GetNode(), EmptyFadeSeconds, 1)->Method = TweenMethod::EaseOut;
    }
}

void QuestMainWidget::ResetPosition() {
    Init();
    _scrollView->ResetPosition();
}

std::vector<QuestNodeWidget*> QuestMainWidget::Cards() const {
    return _questView ? _questView->List() : std::vector<QuestNodeWidget*>{};
}

Node* QuestMainWidget::GetQuestReceiveButtonTransform(const std::string& questId) const {
    // Looks only through the cards that exist now, so a quest without one gives null.
    for (QuestNodeWidget* card : Cards()) {
        if (card && card->QuestId == questId) return card->GetRecieveButtonTransform();
    }
    return nullptr;
}

} // namespace Tarvish
