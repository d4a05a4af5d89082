// Gives characters the small shadows under their feet that stand in for the planar one, indoors for instance.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/templates/Templates.h"

namespace Tarvish {

class ContactShadowModel;

class ContactShadowManager : public Singleton<ContactShadowManager> {
    COMPONENT(ContactShadowManager, Singleton)
public:
    /// Null when there is no template. `rapid` follows the feet every frame; the other flag ends it high up.
    ContactShadowModel* Create(Node* target, bool rapid = false, bool removeWhenHigh = false);
    /// The newest one of that target.
    void Remove(const Node* target);
    void Remove(ContactShadowModel* model);

private:
    TemplateRef _shadowModelPrefab;
    std::vector<Ref<ContactShadowModel>> _shadows;
};

} // namespace Tarvish
