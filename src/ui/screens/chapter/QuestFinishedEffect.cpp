/*
 * Plays the reward cards of finished quests one at a time. Set queues a result, Play takes the
 * next one and fills the texts, icons and reward rows before it starts the tweens, and the tweens
 * report their end to OnFinish. Stop instead hands the result under way back to the queue. The
 * queue's current entry is the state they share: it feeds the card and is what IsPlaying looks at.
 */
#include "ui/screens/chapter/QuestFinishedEffect.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "data/progress/Quests.h"
#include "engine/base/Time.h"
#include "logic/progression/quests/QuestSystem.h"
#include "logic/season/SeasonSystem.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(QuestFinishedEffect, _tweeners, _titleLabel, _rewardTitleLabel, _iconSprites,
                 Keyed("reward-list", _rewardList), _sound);

namespace {

Node* Child(Node* node, std::string_view name) {
    return node->Find(name);
}

// A row without a child of this name is left as it is, so optional parts may be missing.
void Show(Node* node, std::string_view name, bool shown) {
    if (Node* child = Child(node, name)) child->SetActive(shown);
}

} // namespace

void QuestFinishedEffect::Set(const Messages::QuestRewardResults& results, Callback<> finished) {
    // The entry is stamped with the present time and keeps its own copy of the results, since they
    // arrive by reference.
    _queue.Waiting.push_back({{Time::Now()}, results, std::move(finished)});
}

void QuestFinishedEffect::Play() {
    if (!_queue.TakeNext()) return;
    const auto* quest = Yaml::QuestsYml::Get(_queue.Current->Value.QuestId);
    if (!quest) {
        // Clearing the entry of an unknown quest makes IsPlaying false again, as nothing was put
        // on show for it.
        _queue.Current.reset();
        return;
    }
    const auto* category = Logic::QuestSystem::Instance()->GetCategory(quest->Category);
    const auto* season = category ? Logic::SeasonSystem::Instance()->GetSeason(category->Season) : nullptr;
    // The season's name needs both the quest's category and that category's season; if either is
    // missing, the quest's own subject is the title.
    _titleLabel->SetText(season ? std::string(season->Name) : quest->Subject.ToString());
    _rewardTitleLabel->SetText(L10N::T::_("아래의 보상을 획득하였습니다."));
    for (const auto& sprite : _iconSprites) sprite->SetSprite(quest->Icon);
    FillRewards(_queue.Current->Value.Reward ? &*_queue.Current->Value.Reward : nullptr);
    if (!_sound.empty()) SoundManager::PlayEvent(_sound);
    ShowCard(HideKey);
    _tweeners->Play(true, {this, &QuestFinishedEffect::OnFinish});
}

void QuestFinishedEffect::FillRewards(const Messages::RewardInfo* reward) {
    _rewardList.BeginLoad();
    if (reward && reward->Currency) {
        for (const auto& [currency, amount] : *reward->Currency) {
            Node* node = _rewardList.GetNext();
            node->SetActive(true);
            // Currency and item rows share one row layout, so each kind sets the parts of both: a
            // row used for the other kind before would otherwise keep its parts on show.
            Show(node, "Lv", false);
            Show(node, "RGBIcon", false);
            Show(node, "Bottom", false);
            Show(node, "Icon", true);
            if (auto* icon = Child(node, "Icon")->Get<UISprite>()) icon->SetSprite(CurrencyText::GetIcon(currency));
            Child(node, "Count")->Get<UILabel>()->SetText(L10N::T::Format("x{0}", static_cast<int>(amount)));
        }
    }
    if (reward && reward->Items) {
        for (const auto& item : *reward->Items) {
            Node* node = _rewardList.GetNext();
            node->SetActive(true);
            Show(node, "Icon", false);
            Show(node, "Bottom", false);
            Show(node, "RGBIcon", true);
            Show(node, "Lv", true);
            if (auto* icon = Child(node, "RGBIcon")->Get<ItemIconTex>()) icon->SetIcon(item);
            Child(node, "Count")->Get<UILabel>()->SetText("x1");
            Child(node, "Lv")->Get<UILabel>()->SetText(LocalizeUtil::FormatLevel(item.Level));
        }
    }
    _rewardList.EndLoad();
    Node* container = _rewardList.BaseObject ? _rewardList.BaseObject->Parent() : nullptr;
    if (!container) return;
    // The starting position is kept from the first fill, so each card is centred from the same
    // point. A length of 300 puts the container 150 to the left of it, and a later one of 100 only
    // 50; shifting from the current position would add up to 200.
    if (!_rewardContainerBase) _rewardContainerBase = container->LocalPosition();
    const float length = UIUtility::WidgetsReposition(_rewardList, {1, 0}, {0, 0}, 0);
    container->SetLocalPosition(*_rewardContainerBase - Vector3(length / 2, 0, 0));
}

void QuestFinishedEffect::Stop() {
    _tweeners->Stop();
    _queue.PutBack();
    HideCard(HideKey);
}

void QuestFinishedEffect::OnFinish() {
    if (_queue.Finish()) HideCard(HideKey);
}

} // namespace Tarvish
