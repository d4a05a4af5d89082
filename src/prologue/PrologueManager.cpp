/*
 * Drives the prologue as a chain of states, from the choice of a passenger on the train, through a
 * film and the creation screen, to the prerequisite download and the return to the title.
 * SetNextState records where to go; UpdateState, called from OnUpdate, makes the move and runs the
 * new state's entry step once. Playing to the end and skipping meet in PrologueFinished, which
 * clears the train away. Sound ids, the download gauge and ToBeSkipped are shared between the
 * steps, so the order of calls matters.
 */
#include "prologue/PrologueManager.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Movement.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/scenery/TrainTrexController.h"
#include "prologue/triggers/TriggerDialog.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/hud/JoystickGroup.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/movie/FullScreenMovieGroupBase.h"
#include "ui/screens/prologue/PrologueLoadingCurtain.h"
#include "ui/screens/prologue/ProloguePlayerHudGroup.h"
#include "ui/screens/prologue/PrologueWaitDownloadGroup.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"
#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"
#include "ui/screens/title/login/TitleMenuGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueManager, _triggersGroup, _trainModelName, _colliderAtSpearGet, _prologueEndDeactivateList,
                 _triggerOnPhase2List, _playerTunnelMotionMale, _playerTunnelMotionFemale, _deactivateList,
                 _activateList, _fadeTexture, _playerClipsMale, _playerClipsFemale, _sceneStartSound,
                 _charSelectStartSound, _trainSound, _createCharBgm, _createCharBgmFadeOutDuration, _wetnessAtRainy,
                 _litSphereTextures);

namespace {

constexpr int FrameRate = 60;
/// How fast the passengers and the player walk in the train before anything else sets it.
constexpr int TrainMoveSpeed = 200;
/// The camera's distance in the train.
constexpr float TrainZoom = 0.7f;
/// From the end of the played part to the movie.
constexpr float MovieDelay = 1;

// May come back empty; callers that can do without the screen test the result first.
template <class T>
Ref<T> ScreenOf() {
    return UIManager::FindScript<T>();
}

} // namespace

void PrologueManager::OnAwake() {
    if (!Used) return;
    Application::SetTargetFrameRate(FrameRate);
    if (auto* trex = Scene::Find<TrainTrexController>()) trex->Initialize();
    if (auto* train = Scene::Find<PrologueTrainManager>()) {
        _trainModel = train->GetNode()->FindDescendant(_trainModelName);
        ApplyWetness(*train->GetNode(), 0);
    }
    if (const auto menu = ScreenOf<PrologueLeftMenuListGroupBase>()) menu->GetNode()->SetActive(false);
    // Kept for the whole prologue: both the background download and the prerequisite download show
    // their progress on this one gauge, and neither looks it up again.
    _prerequsiteLoader = ScreenOf<PrologueWaitDownloadGroup>()->PrerequsiteLoader;
    _prerequsiteLoader->GetNode()->SetActive(false);
    UIManager::ShowLoadingCurtain<PrologueLoadingCurtain>();
}

void PrologueManager::OnStart() {
    // The train part begins once the curtain is gone, and only if no state has been entered by
    // then. After a skip in OnStart the update has already moved on to CreatePlayer, and this must
    // not pull it back to the passengers.
    UIManager::OnLoadingCurtainHidden({this, [this] {
                                           if (_curState == State::None) SetNextState(State::CharacterSelect);
                                       }});
    // Queued as if the server had sent it, so the speed takes the same path as in the online game.
    // Normal and battle speed are equal, so a fight does not change the pace.
    Connections::Frontend().PushPacket(Messages::SetBaseMoveSpeed{
        .EntityId = GameManager::PlayerId, .NormalSpeed = TrainMoveSpeed, .BattleSpeed = TrainMoveSpeed});
    // The player is one of the passengers, and nobody until one is chosen.
    InputSystem::Instance()->SetMoveLock(true);
    if (PlayerBehavior* stand = PlayerBehavior::LocalPlayer()) {
        stand->SetAlive(true, true);
        stand->GetNode()->SetActive(false);
    }
    // Nobody walks yet: a finger dragged over the train would only bring up a stick that moves no one.
    if (JoystickGroup* stick = UIManager::VirtualStick()) stick->GetNode()->SetActive(false);
    if (auto* grading = CustomColorCorrectionEffect::Instance().Get()) grading->PauseTime = true;
    if (_triggersGroup) _triggersGroup->SetActive(true);
    if (const auto plates = ScreenOf<PlayerFloatingGroup>()) plates->HideLocalPlayer();
    CombatSystem::Instance()->DamagedProcesser().Damaged.Add(this, &PrologueManager::OnDamaged);

    _prologueCharacterSelectUI = ScreenOf<PrologueCharacterSelectGroupBase>();
    if (_prologueCharacterSelectUI) {
        _prologueCharacterSelectUI->OnSubmit = {this, &PrologueManager::OnSubmitSelectCharacter};
        _prologueCharacterSelectUI->OnCloseSucceed.Add(this, &PrologueManager::OnCancelSelectCharacter);
        _prologueCharacterSelectUI->OnChangeCostume = {this, &PrologueManager::OnChangeCostumeSelectCharacter};
    }
    if (CameraController::HasInstance()) {
        CameraController::Instance()->SetZoom(TrainZoom);
        CameraController::Instance()->LockZoomControl(true);
    }
    // Has to follow the lookup of _prologueCharacterSelectUI, through which PrologueFinished
    // closes an open card.
    if (ToBeSkipped) SkipPrologue();
    GameManager::Instance()->ForceMainSceneLoadedPrologue();
    SoundManager::PlayEvent(_sceneStartSound);
}

