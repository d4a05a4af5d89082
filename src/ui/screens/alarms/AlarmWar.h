// The large banner of a contested stronghold: taken, lost, its protection over, defended, its war over, or taken by
// another tribe. One plays at a time; starting one stops the others.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UILabel;

class AlarmWar : public Component {
    COMPONENT(AlarmWar, Component)

public:
    /// Its "Type" is the component's own description.
    NESTED_ENUM(BannerType, Occupied, Unoccupied, ProtectedEnded, DefenceSuccess, AttackFail, OtherOccupied);

    /// The banner of one type, by the type's value.
    struct Effect {
        /// Copied under the alarm on first use; may be empty.
        Ref<TweenerPlayer> Obj;
        SoundEventType Sound;
        FIELDS(Obj, Sound)
    };

    /// The texts are formatted with the arguments when they are given; those are escaped, as players name tribes.
    void Show(BannerType type, std::optional<std::vector<std::string>> subjectArguments = {},
              std::optional<std::vector<std::string>> commentArguments = {});

private:
    struct EffectObject {
        bool Valid = false;
        Ref<TweenerPlayer> Object;
        Ref<UILabel> Subject;
        Ref<UILabel> Comment;
        SoundEventType Sound;
    };

    void Init();
    void Make(size_t index);

    std::vector<Effect> _effectList;
    std::vector<EffectObject> _effects;
    bool _isInit = false;
};

} // namespace Tarvish
