#include "ui/screens/alarms/AlarmMessageQueue.h"

#include "engine/base/Time.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "ui/screens/alarms/MessageClearance.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tarvish {

DEFINE_COMPONENT(AlarmMessageQueue, _maxMessageCount, _margin, _animSpeed, _maxLift, _maxDrop, _msgLabels);

namespace {

/// A box that joins others slides up from so far below its place.
constexpr Vector3 EntranceOffset{0, -10, 0};
/// A change of the lift smaller than this leaves the boxes where they are.
constexpr float LiftStep = 1;
/// What a box leaves between itself and a panel beside it.
constexpr float PanelGap = 12;
/// Narrower than this a box is not made, whatever stands beside it.
constexpr int LeastRoom = 240;
/// A box is wrapped again to its room at most so often in one layout: each narrowing makes it taller.
constexpr int FitTries = 3;

} // namespace

void AlarmMessageQueue::OnAwake() {
    _msgLabels.Init();
}

void AlarmMessageQueue::PushMessage(const std::string& key, const std::string& message, float duration) {
    if (message.empty()) return;
    if (AlarmMessageWidget* box = FindBoxFor(key, message)) {
        box->Set(key, message, duration);
        return RefreshPosition();
    }
    _messageQueue.push_back({key, message, duration});
    SetEnabled(true);
}

AlarmMessageWidget* AlarmMessageQueue::FindBoxFor(const std::string& key, const std::string& message) const {
    AlarmMessageWidget* newest = nullptr;
    for (AlarmMessageWidget* box : _msgLabels) {
        if (!key.empty() && box->Key == key) return box;
        newest = box;
    }
    return newest && newest->Text == message ? newest : nullptr;
}

void AlarmMessageQueue::OnUpdate() {
    RemoveExpired();
    StartNext();
    // What it keeps clear of came, went or moved: the column makes way, or settles back.
    if (BerthChanged() || std::abs(LiftClear() - _lift) >= LiftStep) RefreshPosition();
    for (AlarmMessageWidget* box : _msgLabels) {
        box->UpdateAlpha();
        box->UpdatePosition(_animSpeed * Time::Delta());
    }
}

void AlarmMessageQueue::RemoveExpired() {
    for (int index = _msgLabels.Count() - 1; index >= 0; --index) {
        if (!_msgLabels[index]->IsExpired()) continue;
        _msgLabels.Remove(index);
        RefreshPosition();
    }
}

void AlarmMessageQueue::StartNext() {
    if (_messageQueue.empty() || _isPause || _msgLabels.Count() >= _maxMessageCount || UIManager::IsLoadingCurtain())
        return;
    MessageSet message = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    _msgLabels.Add()->Set(std::move(message.Key), std::move(message.Text), message.Duration);
    RefreshPosition();
}

void AlarmMessageQueue::OnLateUpdate() {
    if (std::exchange(_needRefreshPosition, false)) LayOut();
    if (!IsPlaying() && _messageQueue.empty()) SetEnabled(false);
}

float AlarmMessageQueue::LiftClear() const {
    if (_maxLift <= 0 || _msgLabels.Count() == 0) return 0;
    float height = 0, halfWidth = 0;
    for (const AlarmMessageWidget* box : _msgLabels) {
        height += static_cast<float>(box->Height() + _margin);
        halfWidth = std::max(halfWidth, box->Width() / 2.0f);
    }
    height -= static_cast<float>(_margin);
    if (const std::optional<Bounds> berth = Berth()) {
        const float newest = static_cast<float>(_msgLabels[_msgLabels.Count() - 1]->Height());
        return berth->Center().y + height - newest / 2;
    }
    // The column hangs from this node: from 0 down to -height, centred. It rises until it ends above what it would
    // cover, as far as it may.
    const auto covered = [&](const Bounds& around, float below) {
        const bool beside = around.Max.x < -halfWidth || around.Min.x > halfWidth;
        return !beside && around.Min.y < 0 && around.Max.y > -height - below;
    };
    float lift = 0;
    std::vector<Bounds> under;
    for (const UIWidget* clear : MessageClearance::Shown()) {
        const Bounds around = clear->CalculateBounds(GetNode());
        if (covered(around, 0)) lift = std::max(lift, around.Max.y + height);
    }
    // What the column stands aside of, it rises over only as far as it may, and otherwise goes down under.
    for (const UIWidget* aside : MessageClearance::Shown(MessageClearance::Kind::Aside)) {
        const Bounds around = aside->CalculateBounds(GetNode());
        if (!covered(around, 0)) continue;
        if (around.Max.y + height <= _maxLift)
            lift = std::max(lift, around.Max.y + height);
        else
            under.push_back(around);
    }
    if (lift > 0) return std::min(lift, _maxLift);
    // What stands too high to rise over, the column goes down under instead.
    for (const UIWidget* widget : MessageClearance::Shown(MessageClearance::Kind::GoUnder))
        under.push_back(widget->CalculateBounds(GetNode()));
    float drop = 0;
    for (const Bounds& around : under)
        if (covered(around, drop)) drop = std::max(drop, -around.Min.y);
    return -std::min(drop, _maxDrop);
}

