/*
 * Shows a category's score rewards as markers along a progress bar and handles claiming them.
 * BeginLoading hides the contents; UpdateScoreInfo stores the new scores, finds the reward just
 * claimed by comparing old and new states, and has PlayScrollAnim choose the markers in view, fill
 * them and move them. A marker's click reaches the bar through a callback, and the bar locks
 * itself and sends the claim. EndClaimWait frees it again, after the animation of an update or
 * after a failure.
 */
#include "ui/screens/quests/QuestBottomWidget.h"

#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "devtools/console/Commands.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "logic/items/ItemIcon.h"
#include "logic/progression/quests/QuestSystem.h"
#include "ui/framework/controls/buttons/SelectableButtonStyle.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/quests/QuestGroup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/ProgressBar.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/tweens/TweenTick.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(QuestBottomRewardWidget, _widget, _targetScoreLabel, _buttonRoot, _button, _iconTexture, _countLabel,
                 _supLabel, _checkedSprite, _frameSprite, _arrowSprite, _notification, _glitteringEffect, _goodEffect);
DEFINE_COMPONENT(QuestBottomWidget, _contents, _scrollView, _moveTransform, _loadingIcon, _descriptionLabel,
                 _totalScoreLabel, _progress, _rewardBase);

using L10N::T::_;
using State = Shared::Quest::QuestScoreRewardState;
using ItemArgument = ReceiveRewardsPopup::ItemArgument;

namespace {

constexpr float StampScale = 1.33f;
constexpr float StampSeconds = 0.33f;
constexpr float CollapseDelay = 1;
constexpr float FadeOutSeconds = 0.8f;
constexpr float ShortTick = 0.0001f;
constexpr float LoadingFadeSeconds = 0.2f;
constexpr int CollapseInset = 12;
constexpr int TooltipWidth = 300;
constexpr float TooltipSeconds = 5;
/// Above the reward's icon, count and check mark.
constexpr int EffectDepth = 100;

// Spreads a reward into display entries. Both the marker and the alarm use only the first one.
std::vector<ItemArgument> RewardEntries(const Messages::RewardInfo& reward) {
    std::vector<ItemArgument> entries;
    ReceiveRewardsPopup::AddRewardedItems(entries, reward, false);
    return entries;
}

// Colours set on the entry itself win; the table keys are used only when it has none.
ItemColor ColorsOf(const ItemArgument& entry) {
    if (entry.IconColor.Count() > 0) return entry.IconColor;
    return ItemIconTex::MakeFromTableKey(entry.IconRTable, entry.IconGTable, entry.IconBTable);
}

// Changes x alone and keeps y and z. An immediate move ignores the delay.
void MoveX(Node* node, float x, bool immediate, float delay = 0) {
    Vector3 target = node->LocalPosition();
    target.x = x;
    if (immediate) return node->SetLocalPosition(target);
    auto* tween = TweenPosition::Begin(node, QuestBottomWidget::TweenTime, target);
    tween->Method = TweenMethod::EaseInOut;
    tween->Delay = delay;
}

} // namespace

// ---- A threshold ----

void QuestBottomRewardWidget::OnAwake() {
    // The resting places are noted before any animation. PlayAnim adds its offset to these and not
    // to the current place, so repeated collapses do not add up.
    _defaultScoreX = _targetScoreLabel->GetNode()->LocalPosition().x;
    _defaultButtonX = _buttonRoot->GetNode()->LocalPosition().x;
    _notification->SetActive(false);
    if (_glitteringEffect) _glitteringEffect->Hide();
    _button->Clicked.Add(this, &QuestBottomRewardWidget::OnClick);
}

void QuestBottomRewardWidget::SetData(const std::string& category, const Messages::QuestScoreReward& entry, bool isGood,
                                      bool isHide, bool immediate) {
    _category = category;
    _scoreReward = entry;
    // The bar's leading zero entry is Invalid, so its button is always hidden.
    const bool hidden = isHide || entry.State == State::Invalid;
    _buttonRoot->SetAlpha(hidden ? 0.f : 1.f);
    SetState(entry.State, immediate);
    _targetScoreLabel->SetText(std::to_string(entry.QuestScore));
    _goodEffect->SetActive(isGood && !hidden);

    const auto entries = RewardEntries(entry.Reward);
    // Markers are pooled and reused, so what the last reward left must go first. Otherwise an
    // empty reward would still open the former one's tooltip.
    _item.reset();
    _title.clear();
    _subText.clear();
    _icon.clear();
    if (entries.empty()) {
        _iconTexture->SetIcon(std::string());
        _countLabel->SetText("");
        _supLabel->SetText("");
        return;
    }
    const ItemArgument& first = entries.front();
    _item = first.ItemPrototype;
    _title = first.Title;
    _subText = first.GetSubText();
    _icon = first.Icon;
    _iconTexture->SetIcon(first.Icon, ColorsOf(first));
    // An amount below 1 shows no number.
    _countLabel->SetText(first.Amount >= 1 ? L10N::T::Format("{0:N0}", first.Amount) : std::string());
    _supLabel->SetText(first.Sup);
}

