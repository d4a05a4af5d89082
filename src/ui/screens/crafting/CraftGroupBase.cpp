/*
 * Runs the screen where materials go into slots and a craft, tech support, building or remodeling
 * is confirmed. Both Open() overloads install a slot container, and its concrete type and flags
 * decide _currentMode, on which the estimate, the button and the confirm action branch. Changes in
 * the slots lead to a redraw and a new estimate request, numbered so that late answers are
 * dropped. A confirmed click passes the state checks and, for guarded items, a question before the
 * work goes to CraftSystem or BuildSystem. The handlers at the end turn the results into motions,
 * sounds, a gauge and alarms.
 */
#include "ui/screens/crafting/CraftGroupBase.h"

#include "actors/vehicles/VehicleBase.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/motions/MotionMap.h"
#include "actors/structures/Artifact.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/timers/PredictTimer.h"
#include "logic/tutorial/TutorialIslandSystem.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/structures/Building.h"
#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/crafting/ExpectResultWidget.h"
#include "ui/screens/crafting/ItemWindowProgressGauge.h"
#include "ui/screens/crafting/MaterialSelectWidget.h"
#include "ui/screens/crafting/RecipeStepSelectWidget.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(CraftGroupBase, _titleWidget, _recipeStepSelectVerticalWidget, _materialSelectWidget,
                 _estimateResultWidget, _confirmButton, _craftWarning, _entrustedCraftParticle, _entrustedCraftSound,
                 _craftSucceedSound);

namespace {

using CraftState = CraftSlotContainer::CraftState;
using BuildState = BuildSlotContainer::BuildState;
using Effect = PresetButton::Effect;
using Click = UISound::ClickType;

constexpr float MessageSeconds = 3;
constexpr std::string_view SuccessMotion = "Craft_Success";
constexpr std::string_view FailMotion = "Craft_Fail";
constexpr std::string_view WaterFlowKey = "Build";

CraftSystem& Crafts() {
    return *CraftSystem::Instance();
}

// The constant exists for its initialiser, which registers the hook during static initialisation.
// The function runs later, for an owner, and checks each system because it may not exist then.
const bool hooked = ScreenHooks::Add("CraftGroup", [](const Owner& owner) {
    using Screen = CraftGroupBase;
    if (BuildSystem::HasInstance())
        ScreenHooks::Forward(owner, BuildSystem::Instance()->ArtifactOccupied, &Screen::OnArtifactOccupied);
    if (TutorialIslandSystem::HasInstance())
        ScreenHooks::Forward(owner, TutorialIslandSystem::Instance()->BoatSlotsOpened, &Screen::OpenBoatSlots);
    // This return skips the craft events alone. A hook on another system has to stand above it, or
    // it would be lost whenever CraftSystem is absent.
    if (!CraftSystem::HasInstance()) return;
    auto& crafts = Crafts();
    ScreenHooks::Forward(owner, crafts.EntrustedCraftStarted, &Screen::OnStartEntrustedCraft);
    ScreenHooks::Forward(owner, crafts.CraftSucceed, &Screen::OnSuccessCraft);
    ScreenHooks::Forward(owner, crafts.TechSupportSucceed, &Screen::OnSuccessTechSupport);
    ScreenHooks::Forward(owner, crafts.CraftFailed, &Screen::OnFailCraft);
    ScreenHooks::Forward(owner, crafts.CraftingTimerStarted, &Screen::OnStartCraftTimer);
});

/// The guarded item's warning, or empty for an item that is not guarded.
std::string GuardedText(const ItemData& item) {
    switch (item.SafeLevel) {
    case SafeLevel::Locked: return L10N::T::_("<em>잠금</em> 설정된 <em>{0}</em>{0:-이} 포함되어 있습니다.", item.Name);
    case SafeLevel::Protected:
        return L10N::T::_("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-이} 포함되어 있습니다.", item.Name);
    case SafeLevel::None: break;
    }
    return {};
}

} // namespace

void CraftGroupBase::OnAwake() {
    UIBase::OnAwake();
    // The component itself stays awake while its children are hidden until the screen opens.
    SetChildrenActive(false);
}

void CraftGroupBase::OnEnable() {
    UIBase::OnEnable();
    SubscribeOnce();
}

