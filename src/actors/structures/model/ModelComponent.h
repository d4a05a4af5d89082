// The model tree of a structure, a preview or a screen: models loaded by key from the structure-model table, grouped
// in named categories, and given one look (visibility, tint, outline, damage, pattern) that each node passes down.
//
//     models.BeginLoad();
//     models.Load("0,0", "tile_plank", "1f", "tile/0").SetPosition({100, 0, 100});
//     models.EndLoad();   // drops every model that was not asked for again
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

class Material;
class Node;
class RendererProxy;
class Texture;

/// A single model or a whole category of models, styled through one handle.
class IModelHandle {
public:
    virtual ~IModelHandle() = default;
    virtual IModelHandle& SetActive(bool active) = 0;
    virtual bool GetActive() const = 0;
    virtual IModelHandle& SetPosition(Vector3 position) = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual IModelHandle& SetScale(Vector3 scale) = 0;
    virtual Vector3 GetScale() const = 0;
    virtual IModelHandle& SetAngle(Vector3 degrees) = 0;
    virtual Vector3 GetAngle() const = 0;
    virtual IModelHandle& SetColor(Color color) = 0;
    virtual Color GetColor() const = 0;
    virtual IModelHandle& SetPatternTex(const std::string& name) = 0;
    virtual std::string GetPatternTex() const = 0;
    virtual IModelHandle& SetDamaged(float amount) = 0;
    virtual float GetDamaged() const = 0;
    virtual Node* GetObject() const = 0;
    virtual bool IsNull() const = 0;
};

class ModelComponent : public IModelHandle, public Owner {
public:
    using IModel = IModelHandle;
    enum class LoadState { None, Loading, Success, Fail, Unload };

    class Model : public IModelHandle, public Owner {
    public:
        std::optional<std::string> Key;
        std::string ModelPath;
        ModelComponent* Parent = nullptr;
        LoadState State = LoadState::None;
        bool IsValidFlag = false;

        ~Model() override;
        IModel& SetActive(bool active) override;
        bool GetActive() const override { return _isActive; }
        IModel& SetPosition(Vector3 position) override;
        Vector3 GetPosition() const override { return _position; }
        IModel& SetScale(Vector3 scale) override;
        Vector3 GetScale() const override { return _scale; }
        IModel& SetAngle(Vector3 degrees) override;
        Vector3 GetAngle() const override { return _angle; }
        IModel& SetColor(Color color) override;
        Color GetColor() const override { return _color; }
        IModel& SetPatternTex(const std::string& name) override;
        std::string GetPatternTex() const override { return _patternTexPath; }
        IModel& SetDamaged(float amount) override;
        float GetDamaged() const override { return _damaged; }
        Node* GetObject() const override;
        bool IsNull() const override { return !Key; }

    private:
        friend class ModelComponent;
        void LoadResource();
        void UnloadResource();
        void OnArrived(const std::string& requested, Node* object);
        void Refresh();
        void ApplyVisible();
        void ApplyTransform();
        void ApplyLook();

        bool _isActive = true;
        Vector3 _position{0};
        Vector3 _scale{1};
        Vector3 _angle{0};
        Color _color = Colors::White;
        std::string _patternTexPath;
        std::shared_ptr<Texture> _patternTex;
        float _damaged = 0;
        Ref<Node> _object;
        std::shared_ptr<RendererProxy> _rendererProxy;
    };

    Event<bool> LoadCompleted;
    Event<> Unloaded;
    Event<IModel&> ModelLoaded;
    Event<IModel&> ModelUnloaded;
    Event<> MaterialPropertyChanged;

    /// Stands where no model exists; what is set on it shows nowhere.
    static Model& InvalidModel();

    /// A root, whose models go under `parent`; the seed picks among a model's files.
    ModelComponent(Node* parent, int randomSeed);
    ModelComponent(ModelComponent& parent, std::string category);
    ~ModelComponent();
    ModelComponent(const ModelComponent&) = delete;
    ModelComponent& operator=(const ModelComponent&) = delete;

    Ref<Node> Parent;
    std::optional<std::string> Category;
    ModelComponent* ParentComponent = nullptr;