void QuestBottomRewardWidget::SetState(State state, bool immediate) {
    const bool available = state == State::Available;
    const Color color = available ? Colors::White : PresetColor::QuestGray;
    _frameSprite->SetColor(color);
    _arrowSprite->SetColor(color);
    _targetScoreLabel->SetColor(color);
    AddButtonEffect(available);
    _notification->SetActive(available);

    Node* check = _checkedSprite->GetNode();
    // Read before the node is switched, so that the stamp plays only when the mark newly appears
    // and not at each refresh of a taken reward.
    const bool wasShown = check->IsActiveSelf();
    check->SetActive(state == State::Taken);
    if (state != State::Taken) return;
    if (immediate || wasShown) {
        check->SetLocalScale(Vector3(1));
        return;
    }
    // Starts at 1.33 times the size and shrinks to 1 in a third of a second.
    check->SetLocalScale(Vector3(StampScale));
    TweenScale::Begin(check, StampSeconds, Vector3(1))->Method = TweenMethod::EaseOut;
}

// The effect is made when first needed, then kept and only switched on and off. It may stay null
// when there is no effect to make, hence the tests.
void QuestBottomRewardWidget::AddButtonEffect(bool on) {
    if (!on) {
        if (_effectObject) _effectObject->GetNode()->SetActive(false);
        return;
    }
    if (!_effectObject) MakeButtonEffect();
    if (_effectObject) _effectObject->GetNode()->SetActive(true);
    if (_glitteringEffect) _glitteringEffect->Play();
}

void QuestBottomRewardWidget::MakeButtonEffect() {
    // The same breathing glow as an emphasised button's, over the reward and its count.
    const std::string effect = SelectableButtonStyle::GetEffect(PresetButton::Effect::Emphasis);
    Node* button = _buttonRoot->GetNode();
    _effectObject = effect.empty() ? nullptr : Templates::Instantiate<UIWidget>(effect, button);
    if (!_effectObject) return;
    _effectObject->GetNode()->SetLayerRecursively(GetNode()->Layer);
    _effectObject->SetAnchor(button, 0, 0, 0, 0);
    _effectObject->UpdateAnchorsOn = AnchorUpdate::OnChange;
    UIUtility::UpdateAnchors(_effectObject->GetNode());
    // Counted from the marker's own depth, so the glow keeps its place above it wherever the
    // marker lies.
    _effectObject->SetDepth(_widget->GetDepth() + EffectDepth);
    // As a child of the effect, the glitter is hidden along with it when the effect is switched
    // off.
    if (_glitteringEffect) _glitteringEffect->GetNode()->SetParent(_effectObject->GetNode());
}

void QuestBottomRewardWidget::PlayAnim(bool isHide, bool immediate) {
    // Measures the score's text, so SetData must have set it before. A text 60 wide moves the
    // label and the button by 60 - 12 = 48.
    const float offset = isHide ? _targetScoreLabel->PrintedSize().x - CollapseInset : 0.f;
    MoveX(_targetScoreLabel->GetNode(), _defaultScoreX + offset, immediate, CollapseDelay);
    MoveX(_buttonRoot->GetNode(), _defaultButtonX + offset, immediate, CollapseDelay);
    // A marker that stays open fades to the alpha it already has, so what SetData chose is kept.
    const float alpha = isHide ? 0.f : _buttonRoot->GetAlpha();
    if (immediate) return _buttonRoot->SetAlpha(alpha);
    auto* fade = TweenAlpha::Begin(_buttonRoot->GetNode(), FadeOutSeconds, alpha);
    fade->Method = TweenMethod::EaseOut;
    fade->Delay = CollapseDelay;
}

