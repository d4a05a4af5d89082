// A developer's measure of the local player's fighting: damage dealt, attacks, misses, crits, blows and flinches since
// a start, summed up as damage per second and hit and critical rates.
#pragma once

#include "engine/reflect/Enum.h"

#include <array>
#include <string>

namespace Tarvish {

namespace Messages {
struct Damaged;
}

class DamageRecorder {
public:
    NESTED_ENUM(DamageRecordType, Damage, AttackCount, CriticalCount, MissCount, BlowCount, FlinchCount, Count);
    using Record = std::array<int, static_cast<int>(DamageRecordType::Count)>;

    DamageRecorder();

    /// Begins a new measurement.
    void Start();
    /// Counts the hit when the local player dealt it.
    void Add(const Messages::Damaged& msg);
    std::string GetResult() const;
    static std::string DamageRecordToString(const Record& record, float startTime);

    int Get(DamageRecordType type) const { return _targetDamageRecord[static_cast<int>(type)]; }

private:
    float _combatStartTime = 0;
    Record _targetDamageRecord{};
};

} // namespace Tarvish