void CraftGroupBase::SubscribeOnce() {
    // OnEnable() can run many times in the life of the screen. Without the flag each run would add
    // the handlers again, and one click on the button would be handled several times.
    if (std::exchange(_subscribed, true)) return;
    OnOpenSucceed.Add(this, [this] { _materialSelectWidget->ResetpositionItemList(); });
    _materialSelectWidget->ItemSelectionUpdated.Add(this, &CraftGroupBase::OnSelectionUpdated);
    _confirmButton->Clicked.Add(this, &CraftGroupBase::OnConfirmButtonClick);
    // A site that stands complete needs no more materials.
    BuildSystem::Instance()->BuildCompleted.Add(this, [this](Artifact* artifact) {
        // The cast gives null both for no container and for a craft container. Together with the
        // artifact comparison, this ignores the completion of a site other than the one shown. A
        // remodeling screen also stays open, as its mode is not Build.
        const auto* build = dynamic_cast<BuildSlotContainer*>(_slotContainer);
        if (IsOpened() && _currentMode == Mode::Build && build && build->Artifact.Get() == artifact) Close();
    });
}

void CraftGroupBase::OpenBoatSlots() {
    // The tutorial raft's materials go in through the raft's session; it asks for no estimate.
    const Callback<> put{this, [] { TutorialIslandSystem::Instance()->PutBoatMaterials(); }};
    // The first callback takes the place of the estimate request: RequestEstimateResult() calls it
    // and returns before it looks at the mode, so the icon mode must be set here.
    Open(TutorialIslandSystem::Instance()->BoatSlots(),
         {this, [this] { _estimateResultWidget->SetIconMode(true, true); }}, put, put);
}

bool CraftGroupBase::TryOpen() {
    // TryClose() erases the same key, so the two must be kept in step.
    if (PlayerController::HasInstance()) PlayerController::Instance()->WaterFlowRegisterSet.emplace(WaterFlowKey);
    RefreshWarning();
    return UIBase::TryOpen();
}

void CraftGroupBase::RefreshWarning() {
    if (_currentMode == Mode::Craft) {
        _craftWarning->SetText(L10N::T::_("<weak>제작 실패시 재료가 없어집니다.</weak>"));
        return;
    }
    const std::string help = L10N::T::_(
        "comment='재료의 절반을 초과하는만큼 넣어야 원하는 외형이 나옵니다.\n<weak>ex) 2x2 사이즈의 제브라케라톱스 "
        "지붕 벽집을 만들고싶다면,\n총 지붕재 4개 중 3개가 제브라케라톱스 지붕재여야합니다.</weak>',width=0, "
        "resize_collider=1");
    // The help markup is an argument of the outer text, so the two are translated apart and joined
    // at {0}.
    _craftWarning->SetText(L10N::T::_("<em><help>{0}</help> 원하는 외형</em>이 나오려면?", help));
}

bool CraftGroupBase::TryClose() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->WaterFlowRegisterSet.erase(std::string(WaterFlowKey));
    return UIBase::TryClose();
}

// Virtual: CraftGroup returns its horizontal strip in portrait. Code in this class has to call
// this method rather than use the vertical link, or it would update a hidden strip.
RecipeStepSelectWidget* CraftGroupBase::StepSelectWidget() const {
    return _recipeStepSelectVerticalWidget.Get();
}

bool CraftGroupBase::Open(Crafting::Recipe& recipe, Artifact* workbench, bool quickFill,
                          std::optional<Crafting::TechSupportTarget> techSupportTarget) {
    // Refused before the shared container is touched, so a failed call leaves the present slots as
    // they were.
    if (recipe.HasRequiredWorkbench() && !workbench) return false;
    auto& container = Crafts().SlotContainer();
    const bool byTechSupport = techSupportTarget.has_value();
    container.Set(&recipe, workbench, &InventorySystem::Instance()->PlayerItemList(), std::move(techSupportTarget));
    // Filled before the widgets receive the container, so their first refresh already shows the
    // chosen materials.
    if (quickFill) container.QuickFill();
    SetSlotContainer(&container, byTechSupport);
    // Callbacks left by an earlier building session would otherwise answer for this recipe. They
    // are cleared ahead of Refresh(), which already asks for an estimate.
    _onRequestEstimateResult = {};
    _onPutMaterials = {};
    _onBuild = {};
    UIBase::Open();
    Refresh();
    RequestEstimateResult(true);
    return true;
}