void QuestBottomRewardWidget::OnClick() {
    // A claimable reward is claimed by the click. In other states the click explains the reward:
    // an item gets the item tooltip, anything else a text tooltip if it has words to show.
    if (_scoreReward.State == State::Available) {
        if (QuestRewardRequested) QuestRewardRequested(_button->GetNode(), _category, _scoreReward.QuestScore);
        return;
    }
    if (_item) {
        if (auto* tooltip = PopupGroup::Take<ItemInfoTooltip>()) {
            tooltip->Set(_item->first, _item->second);
            tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
            tooltip->Show(_buttonRoot->GetNode(), Vector2(0, 0));
        }
        return;
    }
    if (_subText.empty()) return;
    if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>()) {
        tooltip->Set(_title, _icon.empty() ? _subText : L10N::T::Format("[icon={0}] {1}", _icon, _subText),
                     TooltipWidth);
        tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
        tooltip->Show(_buttonRoot->GetNode(), Vector2(0, 0), TooltipSeconds);
    }
}

// ---- The bar ----

void QuestBottomWidget::Init() {
    // Both BeginLoading and UpdateScoreInfo call this, so the base object, once set, marks the
    // work as done.
    if (_rewardItemPool.BaseObject) return;
    _parent = GetNode()->GetInParents<QuestGroup>();
    _rewardItemPool.BaseObject = _rewardBase.Get();
    _rewardItemPool.UseBase = false;
    _rewardItemPool.Init({this,
                          [this](QuestBottomRewardWidget* marker) {
                              // Wired through the pool's callback, so that the markers report
                              // their claims to this bar.
                              marker->QuestRewardRequested = [this](Node* clicked, const std::string& category,
                                                                    int score) {
                                  QuestRewardRequested(clicked, category, score);
                              };
                          }},
                         _rewardBase->GetNode()->Parent());
    _rewardItemPool.Clear();
    if (Debug::IsDebugBuild()) PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { OnClick(); });
}

void QuestBottomWidget::OnClick() {
    // Goes on only in a debug build with the left Ctrl key held and a quest screen above this
    // widget.
    if (!Debug::IsDebugBuild() || !Input::IsHeld(KeyCode::LeftControl) || !_parent) return;
    const std::string category = _parent->SelectedCategory;
    if (category.empty()) return;
    Development::Commands::Instance()->Cheat(L10N::T::Format("aqs {0} 10", category));
    // The quest screen shows the new score of its category as it comes.
    Logic::QuestSystem::Instance()->GetQuestScoreInfos(category);
}

void QuestBottomWidget::OnStart() {
    _progress->SetValue(0);
}

void QuestBottomWidget::BeginLoading() {
    Init();
    // Emptied so that the next UpdateScoreInfo takes its data as a first fill: placed at once,
    // with no search for a claimed reward.
    _scoreRewards.clear();
    // Cleared at once before it is switched on: the spinner puts itself away when cleared, and would stay away.
    _loadingIcon->SetAlpha(0, false);
    _loadingIcon->GetNode()->SetActive(true);
    _loadingIcon->SetDelay(LoadingFadeSeconds);
    _loadingIcon->SetAlpha(1);
    _contents->SetAlpha(0);
}

void QuestBottomWidget::EndLoading() {
    _loadingIcon->SetDelay(0);
    _loadingIcon->SetAlpha(0);
    TweenAlpha::Begin(_contents->GetNode(), LoadingFadeSeconds, 1);
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) {
        // Only the ring goes here. _claimed and the lock last until EndClaimWait, once the markers
        // have moved.
        if (_claimed) ring->DetachFromWidget(_claimed.Get());
    }
}

void QuestBottomWidget::UpdateScoreInfo(const Messages::QuestScoreInfos& infos) {
    Init();
    EndLoading();
    // Has to be read before the list is rebuilt below.
    const bool hadEntries = !_scoreRewards.empty();
    // The former state is kept for the comparison that finds the claimed reward.
    const Messages::QuestScoreInfos old = std::exchange(_scoreInfos, infos);
    // A zero entry stands for the bar's left end. Being Invalid it is never taken for an unclaimed
    // reward, and it shifts the rewards by one: reward 2 of the message is entry 3 here.
    _scoreRewards = {Messages::QuestScoreReward{.QuestScore = 0, .State = State::Invalid}};
    std::ranges::copy(infos.QuestScoreRewards, std::back_inserter(_scoreRewards));
    _totalScoreLabel->SetText(L10N::T::Format("[icon=crown:0.8] {0}", infos.CurQuestScore));

    // A reward counts as just claimed if the same score was Available before and is Taken now.
    // With 20 Available before and Taken now as the second reward, the index is 1. The first match
    // wins, and -1 means none.
    _currentlyReceivedIndex = -1;
    if (hadEntries) {
        for (const auto& before : old.QuestScoreRewards) {
            if (_currentlyReceivedIndex >= 0) break;
            if (before.State != State::Available) continue;
            for (int index = 0; index < static_cast<int>(infos.QuestScoreRewards.size()); ++index) {
                const auto& now = infos.QuestScoreRewards[index];
                if (now.QuestScore != before.QuestScore || now.State != State::Taken) continue;
                _currentlyReceivedIndex = index;
                ShowRewardAlarm(now);
                break;
            }
        }
    }
    // The first fill is placed without animation; later ones slide from the old state.
    PlayScrollAnim(!hadEntries);
}

