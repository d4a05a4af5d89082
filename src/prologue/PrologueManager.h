// Runs the scene "Prologue", which a login without a character enters: the story, the creation screen, the gateway's
// two requests that make the character, and the way back to the title.
#pragma once

#include "audio/SoundTypes.h"
#include "core/scene/Singleton.h"
#include "core/web/Http.h"
#include "engine/math/Vector.h"
#include "logic/status/StatusEffect.h"
#include "prologue/CreateCharacterInfo.h"
#include "prologue/script/ScriptMessage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

class CostumeActorBehavior;
class EditPlayerDisplayProxy;
class Model;
class PlayerBehavior;
class PrerequisiteLoader;
class PrologueCharacterSelectGroupBase;
class Texture;
class TriggerDialog;
class TriggerPrologueSelectCharacter;

namespace Messages {
struct Damaged;
}

class PrologueManager : public Singleton<PrologueManager>, public IScriptMessageReceiver {
    COMPONENT(PrologueManager, Singleton)

public:
    /// In the order in which they come. An attempt that fails goes back to CreatePlayer.
    NESTED_ENUM(State, None, CharacterSelect, TrainPlayBegin, PlayMovie, CreatePlayer, RefreshSessionToken,
                RequestCreatePlayer, PrerequsiteLoading, Loading);
    /// The train's part of the story; it only moves on.
    NESTED_ENUM(ProloguePhase, NormalTrain, AfterScoop, TrexCutScene);

    /// Makes the next prologue start at the creation screen.
    static inline bool ToBeSkipped = false;

    State CurrentState() const { return _curState; }
    /// It is entered in the next update. Going to CreatePlayer also ends the creation screen's wait.
    void SetNextState(State next);
    void SkipPrologue();
    /// The played part is over: unless it was skipped at the start, the movie plays before the creation screen.
    void PrologueFinished();
    /// The train's running and the tunnel's music.
    void StopPrologueSounds(float fadeSeconds);

    /// The chosen passenger, who has stood up at `destination`, becomes the player.
    void BeginPlayer(const CostumeActorBehavior& actor, Vector3 destination);
    /// Runs the action after a delay, at once for a negative one, unless the manager is gone by then.
    void DelayedCall(std::function<void()> action, float seconds);

    ProloguePhase CurrentPhase() const { return _curPhase; }
    /// After the cafeteria: the rear cars come, and the train runs into the tunnel.
    void DoPhase2(bool skipTunnelEffect);
    /// The rain begins: the train's roofs and the T-rex outside are wet with it.
    void BeginRaining();
    /// The passengers cry out as the tunnel's music starts, and the player flinches.
    void PlayFrightenMotion();
    /// The player takes the emergency axe from its case.
    void DoGetAxe();
    /// The raptor is down: the T-rex comes.
    void PlayTrexCutScene();
    void OnThanksToYou();
    void SetLookAround();
    void OnFinishKidSitDown() {}
    /// Calls one of the scripted steps above by its name, as the scene's triggers and overlays do.
    bool ReceiveScriptMessage(std::string_view name) override;

    /// The parent of the scene's story triggers.
    Node* TriggersGroup() const { return _triggersGroup.Get(); }
    /// The train's model, below the train manager.
    Node* TrainModel() const { return _trainModel.Get(); }

    /// The player is hungry, then thirsty.
    void AddStatusEffects();
    void AddStatusEffect(const std::string& id, const std::string& name, const std::string& description,
                         const std::string& icon);
    void RemoveStatusEffect(const std::string& id);

    /// Wets what the rain falls on below the node: each material that has a most it can be wet (`_MaxWetness`) is as
    /// wet as that times `wetness`. Animals keep the look that their own proxy gives them, and characters their own
    /// wetness. A material is copied for its renderer before it is wetted, since others may draw with it.
    static void ApplyWetness(Node& node, float wetness);
    /// Lights the figures below the node as the car's lamps do: each lit sphere that has a variant for inside the
    /// train (its name followed by "_insidetrain") gives way to it.
    void MakeLitSphereOverride(Node& node) const;

