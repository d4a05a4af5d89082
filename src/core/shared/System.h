// The codes by which the server names interactions, places, rewards and events.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::System {

// The reasons count up from 0: Duplication is 0, Maintenance 1, Administrative 2 and Fatal 3. The
// order therefore fixes the numbers. A reason put in ahead of Maintenance would take over 1 and
// push Fatal to 4, and a number sent or stored earlier would then read as a different reason, so a
// new one belongs at the end. Zero is a real reason here: a zero-initialised value reads as
// Duplication, and the absence of a reason has to be written as Invalid.
ENUM(EvictionReason, Invalid = -1, Duplication, Maintenance, Administrative, Fatal);

/// The interactions that the server knows, numbered in groups, and from `OpenStorageCage` on the client's own.
ENUM(Interaction, Invalid = -1, None, Attack, BuildArtifact = 101, DestructArtifact = 103, RepairArtifact = 108,
     CompleteArtifact = 110, AddOnManage, HelpPostprocess, GetTimeline, Capsulate, RepairArtifactImmediately,
     RemodelArtifact, EstateLicense = 201, ExtendEstate, SailingRegisterRoute = 301, SailingExplore, SailingRoutes,
     SailingTravel, SailingWithdraw, SailingPersonalRegion, SailingArchipelagoRegion, SailingRoutesOfParty, SailingBack,
     SailingRandomPersonalRegion, CloseGate = 402, OpenGate, Inventory, OpenTrap, OpenWorkbench, Rest, ScribbleText,
     ScribbleDrawing, SetAsHome, SetAsBase, Take, UseKiosk, UseWarehouse = 415, ClanResearch, BrokenInventory, Wash,
     Sprinkle, PutInLiquidFertilizer, OpenTechSupport, ManagePioneerGrade, PersonalResearch, Craft = 501,
     Resurrect = 503, Revive, SetReviveReward, Collect, InviteToClan, Plant, Fertilize, Watering, Uproot, Fire,
     Extinguish, Cage, Warp, WarpBack, InviteIntoParty, CreateClan, Dye, GrowRapidly, ReadPinboard, OnePunch = 524,
     ViewPunchRanking, RideBalloon, Bleach, NameArtifact, RenameArtifact, ChargeEffect, TakeEffect, ReviveImmediately,
     OpenDomesticCage, TurnOnMusic, TurnOffMusic, MiniGameDance = 537, ChangeMannequinHead = 550, ChangeMannequinBody,
     HostConcert, RegisterConcert, AcceptMission = 601, CancelMission, CancelAllMissions, ReviveAtWarphole = 605,
     Invest = 608, ReportFactionProp = 611, DeliveryChlorophylForum, DeliveryChamberOfPioneer, DeliveryTheFirm,
     DeliveryTheCommittee, DeliveryLama, DeliveryRescueTf, ActivatePersonalRegionWarphole = 630, WarpToPersonalRegion,
     WarpToUrbanRegion, WarpCargoToPrivate = 650, WarpCargoToClan, ActivateCargoReceiver, TaxToClanFund,
     SetTaxPercentage, GetCargoItems, StartToOccupyCargoWarphole, Accelerate = 670, ReceiveAccelerationRewards,
     ParticipateAcceleration, GetProfile = 701, Whisper, KickFromPersonalRegion, SendReport = 801, Mount = 901,
     Dismount, OpenPetInven, Feeding, ReturnPet, RenamePet, ResurrectPet, MountVehicle = 910, DismountVehicle,
     AddProjectileToVehicle, BuildTutorialBoat = 10101, ParticipateTutorialBoat, DepartTutorial,
     DepartTutorialAirballoon, RescueWithFood = 10201, RescueWithWater, RescueWithMedicine, RescueWithCpr,
     ConfirmIdentity, BreakDownRadio, GiveRequestedPapers = 10208, GiveRequestedWallet, GiveRequestedNote, GiveWater,
     GiveFood, GiveArmor, GiveClothesRepairKit50, GiveJuiceFruit50, GiveAxeTool50, GiveHammerTool50, GiveRope50,
     RebootSystem, GetCoordinates, PowerDown, GetSignal, GetNoise, GetStatusEffect, ArchipelagoGivePoisonsac,
     ArchipelagoDiscoverSite, ArchipelagoGiveLava, ArchipelagoWeaponStone, ArchipelagoWeaponBone,
     ArchipelagoWeaponMetal, ArchipelagoGivePaper, ArchipelagoGiveKeepsake, ArchipelagoRemoveBug,
     EpicFindSecretDocument, EpicContactPioneercouncil, EpicContactChlorophylfourm, EpicWarehouseFix,
     EpicWarehouseSecretDocument, EpicLighthouse, EpicSilo, EpicTrap, EpicLighthouseLightUp, EpicSiloAttachBomb,
     EpicLastStaion, OpenStorageCage, Trough, SetAccess, Dash, DeclareWar, ClientSidePropAction, SkipPostprocess,
     PackArtifact, SearchWarphole, WarpToPort, WashBody, DrinkWater, InteractionArtifact, EstateMenu,
     SelectDrawContainer, DrawWater, DrawLava, MountAirBalloon, DismountAirBalloon, CaptureScreenShot, OpenPetMenu,
     GiveUpDistribution, ChangeDecoration, RemoveNatural, PetActiveSkill, ExtendFloor, ExtendFloorWithRoof,
     ExtendFloorWithoutRoof, LookAroundArtifact, TakeOffMannequinHead, TakeOffMannequinBody, ToUpstair, ToDownstair,
     RemoveGrazingPet);

