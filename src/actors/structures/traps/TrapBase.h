// What a trap's model does when the trap is built, catches something or breaks: an effect and a sound where it stands,
// and for most kinds a clip of the model. The model's template names the kind and its effects.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

#include <string>

namespace Tarvish {

class AnimatingModel;

class TrapBase : public Component {
    COMPONENT(TrapBase, Component)

public:
    virtual void OnConstruct() { Play(_particleOnConstruct, _soundOnConstruct); }
    virtual void OnTrapped() { Play(_particleOnTrapped, _soundOnTrapped); }
    virtual void OnBreak() { Play(_particleOnBreak, _soundOnBreak); }

protected:
    void OnAwake() override;
    /// The first animated model below, looked for again until there is one.
    AnimatingModel* Anim();
    void PlayClip(const std::string& clip, bool loop = false);

private:
    void Play(const std::string& particle, const std::string& sound) const;

    std::string _particleOnConstruct, _soundOnConstruct;
    std::string _particleOnTrapped, _soundOnTrapped;
    std::string _particleOnBreak, _soundOnBreak;
    Ref<AnimatingModel> _anim;
};

/// Opens when built, shuts over what it caught and rattles, shuts still when broken.
class TrapBasket : public TrapBase {
    COMPONENT(TrapBasket, TrapBase)

public:
    void OnTrapped() override;
    void OnBreak() override;

protected:
    void OnStart() override { PlayClip("Basket_Open"); }
};

class TrapDamage : public TrapBase {
    COMPONENT(TrapDamage, TrapBase)

public:
    void OnTrapped() override;
    void OnBreak() override;

protected:
    void OnStart() override { PlayClip("Damage_Open"); }
};

/// A pit has no clip for breaking.
class TrapPit : public TrapBase {
    COMPONENT(TrapPit, TrapBase)

public:
    void OnTrapped() override;

protected:
    void OnStart() override { PlayClip("Pit_Before"); }
};

/// Gives way to its broken model on its first catch.
class TrapString : public TrapBase {
    COMPONENT(TrapString, TrapBase)

public:
    void OnTrapped() override;

private:
    TemplateRef _breakModelPrefab;
};

/// The model that a string trap leaves: effects only.
class TrapBroken : public TrapBase {
    COMPONENT(TrapBroken, TrapBase)
};

} // namespace Tarvish
