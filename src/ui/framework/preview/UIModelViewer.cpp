/*
 * Turns an asset, a structure's record or a player's display into a node and shows a stage's live
 * picture of it as the widget's texture. A request starts in BeginRequest, which empties the
 * viewer, and hands its node to SetModelObject. That frames the node at once or, while the viewer
 * is inactive, leaves the arguments in _pending for OnEnable. Frame borrows a stage from
 * UIModelRenderBuilder, keeps it from one model to the next, and restarts the fade that OnUpdate
 * carries on.
 */
#include "ui/framework/preview/UIModelViewer.h"

#include "actors/vehicles/VehiclePet.h"

#include "actors/ai/StateBasedAI.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/model/BoneLookAtTarget.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "ui/framework/preview/AnimalEntrance.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(UIModelViewer);

namespace {

constexpr float FadeInPerSecond = 3;
constexpr float PreviewYaw = 180;

} // namespace

void TurnByDrag(Node& model, Vector2 delta) {
    model.SetLocalRotation(model.LocalRotation() * FromEuler({0, -delta.x, 0}));
}

UIModelRender* UIModelViewer::ModelRender() const {
    return _modelRender;
}

void UIModelViewer::OnAwake() {
    Base::OnAwake();
    if (!_isInit) GetNode()->SetActive(false);
}

void UIModelViewer::OnUpdate() {
    // The fade starts on the frame after framing, so that frame's own delta, which a slow load may
    // have lengthened, does not count. At 3 per second it takes a third of a second.
    if (Time::FrameCount() > _loadedFrame && GetVisibleRatio() < 1)
        SetVisibleRatio(std::min(GetVisibleRatio() + FadeInPerSecond * Time::Delta(), 1.f));
}

void UIModelViewer::OnDisable() {
    Base::OnDisable();
    Clear();
}

void UIModelViewer::OnSizeChanged() {
    Base::OnSizeChanged();
    if (!_modelRender) return;
    // A new shape makes the stage replace its texture, so the widget must be given the current one
    // again.
    _modelRender->SetShape(LocalSize());
    _modelRender->FillTexture(*this);
}

void UIModelViewer::OnDrag(Vector2 delta) {
    if (_modelObject && !_artifactModels && TurnsByDrag) TurnByDrag(*_modelObject, delta);
}

void UIModelViewer::Clear() {
    // Outdates any asset still loading, so a late arrival cannot fill a viewer that was cleared or
    // switched off.
    ++_version;
    SetModelObject(nullptr, {});
}

void UIModelViewer::BeginRequest() {
    // Must come before the activation: if that is what wakes the viewer, OnAwake would otherwise
    // switch it straight off again.
    Init();
    GetNode()->SetActive(true);
    Clear();
}

void UIModelViewer::SetPlainModel(std::string_view assetPath, Arguments arguments) {
    BeginRequest();
    const auto show = [this, arguments, version = _version](std::shared_ptr<Prefab> asset) {
        // The request took its number after BeginRequest raised it. If this one holds 5 and
        // another has since made it 6, this asset is dropped before anything is instantiated.
        if (version != _version) return;
        Node* model = asset ? asset->Instantiate() : nullptr;
        Arguments shown = arguments;
        if (auto* animal = model ? model->Get<AnimalBehavior>() : nullptr) {
            // A body on show only poses: it neither wanders, nor looks about, nor casts a shadow on the island.
            shown.Scale = shown.Scale.value_or(1) * animal->UIViewScale;
            animal->SetPlaneShadowEnabled(false);
            if (auto* head = model->Get<BoneLookAtTarget>()) head->SetEnabled(false);
            for (const auto& behaviour : model->Components()) {
                if (dynamic_cast<ClientAnimalActor*>(behaviour.get()) ||
                    dynamic_cast<StateBasedAIBase*>(behaviour.get()))
                    behaviour->SetEnabled(false);
            }
        }
        SetModelObject(model, shown);
    };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(assetPath, {this, show});
}