void PrologueManager::OnUpdate() {
    // Goes first, so that a state entered in this frame is already the one tested below. That test
    // relies on the order in which State declares its values.
    UpdateState();
    if (_curState >= State::RefreshSessionToken) PollRequest();
}

void PrologueManager::OnDestroy() {
    StopCreationMusic();
    // The lock on walking belongs to the train; the island must not inherit it.
    if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(false);
}

// Ends the train part at once, undoing what it may have left behind: time scale, combat mode,
// sounds and the interaction target.
void PrologueManager::SkipPrologue() {
    Time::SetScale(1);
    CombatSystem::Instance()->SetCombatMode(false);
    StopPrologueSounds(0);
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
    PrologueGuideSystem::Instance()->SkipPrologue();
    PrologueFinished();
    // Cleared only now, because PrologueFinished reads it to choose between the film and going
    // straight to the creation screen.
    ToBeSkipped = false;
}

// The common end of the train, whether played or skipped. With ToBeSkipped set it goes directly to
// CreatePlayer; otherwise the film comes first, after MovieDelay.
void PrologueManager::PrologueFinished() {
    // A link may no longer lead to a node, hence the test.
    for (const Link<Node>& gone : _prologueEndDeactivateList)
        if (gone) gone->SetActive(false);
    // A passenger's card open when the prologue was skipped would stay over the creation screen.
    if (_prologueCharacterSelectUI && _prologueCharacterSelectUI->IsOpened()) _prologueCharacterSelectUI->Close();
    PrologueGuideSystem::Instance()->HideGuideMask();
    PrologueInteractionButtonGroupBase::HideInteractionButton();
    if (const auto helper = ScreenOf<ProloguePlayGuideHelperGroup>()) helper->ClearTarget();
    PrologueToDoListSystem::Instance()->RemoveAll();
    InputSystem::Instance()->SetMoveLock(false);
    if (const auto hud = ScreenOf<ProloguePlayerHudGroup>()) hud->GetNode()->SetActive(false);
    VisibleController::Hide(VisibleType::Base, true, "CreatePlayer");
    if (const auto menu = ScreenOf<PrologueLeftMenuListGroupBase>()) menu->GetNode()->SetActive(false);
    // The character who played the train is not the one about to be made: it leaves with the train.
    if (PlayerBehavior* played = PlayerBehavior::LocalPlayer()) played->GetNode()->SetActive(false);
    // The train is over, played or skipped from the start: the film and the creation screen stand on black, and
    // nothing of the train is drawn under them any more, nor does the T-rex's hold on the player outlast it.
    if (MainCamera::HasInstance()) MainCamera::Instance()->GetCamera().SetEnabled(false);
    if (PlayerController::HasInstance()) PlayerController::Instance()->SetCutScenePlayMode(false);
    if (ToBeSkipped) return SetNextState(State::CreatePlayer);

    // PlayMovie has no entry step in UpdateState: the delayed call below starts the film, and the
    // film's end leads on to CreatePlayer. The state still counts, since
    // OnBackgroundDownloadCompleted retries up to and including it.
    _nextState = State::PlayMovie;
    QUtility::DelayedCall(
        this,
        [this] {
            FullScreenMovieGroupBase::Play(Platform::Instance().PrologueMovieUrl(), true,
                                           {this, [this] { SetNextState(State::CreatePlayer); }});
        },
        MovieDelay);
}