void CraftGroupBase::Open(BuildSlotContainer& slotContainer, Callback<> onRequestEstimateResult,
                          Callback<> onPutMaterials, Callback<> onBuild) {
    SetSlotContainer(&slotContainer, false);
    // Stored before the screen opens, since Refresh() below may call the estimate callback at
    // once. An empty callback means the usual way through BuildSystem.
    _onRequestEstimateResult = std::move(onRequestEstimateResult);
    _onPutMaterials = std::move(onPutMaterials);
    _onBuild = std::move(onBuild);
    UIBase::Open();
    Refresh();
    RequestEstimateResult(true);
}

void CraftGroupBase::OnArtifactOccupied() {
    // The placement grid, or whatever led to the site, gives way to the site's places.
    UIBase::CloseAllUI();
    // With three empty callbacks, estimate, put and build all go through the container and
    // BuildSystem.
    Open(BuildSystem::Instance()->SlotContainer(), {}, {}, {});
}

void CraftGroupBase::SetSlotContainer(SlotContainer* container, bool byTechSupport) {
    // The old container can live on after this screen lets go of it, and CraftSystem hands out the
    // same one for each recipe. Unless the handlers are taken off first, reopening would add them
    // a second time and every change would be handled twice.
    if (_slotContainer) {
        _slotContainer->SlotChanged.RemoveAll(this);
        _slotContainer->SlotMaterialUpdated.RemoveAll(this);
        _slotContainer->QuantityChanged.RemoveAll(this);
    }
    _slotContainer = container;
    auto* title = _titleWidget->Object();
    // Without a container the mode becomes Invalid, in which the confirm button and the estimate
    // request do nothing.
    if (!container) {
        if (title) title->SetTitle("");
        _currentMode = Mode::Invalid;
        return;
    }
    container->SlotChanged.Add(this, &CraftGroupBase::OnSlotChanged);
    // The container can change while the screen is closed, as when Open() quick-fills it
    // beforehand. Such changes need no redraw here, because Open() calls Refresh() itself
    // afterwards.
    const auto refreshOpen = [this] {
        if (IsOpened()) Refresh();
    };
    container->SlotMaterialUpdated.Add(this, refreshOpen);
    container->QuantityChanged.Add(this, refreshOpen);
    // Just the strip in use gets the container. When the orientation changes,
    // CraftGroup::OnChangeScreenSize() hands it to the other one.
    StepSelectWidget()->Set(container);
    _materialSelectWidget->Set(container);
    if (auto* build = dynamic_cast<BuildSlotContainer*>(container)) {
        _estimateResultWidget->Set(build);
        // A build container without a blueprint counts as plain building, so the title below reads
        // the blueprint's name just when there is one.
        const bool remodeling = build->Blueprint && build->Blueprint->IsRemodeling();
        _currentMode = remodeling ? Mode::Remodeling : Mode::Build;
        if (title) title->SetTitle(remodeling ? build->Blueprint->Name : L10N::T::_("건설"));
    } else if (auto* craft = dynamic_cast<CraftSlotContainer*>(container)) {
        _estimateResultWidget->Set(craft);
        _currentMode = byTechSupport ? Mode::TechSupport : Mode::Craft;
        if (title) title->SetTitle(byTechSupport ? L10N::T::_("기술 지원 요청") : L10N::T::_("제작"));
    } else {
        _currentMode = Mode::Invalid;
    }
    // The warning depends on the mode, so it is refreshed after the mode has been decided.
    RefreshWarning();
}

void CraftGroupBase::Refresh() {
    StepSelectWidget()->Refresh();
    _materialSelectWidget->Refresh();
    _estimateResultWidget->Refresh();
    RefreshButton();
    // Asked for last, once the slots are redrawn; the request itself clears the estimate shown so
    // far.
    RequestEstimateResult(false);
}

