// The base of every reward banner: it takes the texts and the icon, shows itself, and tells its queue when it is done.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/screens/alarms/AlarmRewardArgs.h"

namespace Tarvish {

class ItemIconTex;
class UILabel;
class UISprite;

class AlarmRewardWidget : public Component {
    COMPONENT(AlarmRewardWidget, Component)

public:
    /// Raised when the banner's node goes off, unless a pause hid it.
    Event<AlarmRewardWidget&> Disabled;
    /// Banners of one group show one at a time.
    int Group() const { return _group; }
    const std::string& Key() const { return _key; }

    /// Fills the banner and starts it.
    virtual void Set(const std::string& key, const AlarmRewardArgs& args);
    /// Hides the banner while the queue is paused, and shows it again after, without ending it.
    void Pause(bool pause);
    bool IsPaused() const { return _isPause; }
    /// The show is over.
    void TimeOut();

protected:
    virtual void OnInit() {}
    /// Activates the node; a banner that ends by itself calls TimeOut, and one with a show time ends after it.
    virtual void Play();
    virtual void UpdateLayout() {}
    void OnDisable() override;
    void OnUpdate() override;

    int _group = 0;
    Ref<UILabel> _mainLabel;
    Ref<UILabel> _subLabel;
    Ref<UISprite> _iconSprite;
    Ref<ItemIconTex> _rgbIconTex;
    /// Seconds on screen; 0 for a banner that ends itself.
    float _showSeconds = 0;

private:
    bool _isInit = false;
    bool _isPause = false;
    std::string _key;
    /// Game time at which the show ends; 0 for none.
    double _endsAt = 0;
    double _pausedFor = 0;
};

} // namespace Tarvish