// Runs without gaps from Port at 0 to Rift at 6, unlike the interactions above and the timeline
// events below, which are numbered in groups. Warphole is 1 and CargoWarphole 5: they are separate
// kinds, so a test for one does not match the other, and code that means both has to name both.
// Since no value is explicit after Invalid, removing or reordering a name moves all that follow;
// dropping Crater, for example, would turn Crack from 3 into 2.
ENUM(PointOfInterest, Invalid = -1, Port, Warphole, Crater, Crack, FactionProp, CargoWarphole, Rift);

/// What earned a reward.
ENUM(RewardEffect, Invalid = -1, Hunted, LevelUp, SkillLearned, CategoryLevelUp, AnimalTamed, OfferCompleted,
     FactionLevelUp = 7, MissionCompleted, ExplorePoi, Repair, DailyMissionCompleted, AdviceCompleted,
     AttachmentReceived, S02SupplyRewards, PetLevelUp, PetTaskFinished, ArchipelagoRegionComplete,
     ResistanceLevelUp = 19, PioneerGradeUp, RankingRewarded, WarpAcceleratorRewards, OpenRewardBox);

// Three groups: general events from Found at 0 to RelocateAddOns at 34, clan events from 100 and
// money movements from 200. The clan group has holes of its own: ClanMemberLeft is 106 and
// ClanFunded 112, ClanEmblemChanged is 115 and ClanRoleInfoChanged 118. Appending after
// RelocateAddOns gives 35 and disturbs nothing, while an insertion renumbers the rest of its group
// up to the next explicit value. Some names also occur in Interaction under other numbers, such as
// CompleteArtifact, 8 here and 110 there, so the two types cannot be converted by casting.
ENUM(TimelineEvent, Invalid = -1, Found, Built, Repair, Destroy, PutInItem, TakeOutItem, PutMaterials, Trap,
     CompleteArtifact, HelpPostprocess, SkipPostprocess, Capsulate, PlaceCapsule, Banned, ScribbledText, ScribbledImage,
     ChangedArtifactName, PutInPet, TakeOutPet, CharacterLevelUp, TraveledTo, KilledBy, Killed, Unbanned, DumpedItems,
     EffectorCharged, EffectorUsed, Remodel, CompleteRemodelArtifact, EnterPersonalRegion, LeavePersonalRegion,
     KickedFromPersonalRegion, PlaceAddOns, RemoveAddOns, RelocateAddOns, ClanLeveledUp = 100, ClanNoticeChanged,
     ClanIntroChanged, ClanMemberApproved, ClanRoleChanged, ClanMemberKicked, ClanMemberLeft, ClanFunded = 112,
     ClanFundUsed, ClanCreated, ClanEmblemChanged, ClanRoleInfoChanged = 118, MoneyDeposit = 200, MoneyWithdraw);

} // namespace Tarvish::Shared::System