void CraftGroupBase::RequestEstimateResult(bool firstTime) {
    // The serial goes up and the shown estimate is cleared even when nothing is asked below. So if
    // a material is taken out and the slots are no longer ready, an answer still under way cannot
    // bring the old estimate back. Opening the screen asks twice: if Refresh() takes serial 5 and
    // the call after it 6, a late answer to 5 finds 5 != 6 and is dropped.
    const int serial = ++_estimationSerial;
    _estimateResultWidget->ClearEstimation();
    if (_onRequestEstimateResult) return _onRequestEstimateResult();
    // An answer to an earlier choice of materials would replace the estimate of the present one.
    const auto latest = [this, serial] { return serial == _estimationSerial; };
    switch (_currentMode) {
    case Mode::Craft: {
        _estimateResultWidget->SetIconMode(false, false);
        auto* craft = dynamic_cast<CraftSlotContainer*>(_slotContainer);
        // Slots that are not ready ask nothing, and the estimate stays cleared until a later
        // change makes them complete.
        if (!craft || !craft->ReadyToRequestEstimation()) return;
        craft->GetEstimation({this, [this, latest](const std::optional<Messages::CraftEstimationInfo>& info) {
                                  if (latest()) _estimateResultWidget->SetCraftEstimation(info);
                              }});
        return;
    }
    case Mode::Build: {
        _estimateResultWidget->SetIconMode(true, true);
        auto* build = dynamic_cast<BuildSlotContainer*>(_slotContainer);
        if (!build || !build->ReadyToRequestEstimation()) return;
        build->GetEstimation({this, [this, latest](const std::optional<Messages::BuildEstimation>& info) {
                                  if (latest()) _estimateResultWidget->SetBuildEstimation(info);
                              }});
        return;
    }
    case Mode::Remodeling: {
        _estimateResultWidget->SetIconMode(true, true);
        auto* build = dynamic_cast<BuildSlotContainer*>(_slotContainer);
        if (!build || !build->ReadyToRequestEstimation()) return;
        // The site is taken at the time of the request, because the container may hold another one
        // when the answer arrives. The reference may also have gone empty by then, so the estimate
        // widget can receive null.
        build->GetRemodelingEstimation({this, [this, latest, site = Ref<Artifact>(build->Artifact)](
                                                  const std::optional<Messages::BuildEstimation>& info) {
                                            if (!latest()) return;
                                            _estimateResultWidget->SetRemodelingEstimation(
                                                site.Get(), info ? std::optional(info->ArtifactPreview) : std::nullopt);
                                        }});
        return;
    }
    case Mode::TechSupport:
        // The reform's result is known here already: it is shown again after every change of the materials, where
        // asking the server would only have cleared it.
        _estimateResultWidget->SetIconMode(false, false);
        if (auto* craft = dynamic_cast<CraftSlotContainer*>(_slotContainer))
            _estimateResultWidget->SetTechSupportEstimation(craft->TechSupportBaseSlot());
        return;
    case Mode::Invalid: return;
    }
}