std::optional<Bounds> AlarmMessageQueue::Berth() const {
    if (_msgLabels.Count() == 0) return std::nullopt;
    // The one drawn over the others holds, as a popup's over the screen under it; the last shown of equals. A berth
    // that runs off the screen's foot, under a popup too tall to leave room, is none.
    std::optional<float> foot;
    if (const UIRoot* root = UIManager::GetUIRoot()) {
        const Vector2 size(UIManager::SafeWidth(), UIManager::SafeHeight());
        foot = Box2::Around({}, size).Transformed(NodeSpace::Between(*root->GetNode(), GetNode())).Min.y;
    }
    std::optional<Bounds> chosen;
    int chosenDepth = 0;
    for (const UIWidget* berth : MessageClearance::Shown(MessageClearance::Kind::Berth)) {
        const Bounds at = berth->CalculateBounds(GetNode());
        if (foot && at.Min.y < *foot) continue;
        const int depth = berth->Panel() ? berth->Panel()->GetDepth() : 0;
        if (chosen && depth < chosenDepth) continue;
        chosen = at;
        chosenDepth = depth;
    }
    return chosen;
}

bool AlarmMessageQueue::BerthChanged() const {
    const std::optional<Bounds> berth = Berth();
    if (berth.has_value() != _berthAt.has_value()) return true;
    return berth && glm::length(berth->Center() - *_berthAt) >= LiftStep;
}

int AlarmMessageQueue::RoomAt(float top, float height) const {
    if (const std::optional<Bounds> berth = Berth()) return std::max(static_cast<int>(berth->Size().x), LeastRoom);
    int room = UIManager::SafeWidth();
    const UIRoot* root = UIManager::GetUIRoot();
    if (!root || !ScreenAreaManager::HasInstance()) return room;
    const Matrix4 toColumn = NodeSpace::Between(*root->GetNode(), GetNode());
    const float bottom = top - height;
    for (const Box2& covered : ScreenAreaManager::Instance()->Covered()) {
        const Box2 panel = covered.Transformed(toColumn);
        // One across the column's middle is no panel beside it: narrowing cannot go round it.
        if (panel.Min.y >= top || panel.Max.y <= bottom || (panel.Min.x < 0 && panel.Max.x > 0)) continue;
        const float half = panel.Min.x >= 0 ? panel.Min.x : -panel.Max.x;
        room = std::min(room, static_cast<int>(2 * (half - PanelGap)));
    }
    return std::max(room, LeastRoom);
}

void AlarmMessageQueue::LayOut() {
    // How far the column rises depends on how wide its boxes are, and how wide they may be on where they stand: the
    // second round wraps them to where the first one's lift takes them.
    for (int round = 0; round < 2; ++round) {
        _lift = LiftClear();
        int depth = 0;
        for (AlarmMessageWidget* box : _msgLabels) {
            const float top = _lift - static_cast<float>(depth);
            for (int tries = 0; tries < FitTries && box->Fit(RoomAt(top, box->Height())); ++tries) {
            }
            depth += box->Height() + _margin;
        }
    }
    // A popup that opens or closes moves the boxes at once: sliding to its foot or back, they would pass over its
    // heading and its questions, or over the screen's.
    const bool jump = BerthChanged();
    _lift = LiftClear();
    const std::optional<Bounds> berth = Berth();
    _berthAt = berth ? std::optional(berth->Center()) : std::nullopt;
    _across = berth ? berth->Center().x : 0;
    int offset = 0;
    for (int index = 0; index < _msgLabels.Count(); ++index) {
        AlarmMessageWidget& box = *_msgLabels[index];
        box.TargetPosition = Vector3(_across, _lift - offset, 0);
        if (jump) box.GetNode()->SetLocalPosition(box.TargetPosition);
        if (std::exchange(box.Index, index) == AlarmMessageWidget::Unplaced && !jump) {
            const bool joinsOthers = index > 0 && index == _msgLabels.Count() - 1;
            box.GetNode()->SetLocalPosition(box.TargetPosition + (joinsOthers ? EntranceOffset : Vector3(0)));
        }
        offset += box.Height() + _margin;
    }
}

} // namespace Tarvish