void QuestBottomWidget::ShowRewardAlarm(const Messages::QuestScoreReward& entry) const {
    AlarmGroup* alarms = UIManager::Alarm();
    if (!alarms) return;
    const auto entries = RewardEntries(entry.Reward);
    if (entries.empty()) return;
    const ItemArgument& first = entries.front();
    alarms->RewardAlarm({.Main = L10N::T::Format("{0} {1}", first.Title, first.GetSubText()),
                         .Sub = _("보상 획득"),
                         .Icon = ItemIcon{.Main = first.Icon, .Colors = ColorsOf(first)}},
                        RewardEffectType::QuestScoreReward);
}

// The share of the bar that the description covers, plus a margin of 0.15: a label 200 wide on a
// bar of 800 gives 0.25 + 0.15 = 0.4. Without a usable width the result is 1.15, more than any
// marker's share, so Window then narrows to its smallest span.
float QuestBottomWidget::LabelRatio() const {
    const UIWidget* background = _progress->Background ? _progress->Background.Get() : nullptr;
    const float width = background ? static_cast<float>(background->GetWidth()) : 0.f;
    if (width < 1) return 1.15f;
    return _descriptionLabel->PrintedSize().x / width + 0.15f;
}

std::pair<int, int> QuestBottomWidget::Window() const {
    const int count = static_cast<int>(_scoreRewards.size());
    const auto unclaimed = std::ranges::find_if(_scoreRewards, [](const Messages::QuestScoreReward& entry) {
        return entry.State != State::Taken && entry.State != State::Invalid;
    });
    // With every threshold taken the last two stay in view, the claimed one and the one before it.
    if (unclaimed == _scoreRewards.end()) return {std::max(count - MinShowRewardCount, 0), count - 1};
    const int index = static_cast<int>(unclaimed - _scoreRewards.begin());
    // Not below 0, since entry 0 is Invalid and the search cannot stop there.
    const int first = index - 1;
    int last = std::min(index + MaxShowRewardCount - 2, count - 1);
    const float labelRatio = LabelRatio();
    const auto score = [this](int i) { return static_cast<float>(_scoreRewards[i].QuestScore); };
    // Drops markers from the right until the next unclaimed one lies clear of the description.
    // With scores 0, 10, 20, 50, 100, index 1 and a ratio of 0.4, its share is 0.1 against 100,
    // 0.2 against 50 and 0.5 against 20, so the window ends at 20.
    while (last > index) {
        const float span = score(last) - score(first);
        // Equal scores give no span to divide by; a share of 1 stands in.
        const float ratio = span > 0 ? (score(index) - score(first)) / span : 1.f;
        if (ratio > labelRatio) break;
        --last;
    }
    return {first, last};
}