void CraftGroupBase::RefreshButton() {
    // Filled by position below as caption, fill, enabled, emphasis. The last three are all bool,
    // so a change of their order would compile and silently swap their meaning.
    struct Look {
        std::string Caption;
        bool Fill = false;
        bool Enabled = false;
        bool Emphasis = false;
    };
    Look look;
    const std::string fill = L10N::T::_("자동 채우기");
    if (auto* craft = dynamic_cast<CraftSlotContainer*>(_slotContainer);
        craft && (_currentMode == Mode::Craft || _currentMode == Mode::TechSupport)) {
        const std::string caption =
            _currentMode == Mode::Craft ? L10N::T::GetParticularString("button", "제작") : L10N::T::_("기술 지원 받기");
        // A craft cannot go ahead with part of its materials, so every state but ReadyToCraft and
        // CanQuickFill leaves the button disabled under its usual caption.
        const bool ready = craft->State == CraftState::ReadyToCraft;
        if (craft->State == CraftState::CanQuickFill)
            look = {fill, true, true, false};
        else
            look = {caption, false, ready, ready};
    } else if (auto* build = dynamic_cast<BuildSlotContainer*>(_slotContainer); build && _currentMode == Mode::Build) {
        // The build variable declared in the condition above stays in scope for the remodeling
        // branch below, which tests it again under its own mode.
        switch (build->State) {
        case BuildState::CanQuickFill: look = {fill, true, true, false}; break;
        case BuildState::ToolNotReady:
        case BuildState::MaterialsNotReady: look = {L10N::T::_("재료 넣기"), false, false, false}; break;
        // A site accepts part of its materials, so the button works here, but without the emphasis
        // kept for the step that finishes the job.
        case BuildState::ReadyToPutMaterials: look = {L10N::T::_("재료 넣기"), false, true, false}; break;
        case BuildState::ReadyToPutMaterialsAndBuild:
        case BuildState::ReadyToBuild:
            // The state alone is not enough: with all materials in place but CanBuild() false, the
            // caption already says build while the button stays disabled.
            look = {L10N::T::GetParticularString("button", "건설"), false, build->CanBuild(), build->CanBuild()};
            break;
        }
    } else if (build && _currentMode == Mode::Remodeling) {
        // Remodeling has no partial put. Three of four slots filled leaves the button disabled,
        // where plain building could offer to put the materials in.
        const bool ready = build->State == BuildState::ReadyToPutMaterialsAndBuild;
        if (build->State == BuildState::CanQuickFill)
            look = {fill, true, true, false};
        else
            look = {L10N::T::_("개조"), false, ready, ready};
    } else {
        // With no matching container and mode, the button keeps its former look.
        return;
    }
    _confirmButton->SetText(look.Caption);
    _confirmButton->SetClickSound(look.Fill ? Click::AutoFill : Click::ButtonHighlight);
    _confirmButton->SetDisabled(!look.Enabled);
    _confirmButton->SetEffect(look.Emphasis ? Effect::Emphasis : Effect::None);
}

void CraftGroupBase::OnConfirmButtonClick() {
    switch (_currentMode) {
    case Mode::Craft:
        // The work is passed on as a callback rather than started here, since the slot state,
        // guarded items and riding are dealt with first and may delay or stop it.
        return ButtonCraftOrTechSupport_OnClick({this, [] {
                                                     UIBase::CloseAllUI();
                                                     Crafts().Craft();
                                                 }});
    case Mode::TechSupport:
        return ButtonCraftOrTechSupport_OnClick({this, [] {
                                                     UIBase::CloseAllUI();
                                                     Crafts().TechSupport();
                                                 }});
    case Mode::Build: return ButtonBuild_OnClick();
    case Mode::Remodeling: return ButtonRemodeling_OnClick();
    case Mode::Invalid: return;
    }
}

void CraftGroupBase::QuickFillAndRefresh() {
    // This click just fills the slots. The refresh then gives the button its new caption, and it
    // takes another click to start the work.
    _slotContainer->QuickFill();
    Refresh();
}

void CraftGroupBase::ButtonCraftOrTechSupport_OnClick(Callback<> action) {
    if (Crafts().IsCrafting()) return;
    // In both modes that lead here, Open() has set _slotContainer to this same container, so no
    // cast is needed.
    auto& container = Crafts().SlotContainer();
    switch (container.State) {
    case CraftState::CanQuickFill: return QuickFillAndRefresh();
    case CraftState::ToolNotReady:
        return UIManager::SystemMsg(L10N::T::_("도구가 선택되지 않았습니다."), MessageSeconds);
    case CraftState::MaterialsNotReady:
        return UIManager::SystemMsg(L10N::T::_("재료가 선택되지 않았습니다."), MessageSeconds);
    case CraftState::ReadyToCraft: break;
    }
    const auto safest = container.GetSafestItem();
    // No item, or one with level None, means there is nothing to ask about, and the work goes on
    // without a question.
    if (!safest || safest->SafeLevel == SafeLevel::None) return CraftOrTechSupport(std::move(action));
    const std::string text =
        safest->SafeLevel == SafeLevel::Locked
            ? L10N::T::_("<em>잠금</em> 설정된 <em>{0}</em>{0:-이} 포함되어 있습니다. 정말로 제작하시겠습니까?",
                         safest->Name)
            : L10N::T::_("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-이} 포함되어 있습니다. 정말로 제작하시겠습니까?",
                         safest->Name);
    // The answer comes after this function has returned, so the action is captured by copy; a
    // reference would dangle. Without a message box nothing is started, as the player could not
    // agree.
    if (auto* box = UIManager::GetMessageBox())
        box->Show(text, MessageBox::OnOkCancel{this, [this, action](bool ok) {
                                                   if (ok) CraftOrTechSupport(action);
                                               }});
}

