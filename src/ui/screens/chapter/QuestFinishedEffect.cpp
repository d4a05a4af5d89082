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
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(QuestFinishedEffect, _tweeners, _titleLabel, _rewardTitleLabel, _iconSprites,
                 Keyed("reward-list", _rewardList), _sound);

namespace {

constexpr float FadeSeconds = 0.3f;

Node* Child(Node* node, std::string_view name) {
    return node->Find(name);
}

void Show(Node* node, std::string_view name, bool shown) {
    if (Node* child = Child(node, name)) child->SetActive(shown);
}

} // namespace

void QuestFinishedEffect::Set(const Messages::QuestRewardResults& results, Callback<> finished) {
    _arguments.push_back({Time::Now(), results, std::move(finished)});
}

std::optional<double> QuestFinishedEffect::NextAt() const {
    if (_arguments.empty()) return std::nullopt;
    return _arguments.front().At;
}

void QuestFinishedEffect::Play() {
    if (_arguments.empty()) return;
    _current = std::move(_arguments.front());
    _arguments.erase(_arguments.begin());
    const auto* quest = Yaml::QuestsYml::Get(_current->Value.QuestId);
    if (!quest) {
        _current.reset();
        return;
    }
    const auto* category = Logic::QuestSystem::Instance()->GetCategory(quest->Category);
    const auto* season = category ? Logic::SeasonSystem::Instance()->GetSeason(category->Season) : nullptr;
    _titleLabel->SetText(season ? std::string(season->Name) : quest->Subject.ToString());
    _rewardTitleLabel->SetText(L10N::T::_("아래의 보상을 획득하였습니다."));
    for (const auto& sprite : _iconSprites) sprite->SetSprite(quest->Icon);
    FillRewards(_current->Value.Reward ? &*_current->Value.Reward : nullptr);
    if (!_sound.empty()) SoundManager::PlayEvent(_sound);
    OnShow();
    _tweeners->Play(true, {this, &QuestFinishedEffect::OnFinish});
}

void QuestFinishedEffect::FillRewards(const Messages::RewardInfo* reward) {
    _rewardList.BeginLoad();
    if (reward && reward->Currency) {
        for (const auto& [currency, amount] : *reward->Currency) {
            Node* node = _rewardList.GetNext();
            node->SetActive(true);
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
    if (!_rewardContainerBase) _rewardContainerBase = container->LocalPosition();
    const float length = UIUtility::WidgetsReposition(_rewardList, {1, 0}, {0, 0}, 0);
    container->SetLocalPosition(*_rewardContainerBase - Vector3(length / 2, 0, 0));
}

void QuestFinishedEffect::Stop() {
    _tweeners->Stop();
    if (_current) _arguments.insert(_arguments.begin(), *std::exchange(_current, std::nullopt));
    OnStop();
}

void QuestFinishedEffect::OnShow() {
    GetNode()->SetActive(true);
    if (UIBase* parent = Parent())
        parent->GetVisibleController().HideExceptForMe(true, std::string(HideKey), FadeSeconds);
}

void QuestFinishedEffect::OnStop() {
    GetNode()->SetActive(false);
    if (UIBase* parent = Parent())
        parent->GetVisibleController().HideExceptForMe(false, std::string(HideKey), FadeSeconds);
}

void QuestFinishedEffect::OnFinish() {
    if (!_current) return;
    const Callback<> finished = std::move(_current->OnFinish);
    _current.reset();
    finished();
    OnStop();
}

UIBase* QuestFinishedEffect::Parent() {
    if (!_parent) _parent = GetNode()->GetInParents<UIBase>();
    return _parent.Get();
}

} // namespace Tarvish