void QuestBottomWidget::PlayScrollAnim(bool immediate) {
    const int count = static_cast<int>(_scoreRewards.size());
    const auto [first, last] = Window();
    const float a = static_cast<float>(_scoreRewards[first].QuestScore);
    const float c = static_cast<float>(_scoreRewards[last].QuestScore);
    _rewardItemPool.Set(count);

    const UIWidget* background = _progress->Background ? _progress->Background.Get() : nullptr;
    const float width = background ? static_cast<float>(background->GetWidth()) : 0.f;
    // The score's place between the window's ends: from 100 to 300 a score of 150 gives 1 - 150 /
    // 200 = 0.25. It can leave 0 to 1 when the score lies outside the window, so it is clamped
    // where it is used.
    const float fill = a >= c ? 1.f : 1.f - (c - static_cast<float>(_scoreInfos.CurQuestScore)) / (c - a);
    // Width per point of score: 800 over a span of 200 gives 4. A span below 1 gives 0, which puts
    // all markers at the bar's left end.
    const float step = c - a >= 1 ? width / (c - a) : 0.f;
    const float barX = _progress->GetNode()->LocalPosition().x;
    const Vector3 base = _rewardBase->GetNode()->LocalPosition();

    // The places cover all entries, also those outside the window, as the whole strip slides under
    // the view.
    std::vector<Vector3> positions(count, base);
    positions[0].x = barX;
    for (int i = 1; i < count; ++i)
        positions[i].x = positions[i - 1].x +
                         step * static_cast<float>(_scoreRewards[i].QuestScore - _scoreRewards[i - 1].QuestScore);

    for (int i = 0; i < count; ++i) {
        QuestBottomRewardWidget* marker = _rewardItemPool[i];
        if (i < first || i > last) {
            marker->Widget().SetAlpha(0);
            continue;
        }
        marker->Widget().SetAlpha(1);
        // The first marker in view is already claimed, so its button is hidden, unless it is the
        // one claimed just now: that one stays for its stamp and is then faded out by PlayAnim.
        // The 1 allows for the leading zero entry.
        const bool hide = i == first && i - 1 != _currentlyReceivedIndex;
        marker->SetData(_scoreInfos.Category, _scoreRewards[i], i == count - 1, hide, immediate);
        // After SetData, because it reads the score's printed width and the button's alpha.
        marker->PlayAnim(i == first, immediate);
    }

    // Brings the window's first marker to the bar's left end, less 3. If it lies 400 to the right
    // of the bar's start, the strip moves to -403.
    const float strip = barX - positions[first].x - 3;
    // After a claim the strip waits one TweenTime before it moves; otherwise the wait is next to
    // nothing, but the moves still go through the same tick.
    const float wait = _currentlyReceivedIndex != -1 ? TweenTime : ShortTick;
    TweenTick::Begin(
        GetNode(), wait,
        {this, [this, positions, strip, fill, immediate](float, bool finished) {
             if (!finished) return;
             // The pool may have been set to another count since the places were computed, so both
             // limits are tested.
             for (int i = 0; i < _rewardItemPool.Count() && i < static_cast<int>(positions.size()); ++i) {
                 Node* node = _rewardItemPool[i]->GetNode();
                 if (immediate) {
                     node->SetLocalPosition(positions[i]);
                     continue;
                 }
                 auto* move = TweenPosition::Begin(node, TweenTime, positions[i]);
                 move->Method = TweenMethod::EaseInOut;
                 // Marker 0 exists in every fill and all moves take equally long, so the end of
                 // its move serves for all of them and frees the bar once.
                 if (i == 0) move->AddOnFinishedOnce({this, [this] { EndClaimWait(); }});
             }
             Vector3 stripTarget = _moveTransform->LocalPosition();
             stripTarget.x = strip;
             stripTarget.y = _scrollView->GetNode()->LocalPosition().y;
             stripTarget.z = _scrollView->GetNode()->LocalPosition().z;
             if (immediate) {
                 _moveTransform->SetLocalPosition(stripTarget);
                 _progress->SetValue(std::clamp(fill, 0.f, 1.f));
                 EndClaimWait();
                 return;
             }
             TweenPosition::Begin(_moveTransform.Get(), TweenTime, stripTarget)->Method = TweenMethod::EaseInOut;
             // Starts from the value shown now, so the bar does not jump: from 0.25 to 0.75 it
             // stands at 0.5 when the factor is 0.5.
             const float from = _progress->GetValue();
             TweenTick::Begin(_progress->GetNode(), TweenTime,
                              {this,
                               [this, from, fill](float factor, bool) {
                                   _progress->SetValue(std::clamp(from + (fill - from) * factor, 0.f, 1.f));
                               }})
                 ->Method = TweenMethod::EaseInOut;
         }});
}

void QuestBottomWidget::QuestRewardRequested(Node* clicked, const std::string& category, int score) {
    // One claim at a time: further clicks are ignored until EndClaimWait unlocks the bar.
    if (_interactionLock) return;
    LockInteraction();
    // Kept so that the ring can be taken off the same node later.
    _claimed = clicked;
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->AttachToWidget(clicked);
    // A claim that is refused or not answered in time gives the bar back, and says so.
    Logic::QuestSystem::Instance()->RequestQuestScoreReward(
        category, score, {this, [this, claim = ++_claims] {
                              // EndClaimWait raises the count, so a failure told after the claim
                              // has ended is ignored: a claim numbered 5 finds 6 and shows no
                              // message.
                              if (claim != _claims || !_interactionLock) return;
                              EndClaimWait();
                              UIManager::SystemMsg(_("보상을 받지 못했습니다. 잠시 후 다시 시도해 "
                                                     "주세요."));
                          }});
}

// Also runs after updates that no claim caused. _claimed is then null and no ring is detached,
// while the count and the lock are handled all the same.
void QuestBottomWidget::EndClaimWait() {
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared(); ring && _claimed) ring->DetachFromWidget(_claimed.Get());
    _claimed = nullptr;
    ++_claims;
    UnlockInteraction();
}

} // namespace Tarvish
