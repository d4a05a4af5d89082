// The records of status effects.
#pragma once

#include "core/shared/StatusEffect.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct DailyContents {
    float ReceiveAt = 0;
    double ValidUntil = 0;
    NESTED_RECORD(ReceiveAt, ValidUntil)
};

struct EffectDetail {
    Shared::StatusEffect::EffectType Type{};
    std::string Key;
    float Value = 0;
    NESTED_RECORD(Type, Key, Value)
};

/// One status effect on an entity.
struct StatusEffect {
    std::string Id;
    std::string EffectId;
    int Level = 0;
    double Since = 0;
    double Until = 0;
    int Stacked = 0;
    bool DurationHidden = false;
    LocalizedText NameGettext;
    std::vector<EffectDetail> Effects;
    // Empty when the effect carries no daily contents. The namespace is spelled out because the
    // member shares its type's name.
    std::optional<Messages::DailyContents> DailyContents;
    NESTED_RECORD(Id, EffectId, Level, Since, Until, Stacked, DurationHidden, NameGettext, Effects, DailyContents)
};

// Has no fields, so the request cannot choose an entity, while StatusEffects names the one it
// describes.
struct GetStatusEffects {
    RECORD(2016)
};

// Sends a definite state in Toggle instead of a bare flip.
struct ToggleStatusEffect {
    std::string Id;
    bool Toggle = false;
    RECORD(2081, Id, Toggle)
};

struct StatusEffects {
    std::string EntityId;
    // The underscore keeps the list's name apart from that of the struct.
    std::vector<StatusEffect> _StatusEffects;
    RECORD(317, EntityId, _StatusEffects)
};

} // namespace Tarvish::Messages
