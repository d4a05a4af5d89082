// A mannequin: a figure on a stand that wears the head and body costume, with their colours, that the server's display
// names. Bare, it shows its own canvas body; dressed, the skin between the clothes is canvas too.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "net/messages/structures/ArtifactDisplay.h"

#include <memory>
#include <optional>

namespace Tarvish {

class CostumableModel;
class Material;

class Mannequin : public ArtifactComponent {
public:
    static constexpr const char* MaleBareBody = "Models/PC/Male/Body/m_body_mannequin.FBX";
    static constexpr const char* FemaleBareBody = "Models/PC/Female/Body/f_body_mannequin.FBX";

    /// The canvas skin of that gender, loaded once.
    static std::shared_ptr<Material> GetSkinMaterial(bool isMale);

    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    void ResourcesLoadCompleted() override;
    /// Dresses the figure as the last display said; nothing until the model has loaded.
    void RefreshCostume();

    CostumableModel* Costumable() const { return _costumable.Get(); }

private:
    Ref<CostumableModel> _costumable;
    std::optional<Messages::MannequinDisplayInfo> _display;
};

} // namespace Tarvish