void PrologueManager::StopPrologueSounds(float fadeSeconds) {
    if (PrologueTunnelController::HasInstance()) PrologueTunnelController::Instance()->StopBgm(fadeSeconds);
    // The id is reset in the same step, so that a second call does not try to stop the same sound
    // again.
    SoundManager::StopEvent(std::exchange(_trainSoundId, SoundManager::InvalidInstanceId), fadeSeconds);
}

// Takes effect at the next UpdateState, and the last of several calls before it wins. The notice
// for CreatePlayer is the exception and goes out immediately.
void PrologueManager::SetNextState(State next) {
    _nextState = next;
    if (next == State::CreatePlayer) NotifyRequestCreatePlayerFinished();
}

void PrologueManager::UpdateState() {
    // With None current and CharacterSelect next, `previous` is None and the entry step runs. A
    // frame later both are CharacterSelect and the method returns early, so asking for the current
    // state again does not restart it.
    const State previous = std::exchange(_curState, _nextState);
    if (_curState == previous) return;
    // Runs ahead of the entry step, so the background download has been told to stop before the
    // creation screen opens.
    CheckBackgroundDownloading();
    // A state requested inside an entry step, as LoadPrerequisites does with Loading, waits for
    // the next frame.
    switch (_curState) {
    case State::CharacterSelect: return BeginCharacterSelect();
    case State::CreatePlayer: return OpenCreation(previous);
    case State::PrerequsiteLoading: return LoadPrerequisites();
    case State::Loading: return ReturnToTitle();
    default: return;
    }
}

void PrologueManager::BeginCharacterSelect() {
    PrologueGuideSystem::Instance()->Init();
    PrologueInteractionButtonGroupBase::RefreshInteractions(false);
    if (const auto menu = ScreenOf<PrologueLeftMenuListGroupBase>()) menu->GetNode()->SetActive(true);
    // The id is kept because the train's sound goes on until StopPrologueSounds ends it.
    _trainSoundId = SoundManager::PlayEvent(_trainSound, {}, true);
    SoundManager::SetState({SoundStates::Train, SoundStates::Inside});
    SoundManager::PlayEvent(_charSelectStartSound);
}

void PrologueManager::CheckBackgroundDownloading() {
    if (!Platform::Instance().UseAssetBundle()) return;
    if (_curState == State::CharacterSelect) {
        StartBackgroundDownloading();
    } else if (_curState == State::CreatePlayer) {
        // The gauge is hidden together with the stop; LoadPrerequisites brings it back for the
        // files that are still required.
        _prerequsiteLoader->GetNode()->SetActive(false);
        AssetBundleManager::Instance()->StopBackgroundDownloading();
    }
}

// Also called again after a failure, so each start sets the gauge and its total anew.
void PrologueManager::StartBackgroundDownloading() {
    PrerequisiteLoader* loader = _prerequsiteLoader;
    loader->GetNode()->SetActive(true);
    loader->TotalCount = AssetBundleManager::Instance()->TotalFileCount();
    AssetBundleManager::Instance()->StartBackgroundDownloading(
        {.Progress = {loader, &PrerequisiteLoader::ProgressChanged},
         .DetailedProgress = {loader, &PrerequisiteLoader::DetailedProgressChanged},
         .Complete = {this, &PrologueManager::OnBackgroundDownloadCompleted}});
}

// Success hides the gauge. A failure starts the download over, but only while the state is no
// later than PlayMovie, which again depends on the order of State's values. After that,
// LoadPrerequisites fetches what is required.
void PrologueManager::OnBackgroundDownloadCompleted(bool succeeded) {
    if (succeeded) return _prerequsiteLoader->GetNode()->SetActive(false);
    // Until the creation screen the story gives the download time for another go.
    if (_curState <= State::PlayMovie) StartBackgroundDownloading();
}