void CraftGroupBase::CraftOrTechSupport(Callback<> action) {
    if (!action) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // A rider has to dismount first. The action is handed to the unmount request, and the return
    // keeps it from also being run here.
    if (player && player->IsRiding()) {
        UIBase::CloseAllUI();
        VehicleBase::RequestUnmountIfRiding(true, std::move(action));
        return;
    }
    action();
}

void CraftGroupBase::ButtonBuild_OnClick() {
    auto* build = dynamic_cast<BuildSlotContainer*>(_slotContainer);
    if (!build) return;
    switch (build->State) {
    case BuildState::CanQuickFill: return QuickFillAndRefresh();
    // No message here, unlike in crafting; RefreshButton() shows the button disabled in this
    // state.
    case BuildState::ToolNotReady: return;
    case BuildState::MaterialsNotReady:
        return UIManager::SystemMsg(L10N::T::_("재료가 선택되지 않았습니다."), MessageSeconds);
    case BuildState::ReadyToPutMaterials:
        return DoBuildSystemWork(L10N::T::_("재료를 넣으시겠습니까?"),
                                 {this, [this] {
                                      // A put of its own (the tutorial raft's) tells the player itself.
                                      const bool ownPut = static_cast<bool>(_onPutMaterials);
                                      UIBase::CloseAllUI();
                                      PutMaterials();
                                      if (!ownPut)
                                          UIManager::SystemMsg(L10N::T::_("재료의 일부를 건설 부지에 "
                                                                          "넣었습니다."),
                                                               MessageSeconds);
                                  }});
    // The chosen materials complete the site but are not in it yet, so the put has to go out
    // before the build. In ReadyToBuild nothing is left to put, and the build goes alone.
    case BuildState::ReadyToPutMaterialsAndBuild:
        return DoBuildSystemWork(L10N::T::_("정말로 건설하시겠습니까?"), {this, [this] {
                                                                              UIBase::CloseAllUI();
                                                                              PutMaterials();
                                                                              Build();
                                                                          }});
    case BuildState::ReadyToBuild:
        return DoBuildSystemWork(L10N::T::_("정말로 건설하시겠습니까?"), {this, [this] {
                                                                              UIBase::CloseAllUI();
                                                                              Build();
                                                                          }});
    }
}

void CraftGroupBase::ButtonRemodeling_OnClick() {
    auto* build = dynamic_cast<BuildSlotContainer*>(_slotContainer);
    if (!build) return;
    if (build->State == BuildState::CanQuickFill) return QuickFillAndRefresh();
    // The states for a partial put or a missing tool end here without a message, matching the
    // disabled button.
    if (build->State != BuildState::ReadyToPutMaterialsAndBuild) return;
    DoBuildSystemWork(L10N::T::_("정말로 개조하시겠습니까?"), {this, [] {
                                                                   UIBase::CloseAllUI();
                                                                   BuildSystem::Instance()->Remodeling();
                                                               }});
}

void CraftGroupBase::DoBuildSystemWork(const std::string& question, Callback<> work) {
    const auto safest = _slotContainer ? _slotContainer->GetSafestItem() : nullptr;
    // The question is asked just for guarded items; otherwise the work runs at once and the text
    // passed in is never seen. With a locked item among the materials, the box shows its warning,
    // a space and then the question.
    if (!safest || safest->SafeLevel == SafeLevel::None) return work();
    if (auto* box = UIManager::GetMessageBox())
        box->Show(L10N::T::Format("{0} {1}", GuardedText(*safest), question),
                  MessageBox::OnOkCancel{this, [work](bool ok) {
                                             if (ok) work();
                                         }});
}

