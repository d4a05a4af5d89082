// Shows the system messages as a column of boxes that fade in, stay a while and close ranks as they go.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "ui/screens/alarms/IMessageGroup.h"
#include "ui/toolkit/ListObjectPool.h"

#include <deque>
#include <optional>
#include <string>

namespace Tarvish {

class AlarmMessageWidget;

class AlarmMessageQueue : public Component, public IMessageGroup {
    COMPONENT(AlarmMessageQueue, Component)

public:
    /// Takes over the shown box with the same key, or else the newest one if that has the same text.
    void PushMessage(const std::string& key, const std::string& message, float duration);
    void RefreshPosition() { _needRefreshPosition = true; }

    bool IsPlaying() const override { return _msgLabels.Count() > 0; }
    void PauseToNext() override { _isPause = true; }
    void Resume() override { _isPause = false; }

private:
    struct MessageSet {
        std::string Key;
        std::string Text;
        float Duration = 0;
    };

    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    AlarmMessageWidget* FindBoxFor(const std::string& key, const std::string& message) const;
    void RemoveExpired();
    void StartNext();
    void LayOut();
    /// How far the column rises so that its boxes end above the widgets marked to be kept clear, at most _maxLift; or,
    /// below 0, how far it goes down to begin under those marked to be gone under, at most _maxDrop.
    /// At a berth that shows, the lift that puts the newest box on the berth's middle.
    float LiftClear() const;
    /// The berth that shows, in the column's space, if any: the newest box stands on its middle, as wide as it at most.
    std::optional<Bounds> Berth() const;
    /// A berth came, went or moved since the boxes were last laid out.
    bool BerthChanged() const;
    /// The widest a box may be whose top stands there in the column's space, so that it keeps off the HUD's panels
    /// beside the column rather than run under them.
    int RoomAt(float top, float height) const;

    int _maxMessageCount = 3;
    int _margin = 0;
    /// In units a second.
    float _animSpeed = 400;
    /// How far the column may rise to keep clear of what it would cover, in interface units; 0 never.
    float _maxLift = 0;
    /// How far the column may go down under what it would cover, in interface units; 0 never.
    float _maxDrop = 0;
    float _lift = 0;
    /// Across from the column's middle, to a berth's.
    float _across = 0;
    /// The middle of the berth that the boxes stood at when last laid out, if any.
    std::optional<Vector3> _berthAt;
    /// Top first.
    ListObjectPool<AlarmMessageWidget> _msgLabels;

    std::deque<MessageSet> _messageQueue;
    bool _isPause = false;
    bool _needRefreshPosition = false;
};

} // namespace Tarvish
