// Stacking alarms fold many events of one kind into one notification of the hub that counts them: one line for three
// friend requests instead of three lines.
//
//     StackableAlarm<std::string, Messages::ProductSold> sold("ProductSold", ToText, "alarm_market", true);
//     sold.Add(product.Item.Id, product);
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "engine/base/Callback.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Tarvish {

template <class Key, class Value>
class StackableAlarmBase : public Owner {
public:
    using ToText = std::function<std::string(const Value& value, int count)>;
    using GetPortrait = std::function<PortraitArgument(const Value& value)>;
    using OnClick = std::function<void(const Value& value)>;

    StackableAlarmBase(std::string alarmKey, ToText toString, std::string icon, bool major, float duration,
                       OnClick onClick)
        : _alarmKey(std::move(alarmKey)), _toString(std::move(toString)), _icon(std::move(icon)), _majorAlarm(major),
          _duration(duration), _alarmOnClick(std::move(onClick)) {}
    StackableAlarmBase(std::string alarmKey, ToText toString, GetPortrait getPortrait, bool major, float duration,
                       OnClick onClick)
        : _alarmKey(std::move(alarmKey)), _toString(std::move(toString)), _getPortrait(std::move(getPortrait)),
          _majorAlarm(major), _duration(duration), _alarmOnClick(std::move(onClick)) {}
    virtual ~StackableAlarmBase() = default;

    int Count() const { return static_cast<int>(_keys.size()); }

protected:
    /// Whether the hub still shows or holds the notification of this stack.
    bool IsShown() const {
        const AlarmGroup* hub = UIManager::Alarm();
        return hub && hub->HasNotify(_alarmKey, _majorAlarm);
    }

    void RefreshAlarm() {
        AlarmGroup* hub = UIManager::Alarm();
        if (!hub || !_representation) return;
        Callback<> viewMore;
        if (_alarmOnClick) viewMore = {this, [this, value = *_representation] { _alarmOnClick(value); }};
        const std::string text = _toString(*_representation, Count());
        if (_getPortrait)
            hub->ShowNotify(text, _getPortrait(*_representation), _majorAlarm, _duration, std::move(viewMore),
                            _alarmKey);
        else
            hub->ShowNotify(text, _icon, _majorAlarm, _duration, std::move(viewMore), _alarmKey);
    }

    std::string _alarmKey;
    ToText _toString;
    std::string _icon;
    GetPortrait _getPortrait;
    bool _majorAlarm = true;
    float _duration = AlarmGroup::NotifyDuration;
    OnClick _alarmOnClick;
    std::optional<Value> _representation;
    std::set<Key> _keys;
};

/// Its events come with the value that they show.
template <class Key, class Value>
class StackableAlarm : public StackableAlarmBase<Key, Value> {
public:
    using StackableAlarmBase<Key, Value>::StackableAlarmBase;

    /// A key that comes while the notification stands counts on it; otherwise a new stack shows this value.
    void Add(const Key& key, const Value& value) {
        if (!this->IsShown()) {
            this->_keys.clear();
            this->_representation = value;
        }
        this->_keys.insert(key);
        this->RefreshAlarm();
    }
};

/// Its events come as keys, whose value must first be fetched. One request is in flight at a time; the keys that come
/// meanwhile are counted, and a failed request drops its key and tries another.
template <class Key, class Value>
class AsyncStackableAlarm : public StackableAlarmBase<Key, Value> {
public:
    /// Calls `done` with the key, the value and whether it could be had; perhaps later, on the main thread.
    using Done = std::function<void(const Key& key, const Value& value, bool success)>;
    using RequestFunc = std::function<void(const Key& key, Done done)>;

    template <class Look>
    AsyncStackableAlarm(std::string alarmKey, RequestFunc request,
                        typename StackableAlarmBase<Key, Value>::ToText toString, Look look, bool major, float duration,
                        typename StackableAlarmBase<Key, Value>::OnClick onClick = {})
        : StackableAlarmBase<Key, Value>(std::move(alarmKey), std::move(toString), std::move(look), major, duration,
                                         std::move(onClick)),
          _requestFunc(std::move(request)) {}

    void Add(const Key& key) {
        if (_isWait) {
            this->_keys.insert(key);
        } else if (this->IsShown()) {
            this->_keys.insert(key);
            this->RefreshAlarm();
        } else {
            this->_keys = {key};
            Request(key);
        }
    }

    bool IsWaiting() const { return _isWait; }

private:
    void Request(const Key& key) {
        if (_isWait) return;
        _isWait = true;
        _requestFunc(key, [this, lifetime = _lifetime](const Key& answered, const Value& value, bool success) {
            if (*lifetime) OnResponse(answered, value, success);
        });
    }

    void OnResponse(const Key& key, const Value& value, bool success) {
        _isWait = false;
        if (success) {
            this->_representation = value;
            return this->RefreshAlarm();
        }
        this->_keys.erase(key);
        if (!this->_keys.empty()) Request(*this->_keys.begin());
    }

    RequestFunc _requestFunc;
    bool _isWait = false;
    /// A request that answers after the alarm is gone finds it false.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);

public:
    ~AsyncStackableAlarm() override { *_lifetime = false; }
};

} // namespace Tarvish
