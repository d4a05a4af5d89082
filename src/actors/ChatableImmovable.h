// Lets a structure or a natural object show speech bubbles.
#pragma once

#include "actors/character/ChatableBase.h"
#include "engine/base/Ref.h"

namespace Tarvish {

template <class Immovable>
class ChatableImmovable : public ChatableBase {
public:
    explicit ChatableImmovable(Immovable* owner) : Owner(owner) {}

    std::string EntityId() const override { return Owner ? Owner->EntityId : ""; }
    Vector3 ChatterPosition() const override { return Owner ? Owner->InteractionPosition() : Vector3(); }
    std::string PortraitName() const override { return {}; }

protected:
    Ref<Immovable> Owner;
};

} // namespace Tarvish