Bounds UIModelViewer::ArtifactFrame(Point2 size, int stories) {
    constexpr float Tile = Terrain::Util::SingleTileSize;
    const int width = std::max(1, size.x), depth = std::max(1, size.y), floors = std::max(1, stories);
    // Half a tile of air on every side, and half a floor over the roof; a wide low structure gets up to two tiles of
    // height, so that it is not shown as a thin strip.
    const float height = std::max(float(floors) + 0.5f, std::min(2.f, float(std::max(width, depth))));
    // A structure of 4 by 3 tiles with one floor gets 5 by 2 by 4 tiles: its floor asks for 1.5 in
    // height, the wide footprint raises that to 2. A single tile with one floor stays at 1.5.
    return Bounds::Around({}, Vector3(float(width + 1), height, float(depth + 1)) * Tile);
}

void UIModelViewer::RemoveParticle(Node& model) {
    for (ParticleSystem* particles : model.GetAllInChildren<ParticleSystem>(Inactive::Include))
        particles->GetNode()->Destroy();
    for (Renderer* renderer : model.GetAllInChildren<Renderer>(Inactive::Include)) {
        // Destroyed nodes last until the frame ends, so the particle systems removed above can
        // still turn up here.
        if (dynamic_cast<ParticleSystem*>(renderer)) continue;
        for (const std::shared_ptr<Material>& material : renderer->Materials()) {
            if (!material) continue;
            const std::shared_ptr<Shader>& shader = material->GetShader();
            if (material->Name.find("LightMask") != std::string::npos ||
                (shader && shader->Name().find("Multiply") != std::string::npos))
                renderer->SetEnabled(false);
            // The first material that is not null decides for the whole renderer; those after it
            // are not looked at.
            break;
        }
    }
}

void UIModelViewer::SetArtifactModel(const ArtifactArguments& artifact, Arguments arguments) {
    BeginRequest();
    // The viewer has been emptied by now, so a request without a record leaves it blank.
    if (!artifact.Display) return;
    Node* root = Node::Create("PreviewModel");
    auto models = std::make_unique<ModelComponent>(root, 0);
    // A preview only draws: no smoke, sparks or pools of lamplight that would spill over the panel.
    models->LoadCompleted.Add(this, [root = Ref<Node>(root)](bool) {
        // The listener may run after the viewer has moved on to another model; the Ref then reads
        // null and nothing is touched.
        if (root) RemoveParticle(*root);
    });
    // The listener is added before loading begins, so it also hears a load that completes before
    // EndLoad returns.
    models->BeginLoad();
    if (artifact.IsModular) {
        ModularArtifact::FillModels(nullptr, *models, *artifact.Display,
                                    {std::max(1, artifact.Size.x), std::max(1, artifact.Size.y)},
                                    std::max(artifact.Stories, 1), artifact.HasRoof, {0.5f, 0.5f});
    } else {
        Artifact::FillModels(*models, *artifact.Display, Vector3(0), artifact.Rotation);
    }
    models->EndLoad();
    // Computed from the blueprint's size and not measured, so the framing does not depend on which
    // parts have loaded.
    if (!arguments.Bounds) arguments.Bounds = ArtifactFrame(artifact.Size, artifact.Stories);
    // Halfway between the ends that SetModel blends, the view centres on half the scaled height of
    // the box.
    if (!arguments.YPivot) arguments.YPivot = 0.5f;
    SetModelObject(root, arguments);
    // Stored only now because SetModelObject resets _artifactModels on entry. If the Loaded
    // callback cleared the viewer, there is no model left and the models are dropped here.
    if (_modelObject) _artifactModels = std::move(models);
}

void UIModelViewer::DefaultAnimalPlay(Node* model, std::initializer_list<std::string_view> keys, bool old) {
    auto* animal = model ? model->Get<AnimalBehavior>() : nullptr;
    // Age is set even when the animal has no motions to play.
    if (animal) animal->SetOld(old);
    const AnimalFrameworkResource* motions = animal ? animal->FrameworkResource() : nullptr;
    if (!motions) return;
    for (const std::string_view key : keys) {
        if (const std::string clip = motions->FirstClipOf(key); !clip.empty()) {
            animal->Play(clip, true);
            return;
        }
    }
}