void CraftGroupBase::PutMaterials() {
    // A session with its own put replaces the whole step, including the flying icons below.
    if (_onPutMaterials) return _onPutMaterials();
    BuildSystem::Instance()->PutMaterials(
        {this, [] {
             // Container and position are looked up when the callback runs, not when the put is
             // sent. The icons use the site's position, then the local player's, and the origin if
             // there is neither.
             auto* icons = UIManager::FindScript<IconMoveEffectGroup>();
             if (!icons) return;
             auto& container = BuildSystem::Instance()->SlotContainer();
             const Vector3 world = container.Artifact ? container.Artifact->InteractionPosition()
                                   : PlayerBehavior::LocalPlayer()
                                       ? PlayerBehavior::LocalPlayer()->GetNode()->Position()
                                       : Vector3(0);
             icons->RegisterSlotContainer(container, MainCamera::WorldToTesselPos(world));
         }});
}

void CraftGroupBase::Build() {
    if (_onBuild) return _onBuild();
    BuildSystem::Instance()->Build();
}

void CraftGroupBase::OnSelectionUpdated() {
    if (!_slotContainer) return;
    // Lighter than Refresh(): the change came from the material list, so the list is not rebuilt,
    // and just the current slot is redrawn in the strip. The estimate is asked for anew because
    // the materials differ.
    RequestEstimateResult(false);
    StepSelectWidget()->RefreshSlot(_slotContainer->CurrentSlotIndex());
    StepSelectWidget()->RefreshProgressPercentage();
    RefreshButton();
}

void CraftGroupBase::OnSlotChanged(int previousIndex) {
    StepSelectWidget()->RefreshSlot(previousIndex);
    // Going from slot 0 to slot 2 redraws both, since one loses the highlight and the other gains
    // it. If the index did not change, the one redraw above is enough.
    if (_slotContainer && _slotContainer->CurrentSlotIndex() != previousIndex)
        StepSelectWidget()->RefreshSlot(_slotContainer->CurrentSlotIndex());
    _materialSelectWidget->Refresh();
    // The list now belongs to another slot, so the scroll position of the last one means nothing.
    // No estimate is requested, as moving between slots leaves the chosen materials alone.
    _materialSelectWidget->ResetpositionItemList();
}

Node* CraftGroupBase::GetSelectableItemTranform() const {
    return _materialSelectWidget->GetFirstSelectableEnabledItemOrNull();
}

Node* CraftGroupBase::GetNextRecipeSlotTransfrom() const {
    const RecipeSlotWidget* next = StepSelectWidget()->GetNextRecipeSlotWidget();
    // Null when the strip has no next slot to offer, so callers must check it.
    return next ? next->GetNode() : nullptr;
}

Node* CraftGroupBase::GetButtonTransform() const {
    return _confirmButton->GetNode();
}

void CraftGroupBase::OnStartCraftTimer(Logic::Timer::PredictTimer* timer) {
    const auto& last = Crafts().LastCraftData();
    // Both are needed: the recipe gives the gauge its name and picks the motion, and the timer
    // carries them.
    if (!timer || !last.Recipe) return;
    // A missing gauge skips just this block; the turn, the motion and the icons still follow.
    if (auto* gauge = Logic::Timer::Timer::Play<ItemWindowProgressGauge>(timer->GetTimer())) {
        gauge->ClearItems();
        for (const auto& [slotId, items] : last.Materials) gauge->AddItems(items);
        if (last.Tool) gauge->AddItem(last.Tool);
        gauge->Set(last.Recipe->Name);
    }
    // The player works facing the bench.
    if (last.Workbench && PlayerController::HasInstance())
        PlayerController::Instance()->RotateToPosition(last.Workbench->InteractionPosition(), true);
    const std::vector<std::string> tags = last.CreateMaterialsTagIds();
    // Recipe, workbench and material tags together choose the motion. Without a workbench the
    // lookup gets an empty blueprint id.
    const auto motion = MotionInfo::MotionMap::Instance().GetCraftMotion(
        last.Recipe->Id, last.Workbench ? last.Workbench->BlueprintId : std::string(), &tags);
    // A motion that names no model of its own holds the tool that was used, in its colours.
    std::string equip = motion.Equip;
    ItemColor colors;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // The colours are set just here, so a model named by the motion itself is passed on with
    // default ones. With no player the male model is taken, and a tool without a model leaves the
    // name empty.
    if (equip.empty() && last.Tool) {
        equip = ItemUtil::GetModel(last.Tool.get(), player ? player->IsMale() : true).value_or("");
        colors = last.Tool->Colors();
    }
    timer->SetMotion(motion.Motion, equip, colors);
    // The materials fly out of the bag towards the player.
    if (auto* icons = UIManager::FindScript<IconMoveEffectGroup>()) {
        const Vector3 from = player ? MainCamera::WorldToTesselPos(player->GetNode()->Position()) : Vector3(0);
        icons->RegisterSlotContainer(last.Materials, from);
    }
}