    /// This node for an empty name.
    ModelComponent* GetCategory(const std::string& category, bool make);
    ModelComponent& GetChild(int index) const { return *_childs.at(index); }
    int ChildCount() const { return static_cast<int>(_childs.size()); }
    int Count() const { return static_cast<int>(_components.size()); }
    IModel& Item(int index) const { return *_components.at(index); }
    int IndexOf(const std::string& key) const;
    int CategoryIndexOf(const std::string& category) const;

    IModel& Load(const std::string& key, const std::string& modelKey, const std::string& modelPostfix = {},
                 const std::string& category = {});
    IModel& PathLoad(const std::string& key, const std::string& modelPath, const std::string& category = {},
                     bool isFullPath = false);
    IModel& LoadModel(const std::string& key, const std::string& modelPath);
    void Unload(const std::string& key);
    void Unload(const std::string& category, const std::string& key);
    /// The category of that name, else the model of that key, else the invalid model.
    IModel& GetModel(const std::string& key);
    IModel& GetModel(const std::string& category, const std::string& key);

    void BeginLoad();
    void EndLoad();
    void Clear();
    void Reset(Node* parent);
    bool IsSetting() const;
    /// Whether anything below is still on its way; `success` turns false when something failed.
    bool IsLoading(bool& success) const;

    /// Relative to "Models/"; none for a key that the table does not know.
    static std::optional<std::string> GetAssetPath(const std::string& modelKey, const std::string& sub, int randomSeed);
    static std::optional<std::string> GetPreviewAssetPath(const std::string& modelKey, int randomSeed);
    static std::string GetPatternTexturePath(const std::string& name);

    // The look of the node, which every model below it takes on.
    IModel& SetActive(bool active) override;
    bool GetActive() const override { return _active; }
    IModel& SetColor(Color color) override;
    Color GetColor() const override { return _color; }
    void SetOutlineColor(Color color);
    /// From a base material to the copy that the models below this node, and whoever else is handed the same map,
    /// draw with: parts that always look alike then cost one material.
    using SharedMaterials = std::map<std::shared_ptr<Material>, std::shared_ptr<Material>>;
    void SetMaterialsToBeShared(SharedMaterials& shared);
    /// The same, but for the model of that key, which is handed `apart`.
    void SetMaterialsToBeShared(SharedMaterials& shared, const std::string& apartKey, SharedMaterials& apart);
    IModel& SetDamaged(float amount) override;
    float GetDamaged() const override { return _damaged; }
    IModel& SetPatternTex(const std::string& name) override;
    void SetPatternTex(std::shared_ptr<Texture> texture);
    std::string GetPatternTex() const override { return _patternTexKey; }
    void GetPatternCategory(std::set<std::string>& keys) const;
    bool HasPatternTex() const;

    // A node has no place of its own: these are programming errors.
    IModel& SetPosition(Vector3) override;
    Vector3 GetPosition() const override;
    IModel& SetScale(Vector3) override;
    Vector3 GetScale() const override;
    IModel& SetAngle(Vector3) override;
    Vector3 GetAngle() const override;
    Node* GetObject() const override;
    bool IsNull() const override { return false; }

private:
    friend class Model;
    void UnloadModel(const std::string& key);
    void OnAssetLoaded(IModel& model);
    void OnAssetUnloaded(IModel& model);
    void CheckLoadComplete();
    void RefreshLooks();
    template <class F>
    void ForEachModel(F&& visit);

    // What a model takes from the nodes above it.
    bool EffectiveActive() const;
    Color EffectiveColor() const;
    Color EffectiveOutline() const;
    float EffectiveDamaged() const;
    std::shared_ptr<Texture> EffectivePattern() const;

    int _randomSeed = 0;
    std::vector<std::unique_ptr<Model>> _components;
    std::vector<std::unique_ptr<ModelComponent>> _childs;
    std::string _namePrefix;
    bool _active = true;
    Color _color = Colors::White;
    Color _outlineColor{0, 0, 0, 0};
    float _damaged = 0;
    std::string _patternTexKey;
    std::shared_ptr<Texture> _patternTex;
    bool _isSetting = false;
};

} // namespace Tarvish