void UIModelViewer::DefaultAnimalPlay(Node* model, std::string_view enter, std::string_view state, bool old) {
    auto* animal = model ? model->Get<AnimalBehavior>() : nullptr;
    if (!animal) return;
    animal->SetOld(old);
    // Whichever clip is missing, AnimalEntrance copes: it loops the state alone, or plays the
    // entrance without a follow-up.
    AnimalEntrance::Play(*animal, enter, state);
}

void UIModelViewer::SetAnimalAnimation(std::string_view enter, std::string_view state) {
    if (auto* animal = _modelObject ? _modelObject->Get<AnimalBehavior>() : nullptr)
        AnimalEntrance::Play(*animal, enter, state);
}

void UIModelViewer::SetupSaddle(Node* model) {
    if (auto* vehicle = model ? model->Get<VehiclePet>() : nullptr) vehicle->SetupSaddle(true, true, false);
}

void UIModelViewer::DefaultDeadAnimalPlay(Node* model, bool old) {
    auto* animal = model ? model->Get<AnimalBehavior>() : nullptr;
    if (!animal) return;
    animal->SetOld(old);
    animal->SetAsDead();
}

void UIModelViewer::SetPlayerModel(bool isMale, const Messages::PlayerDisplay& display, const Arguments& arguments) {
    BeginRequest();
    const Ref<PlayerBehavior> player = PlayerManager::MakePreview(isMale, &display, PreviewYaw);
    SetModelObject(player->GetNode(), arguments);
    if (player) player->UpdateBodyScale();
}

void UIModelViewer::SetModelObject(Node* model, const Arguments& arguments) {
    // The models go first, while the node they were built on still exists.
    _artifactModels.reset();
    _pending.reset();
    // The field is emptied before the node is destroyed, so nothing called meanwhile finds the old
    // model through it.
    if (const Ref<Node> previous = std::exchange(_modelObject, nullptr)) previous->Destroy();
    if (!model) {
        // The stage goes back to the pool only when the viewer is left empty; a change of model
        // keeps it.
        UIModelRenderBuilder::Release(std::exchange(_modelRender, nullptr));
        SetMainTexture(nullptr);
        return;
    }

    _modelObject = model;
    // Runs once per model, here and not again in OnEnable, and ahead of framing, so poses and
    // parts it changes are in place when the model is measured.
    arguments.Loaded(model);
    // A popup fills itself before it shows: its model waits for the viewer to be switched on.
    if (!GetNode()->IsActive()) {
        model->SetActive(false);
        _pending = arguments;
        return;
    }
    Frame(arguments);
}

void UIModelViewer::OnEnable() {
    Base::OnEnable();
    if (!_pending || !_modelObject) return;
    // Taking the arguments out of _pending keeps a later enable from framing the model a second
    // time.
    const Arguments arguments = *std::exchange(_pending, std::nullopt);
    _modelObject->SetActive(true);
    Frame(arguments);
}

void UIModelViewer::Frame(const Arguments& arguments) {
    if (!_modelRender) _modelRender = UIModelRenderBuilder::Make();
    if (!_modelRender) return;

    // Drawn square and shown in a widget of another shape, a model would stand stretched or squat.
    _modelRender->SetShape(LocalSize());
    // Moves the model under the stage's own node and, without given bounds, measures it there. The
    // turn below comes afterwards, so Rotation does not alter the fit.
    _modelRender->SetModel(_modelObject, arguments.CameraAngle, arguments.Scale.value_or(1), arguments.Bounds,
                           arguments.YPivot.value_or(0));
    if (_modelObject)
        _modelObject->SetLocalRotation(FromEuler({0, arguments.Rotation + UIModelRender::CameraRotation, 0}));
    _modelRender->FillTexture(*this);
    // Hides the picture until OnUpdate fades it in, for a replaced model as well as a first one.
    SetVisibleRatio(0);
    _loadedFrame = Time::FrameCount();
}

} // namespace Tarvish
