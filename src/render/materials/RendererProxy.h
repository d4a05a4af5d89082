// The one place where the look of a model is changed: it remembers the values, and passes each change on to all the
// model's renderers. With every value at its default they draw with their shared materials again.
#pragma once

#include "render/materials/RendererSet.h"

#include <map>
#include <span>
#include <vector>

namespace Tarvish {

class Node;

class RendererProxy {
public:
    NESTED_FLAGS_ENUM(UpdateFlag, Color = 1, SubColor = 2, ThreeColor = 4, Transition = 8, PatternTex = 16,
                      Damaged = 32, RimLight = 64, Outline = 128, All = -1);
    /// From a base material to the copy that look-alikes share.
    using SharedMaterials = std::map<std::shared_ptr<Material>, std::shared_ptr<Material>>;

    static bool IsColorable(const Renderer* renderer, bool skipDefaultLayer);

    /// Takes the active renderers below the target, in place of those it had.
    void UpdateRenderers(Node& target, bool isAnimal = false, bool isProp = false);
    void Add(std::span<Renderer* const> renderers, bool isAnimal = false, bool skipDefaultLayer = false);
    void Remove(std::span<Renderer* const> renderers);
    void Clear() { _rendererSets.clear(); }
    bool IsEmpty() const { return _rendererSets.empty(); }

    void SetColor(Color color);
    void SetSubColor(Color color);
    void SetThreeColor(const ThreeColor& colors);
    void SetTransition(std::shared_ptr<Texture> texture, float amount);
    void SetPatternTex(std::shared_ptr<Texture> texture);
    bool HasPatternTex() const;
    void SetDamaged(float ratio);
    void SetRimLight(Color color);
    void SetOutline(Color color);
    void SetMaterial(const std::shared_ptr<Material>& material);
    void SetMaterialsToBeShared(SharedMaterials& shared);
    void UpdateMaterials(UpdateFlag flags);

private:
    struct Look {
        Color Tint = Colors::White;
        Color SubColor = Colors::Gray;
        ThreeColor Dyes;
        std::shared_ptr<Texture> TransitionTex;
        float Transition = 0;
        std::shared_ptr<Texture> PatternTex;
        float DamagedRatio = 0;
        Color RimLight = Colors::Black;

        bool IsDefault() const;
    };

    /// Without those whose renderers are gone.
    std::vector<RendererSet>& LiveSets();
    void Push(RendererSet& set, UpdateFlag flags) const;
    template <class T>
    void Change(T& value, const T& wanted, UpdateFlag flag);

    Look _look;
    bool _subColorModified = false;
    bool _threeColorModified = false;
    std::vector<RendererSet> _rendererSets;
};

} // namespace Tarvish