void CraftGroupBase::OnStartEntrustedCraft() {
    UIManager::SystemMsg(L10N::T::_("제작을 시작했습니다."), MessageSeconds);
    const Artifact* workbench = Crafts().LastCraftData().Workbench.Get();
    // Without a workbench the sound is left out along with the particle, and the player gets just
    // the message.
    if (!workbench) return;
    if (!_entrustedCraftParticle.empty()) ParticleManager::Emit(_entrustedCraftParticle, workbench->Center());
    if (!_entrustedCraftSound.empty()) SoundManager::PlayEvent(_entrustedCraftSound);
}

void CraftGroupBase::OnSuccessCraft(const std::string& /*recipeId*/, const Messages::Crafted& crafted) {
    // An ordinary success has no motion of its own; the sound below does not depend on the result.
    if (crafted.Result == Shared::Item::Result::GreatSuccess)
        PlayerController::MotionUpdater().Motion(std::string(SuccessMotion));
    if (!_craftSucceedSound.empty()) SoundManager::PlayEvent(_craftSucceedSound);
    // Group the items by prototype, in the order each first appears.
    std::vector<std::pair<const Messages::Item*, int>> groups;
    // Items with prototypes A, B, A become (A, 2) and (B, 1), so two alarms appear instead of
    // three. The groups point into crafted.Items, which stays unchanged until the function
    // returns.
    for (const auto& item : crafted.Items) {
        auto found =
            std::ranges::find_if(groups, [&](const auto& group) { return group.first->Prototype == item.Prototype; });
        if (found == groups.end())
            groups.emplace_back(&item, 1);
        else
            ++found->second;
    }
    // The first item of a group speaks for all of it: name, level, quality and icon are its own,
    // even if a later one of the same prototype differs.
    for (const auto& [item, count] : groups) {
        // Without a name of its own the item is called after its prototype.
        const ItemData made(*item);
        const std::string& name = made.Name.empty() ? made.PrototypeName : made.Name;
        const std::string text =
            count > 1 ? L10N::T::_("{1:lv:} <em>{0}</em> 제작 성공 <em>x{2}개</em>", name, item->Level, count)
                      : L10N::T::_("{1:lv:} <em>{0}</em> 제작 성공", name, item->Level);
        UIManager::Alarm()->RewardAlarm({.Main = text, .Sub = ItemUtil::ItemQualityString(*item), .Icon = made.Icon},
                                        RewardEffectType::Craft);
    }
}

void CraftGroupBase::OnFailCraft(const std::string& recipeId, const Messages::ActionInfo& info) {
    PlayerController::MotionUpdater().Motion(std::string(FailMotion));
    // The recipe may not be found by its id. The alarm then shows the id itself and the
    // unknown-item icon, so the failure is still reported.
    const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(recipeId);
    UIManager::Alarm()->RewardAlarm({.Main = L10N::T::_("<em>{0}</em> 제작 실패", recipe ? recipe->Name : recipeId),
                                     .Sub = ItemUtil::ActionInfoDetailString(info),
                                     .Icon = {.Main = recipe ? recipe->Icon : std::string(ItemIcon::Unknown)}},
                                    RewardEffectType::CraftFail);
}

void CraftGroupBase::OnSuccessTechSupport(const ItemData& item) {
    // Tech support yields a single item, so there is nothing to group or count.
    UIManager::Alarm()->RewardAlarm(
        {.Main = L10N::T::_("{0:lv:} {1}", item.Level, item.Name), .Sub = L10N::T::_("기술지원"), .Icon = item.Icon},
        RewardEffectType::Craft);
}

} // namespace Tarvish
