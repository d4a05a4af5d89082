// Speaks for a character. Every answer is defined after the character has gone.
#pragma once

#include "actors/character/CharacterBehavior.h"
#include "actors/character/ChatableBase.h"
#include "actors/character/ClientActorChat.h"

namespace Tarvish {

template <std::derived_from<CharacterBehavior> T>
class ChatableCharacter : public ChatableBase {
public:
    explicit ChatableCharacter(T* owner) : _owner(owner) {}

    std::string EntityId() const override { return _owner ? _owner->EntityId : std::string(); }

    Vector3 ChatterPosition() const override {
        if (!_owner) return {};
        const Node* body = _owner->GetBodyPartTransform(Shared::Battle::BodyPart::Body);
        return body ? body->Position() : _owner->CurrentPosition();
    }

    /// A character that speaks in a scene may show a sprite of its own.
    std::string PortraitName() const override {
        const ClientActorChat* actor = _owner ? _owner->GetNode()->template Get<ClientActorChat>() : nullptr;
        return actor ? actor->PortraitName() : std::string();
    }

protected:
    Ref<T> _owner;
};

} // namespace Tarvish
