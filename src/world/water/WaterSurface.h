// What the sea, the lakes and the rivers have in common: one material, and a water chunk for every chunk object.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Tarvish {

class Material;
class WaterChunk;

class WaterSurface : public Component {
    COMPONENT(WaterSurface, Component)
public:
    /// Once: takes up the island's look and makes the water chunks, hidden.
    void Init(int chunkCount);
    WaterChunk* GetWaterChunk(int index) const { return _waterChunks.at(index); }

    /// Chooses the look of that name. An unknown name is logged and changes nothing.
    virtual void SetMaterialType(const std::string& type) = 0;
    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

protected:
    /// The look that the island's metadata names.
    virtual const std::string& IslandType() const = 0;
    virtual int QuadsPerTile() const = 0;
    /// Once a frame while there is a material.
    virtual void Animate(Material& material) = 0;

    /// Takes the material of the first set of that type and returns the set; null after logging when there is none.
    template <class Set>
    const Set* ChooseSet(const std::vector<Set>& sets, std::string Set::* typeOfSet, const std::string& type) {
        const auto found = std::ranges::find(sets, type, typeOfSet);
        if (found == sets.end()) {
            Log::Error(std::string(GetType().Name()) + " Type not found - " + type);
            return nullptr;
        }
        SetSharedMaterial(found->Material);
        return &*found;
    }

    /// The scene's surface of that kind; it is searched for only until found.
    template <class Surface>
    static Surface* FindSurface() {
        static Ref<Surface> found;
        if (!found) found = Scene::Find<Surface>();
        return found;
    }

    /// The direction in which the light that glints on the water shines.
    Vector3 LightDirection() const { return _specularLight->Forward(); }
    /// Where the water is seen from; none before the player has been placed.
    std::optional<Vector3> EyePosition() const;

private:
    void OnUpdate() override;

    Link<Node> _specularLight;
    Vector3 _eyeOffset;
    std::shared_ptr<Material> _sharedMaterial;
    std::vector<Ref<WaterChunk>> _waterChunks;
};

} // namespace Tarvish
