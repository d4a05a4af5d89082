// Holds the title scene's screens, and starts the login.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/LinkedPrefabs.h"

#include <optional>

namespace Tarvish {

/// The screens are the templates marked scenes="title". They all start switched off.
class TitleUIManager : public Component {
    COMPONENT(TitleUIManager, Component)

public:
    /// Null outside the title.
    template <class T>
    static T* Find() {
        return _instance ? _instance->_linkedPrefabs->FindScript<T>() : nullptr;
    }

private:
    void OnAwake() override;
    void OnStart() override;

    static inline Ref<TitleUIManager> _instance;
    std::optional<LinkedPrefabs> _linkedPrefabs;
};

} // namespace Tarvish
