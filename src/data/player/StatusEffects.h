// The templates of status effects: how each looks, how long it lasts and what it does at a level.
#pragma once

#include "core/shared/StatusEffect.h"
#include "core/text/Gettext.h"
#include "data/util/Formula.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Messages {
struct EffectDetail;
}

namespace Tarvish::Yaml {

struct EffectDetail {
    Formula Value;
    Shared::StatusEffect::EffectType Type{};
    std::string Key; ///< The modifier, action or flag that it acts on.
    SNAKE_FIELDS(Value, Type, Key)

    float GetValue(int level) const { return Value.Evaluate<float>({{"level", level}}); }
};

struct StatusEffectTemplate {
    Formula Duration;
    int MinLevel = 0;
    int MaxLevel = 0;
    Gettext Name;
    Gettext Description;
    std::string FloatingIcon;
    std::string Icon;
    std::string IconColor;
    std::string SkinEffect;
    bool ExpirationExtendable = false;
    bool Service = false; ///< Listed among the services, apart from ordinary effects.
    std::string UIGroup;  ///< Effects with the same value share one icon.
    std::string ScreenEffectName;
    std::vector<EffectDetail> Effects;
    SNAKE_FIELDS(Duration, MinLevel, MaxLevel, Name, Description, FloatingIcon, Icon, IconColor, SkinEffect,
                 ExpirationExtendable, Service, Keyed("ui_group_icon", UIGroup),
                 Keyed("screen_effect", ScreenEffectName), Effects)

    float GetDuration(int level) const { return Duration.Evaluate<float>({{"level", level}}); }
    std::vector<Messages::EffectDetail> GetEffects(int level) const;
};

struct StatusEffectTemplateYaml
    : Util::SingletonDict<StatusEffectTemplateYaml, std::string, std::vector<StatusEffectTemplate>> {
    /// The first template of the id whose range holds the level.
    static const StatusEffectTemplate* GetStatusEffectTemplate(const std::string& id, int level);
};

} // namespace Tarvish::Yaml