    /// Gives a figure the prologue's clips of that gender in place of the other's.
    void SetPrologueModelAnimation(PlayerBehavior& player, bool isMale) const;
    std::shared_ptr<Model> GetPlayerClips(bool male) const;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnDamaged(const Messages::Damaged& damaged);

    void UpdateState();
    void OnSubmitSelectCharacter();
    void OnCancelSelectCharacter();
    void OnChangeCostumeSelectCharacter();
    /// The passenger whom the player touched last, if any.
    TriggerPrologueSelectCharacter* TouchedPassenger() const;
    void ReturnCameraToDefault();
    void BeginCharacterSelect();
    /// The whole content is fetched while the story plays, up to the creation screen.
    void CheckBackgroundDownloading();
    void StartBackgroundDownloading();
    void OnBackgroundDownloadCompleted(bool succeeded);
    /// Only a first opening hides the played part's screens.
    void OpenCreation(State previous);
    void StopCreationMusic();
    void LoadPrerequisites();
    void OnPrerequisitesLoaded(bool succeeded);
    void ReturnToTitle();

    void AskToCreate(const std::string& name, const std::string& regionId, const EditPlayerDisplayProxy& display,
                     Callback<> done);
    void NotifyRequestCreatePlayerFinished();
    void FinishCreateCharacter(CreateCharacterInfo info);
    void RequestUrl(State state, const std::string& suffix, HttpClient::Fields fields, bool withSession);
    void PollRequest();
    /// False for an answer that is not the document asked for, which is given up as a failure.
    bool OnRequestSucceeded(const std::string& text);
    void OnRequestFailed(const std::string& text);
    void GiveUpAttempt(const std::string& message);

    /// Covers the screen while the title loads.
    Link<Node> _fadeTexture;
    /// The models that hold the clips.
    std::string _playerClipsMale;
    std::string _playerClipsFemale;
    SoundEventType _sceneStartSound;
    SoundEventType _charSelectStartSound;
    SoundEventType _trainSound;
    SoundEventType _createCharBgm;
    float _createCharBgmFadeOutDuration = 1;
    /// How wet the rain makes the train's roofs and the T-rex.
    float _wetnessAtRainy = 0.5f;

    Routine AddHungerThenThirst();
    void ApplyStatusEffects();

    /// Begun by the fright in the tunnel.
    std::vector<Link<TriggerDialog>> _triggerOnPhase2List;
    std::string _playerTunnelMotionMale = "Avatar_Crying";
    std::string _playerTunnelMotionFemale = "Avatar_Crying";
    Ref<Node> _triggersGroup;
    std::string _trainModelName = "prologue_train";
    /// The lit spheres of figures inside the train, each named for the one it replaces.
    std::vector<std::shared_ptr<Texture>> _litSphereTextures;
    Ref<Node> _trainModel;
    /// Off once the axe is taken.
    Ref<Node> _colliderAtSpearGet;
    /// Gone when the played part ends.
    std::vector<Link<Node>> _prologueEndDeactivateList;
    /// Gone when the rear cars come.
    std::vector<Link<Node>> _deactivateList;
    /// Come when the rear cars come.
    std::vector<Link<Node>> _activateList;

    State _curState = State::None;
    ProloguePhase _curPhase = ProloguePhase::NormalTrain;
    std::vector<Logic::StatusEffect> _prologueEffects;
    State _nextState = State::None;
    std::uint32_t _trainSoundId = 0;
    std::uint32_t _createCharBgmId = 0;
    Ref<PrerequisiteLoader> _prerequsiteLoader;
    Ref<PrologueCharacterSelectGroupBase> _prologueCharacterSelectUI;
    CreateCharacterInfo _createCharacterInfo;
    /// Of the passenger who became the player; the creation screen starts from them.
    std::optional<Shared::Player::Job> _selectedJob;
    std::optional<bool> _selectedGender;
    std::optional<Messages::PlayerDisplay> _selectedDisplay;
    /// The one that is under way.
    Http::Handle _request;
    /// Ends the creation screen's wait; it is held while an attempt runs.
    Callback<> _requestCreatePlayerFinished;
};

} // namespace Tarvish