void PrologueManager::OpenCreation(State previous) {
    PrologueGuideSystem::Instance()->ForceClearGuideMsg();
    VisibleController::Hide(VisibleType::Base, true, "CreatePlayer");
    const auto screen = ScreenOf<EditPlayerDisplayGroup>();
    // LoadPrerequisites switches this node off, so it has to be switched on again here.
    screen->GetNode()->SetActive(true);
    // A screen that is still open keeps what the player has edited; opening it again would start
    // from the passenger's gender, display and job.
    if (!screen->IsOpened())
        screen->OpenCreateCharacter(_selectedGender, _selectedDisplay, _selectedJob,
                                    {this, &PrologueManager::AskToCreate});
    // A valid id means the music is playing already, and a second entry into this state must not
    // lay another copy over it.
    if (_createCharBgmId == SoundManager::InvalidInstanceId)
        _createCharBgmId = SoundManager::PlayEvent(_createCharBgm, {}, true);
}

void PrologueManager::StopCreationMusic() {
    // Resetting the id lets OpenCreation start the music afresh later.
    SoundManager::StopEvent(std::exchange(_createCharBgmId, SoundManager::InvalidInstanceId),
                            _createCharBgmFadeOutDuration);
}

void PrologueManager::LoadPrerequisites() {
    const auto waitScreen = ScreenOf<PrologueWaitDownloadGroup>();
    waitScreen->Show();
    ScreenOf<EditPlayerDisplayGroup>()->GetNode()->SetActive(false);
    // Without asset bundles there is nothing to fetch, so the state moves on without touching the
    // gauge.
    if (!Platform::Instance().UseAssetBundle()) return SetNextState(State::Loading);

    PrerequisiteLoader* loader = _prerequsiteLoader;
    loader->GetNode()->SetActive(true);
    loader->TotalCount = AssetBundleManager::Instance()->PrerequsitesCount();
    // Captures by value, because the download goes on after this method has returned. The total
    // starts as the count of all prerequisites and is corrected to those still missing: of 120
    // files with 30 missing it drops from 120 to 30 and the size warning appears; with 0 missing
    // there is no warning.
    const auto announce = [loader, waitScreen](int megabytes, int remainingFiles) {
        loader->TotalCount = remainingFiles;
        if (remainingFiles > 0)
            waitScreen->SetDonwloadWarning(TitleMenuGroup::GetPrerequsiteDownloadWarningMessage(megabytes));
    };
    AssetBundleManager::Instance()->StartPrerequisiteLoading(
        {.Progress = {loader, &PrerequisiteLoader::ProgressChanged},
         .DetailedProgress = {loader, &PrerequisiteLoader::DetailedProgressChanged},
         .Complete = {this, &PrologueManager::OnPrerequisitesLoaded},
         .Filter = {loader, announce}});
}

// On failure no further state is set. The message box stays until the player confirms it, and only
// then does the game return to the title.
void PrologueManager::OnPrerequisitesLoaded(bool succeeded) {
    _prerequsiteLoader->GetNode()->SetActive(false);
    if (succeeded) return SetNextState(State::Loading);
    UIManager::GetMessageBox()->Show(
        L10N::T::_("오류: 필수 데이터 받기가 실패하였습니다.\n 로그인 화면으로 돌아갑니다."),
        MessageBox::OnOk{this, [] { GameManager::Instance()->MoveToTitle(); }});
}

void PrologueManager::ReturnToTitle() {
    _fadeTexture->SetActive(true);
    // Set before the move, so that the title finds it when it opens.
    GameManager::IsPlayerIdSelected = true;
    // The player's own frame rate takes the place of the scene's again: the phone's menu names it "fps" and the PC's
    // "max_frame_rate", and each menu holds only its own.
    for (const char* key : {"fps", "max_frame_rate"}) ConfigInstance::RefreshValue(key);
    GameManager::Instance()->MoveToTitle();
}

// The result may be null, which both uses in SetPrologueModelAnimation test for.
std::shared_ptr<Model> PrologueManager::GetPlayerClips(bool male) const {
    return Model::Load(male ? _playerClipsMale : _playerClipsFemale);
}

void PrologueManager::SetPrologueModelAnimation(PlayerBehavior& player, bool isMale) const {
    // The other gender's clips go first and by name. If both sets hold a clip called "Walk",
    // removing after adding would take away the one just added.
    if (const auto others = GetPlayerClips(!isMale)) {
        for (const auto& clip : others->Clips) player.Anim()->RemoveClip(clip->Name);
    }
    if (const auto own = GetPlayerClips(isMale)) {
        for (const auto& clip : own->Clips) player.Anim()->AddClip(clip);
    }
}

} // namespace Tarvish
