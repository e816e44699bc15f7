/*
 * Runs the game from loading to play: it reads and indexes the content, starts a new game or a
 * save, ticks, and writes saves. Two routines carry the start: LoadingSequence prepares the
 * content and then clears waitLoading, on which GameStartSequence waits. LoadStr chooses the path
 * from there, empty for a new game and otherwise the text of a save. LoadGame does not swap the
 * state itself; it leaves text and parsed data behind and requests the main scene again. The state
 * lives in GameSession, which the accessors here reach into.
 */
#include "game/session/GameMgr.h"

#include <charconv>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/json/Reflect.h"
#include "game/activities/XuanShangData.h"
#include "game/activities/XuanShangProgress.h"
#include "game/base/ContentNames.h"
#include "game/base/EventManager.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/base/Saturate.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/dialogue/DialogMgr.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/session/ContentPreflight.h"
#include "game/session/GameInfo.h"
#include "game/session/GameSession.h"
#include "game/session/MainScene.h"
#include "game/session/SaveGuard.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

// The kinds of the suit pieces, in the order of names::kSuitPieces.
constexpr EquipType kPieceTypes[] = {EquipType::Body, EquipType::Shoes, EquipType::Ornament};
// GenerateTier uses one index for both tables, so a missing kind would be read past the end. The
// check covers only the number of entries; their order has to be kept by hand.
static_assert(std::size(kPieceTypes) == std::size(names::kSuitPieces));
static_assert(std::size(names::kSuitTiers) == GameMgr::kTierCount);

// Loading steps shown on the overlay: the data files, the six equipment tiers, the start.
constexpr float kLoadingSteps = GameMgr::kTierCount + 2;

// A parse error gets the path put in front, so that the start error names the resource at fault; a
// read error is passed on as it came.
template <class T>
engine::Status ReadResource(const char* path, T& target) {
  std::string text;
  if (auto status = engine::Resources::ReadText(path, text); !status) return status;
  if (auto status = engine::json::Read(text, target); !status) {
    return engine::Status::Fail(std::string(path) + ": " + status.Error());
  }
  return engine::Status::Ok();
}

// The key of trigger `index` of the saved mission `mission`, or "" without record or trigger.
std::string TriggerKey(const std::string& mission, int index) {
  const MissionSave* save = GameMgr::RtData().Missions.Find(mission);
  // Valid indexes run from 0 to one below the number of triggers: with three triggers 2 gives a
  // key, while 3 and -1 give "".
  if (save == nullptr || index < 0 || index >= static_cast<int>(save->Triggers.size())) return "";
  return save->Triggers[index].Key;
}

// The placeholder text for a mission trigger ("使命必达2" -> key of trigger 2).
std::string MissionTriggerText(const std::string& inner, const std::string& mission) {
  std::string rest = inner;
  // Erases every occurrence of the mission's name, searching from the front each time. `mission`
  // must not be empty: an empty string is found in any text, and the loop would never end.
  for (size_t at; (at = rest.find(mission)) != std::string::npos;)
    rest.erase(at, mission.size());
  int index = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
  // The whole remainder has to be a number: "2" is accepted, while "" and "2x" are refused. "-1"
  // parses, but TriggerKey then answers "".
  if (ec != std::errc() || end != rest.data() + rest.size()) {
    engine::Log::Debug("ParseGameString: {" + inner + "} names no trigger number");
    return "";
  }
  return TriggerKey(mission, index);
}

// The first match wins, in the order mission, item, equipment, NPC, so an item hides an NPC of the
// same name. An unknown name gives "", which makes the placeholder vanish from the text.
std::string PlaceholderText(const std::string& inner) {
  if (GameMgr::Instance == nullptr) return "";
  for (const names::Name mission : {names::kDeliveryMission, names::kThugsMission}) {
    if (inner.find(mission) != std::string::npos) {
      return MissionTriggerText(inner, std::string(mission));
    }
  }
  if (const ItemBase* item = InventoryMgr::GetItem(inner)) return item->ColorName();
  if (const EquipmentBase* equip = InventoryMgr::GetOriEquip(inner)) return equip->ColorName();
  if (const NpcData* npc = NpcMgr::GetRtNpc(inner)) return npc->ColorName();
  return "";
}

// A line of the player's own thoughts, as the say dialog shows one-off lines.
void ShowLine(const std::string& line) {
  if (DialogMgr::Instance == nullptr) {
    engine::Log::Debug("GameMgr: no dialogue manager for the line: " + line);
    return;
  }
  DialogMgr::Instance->CreateDialog("", line, true);
}

// A scene that no scene lists as a location: where a save without a usable scene resumes.
// Linear in the scenes and their entries, however many a save holds.
const SceneData* FirstRootScene(const std::vector<SceneData>& scenes) {
  // The views point into the names held by `scenes`, which stays unchanged while the set is in
  // use. The returned pointer also belongs to that vector and lasts no longer than its elements.
  std::unordered_set<std::string_view> children;
  for (const SceneData& scene : scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Location) children.insert(entry.Name);
    }
  }
  for (const SceneData& candidate : scenes) {
    if (children.count(candidate.Name) == 0) return &candidate;
  }
  // Reached when there are no scenes, or when each one is listed as a location somewhere, as with
  // two scenes that list each other.
  return nullptr;
}

}  // namespace

// A manager made without a session stays unattached. The data accessors below use Current()
// instead of TryCurrent(), as they need a session to refer to.
GameMgr::GameMgr() {
  if (GameSession* session = GameSession::TryCurrent()) session->Attach(*this);
}
GameMgr::~GameMgr() {
  if (GameSession* session = GameSession::TryCurrent()) session->Detach(*this);
}

GameData& GameMgr::RtData() {
  return GameSession::Current().RtData();
}
// Moves into the session's existing object, so a reference to the GameData itself stays good, but
// references to its old companions, scenes or other elements do not.
void GameMgr::SetRtData(GameData value) {
  RtData() = std::move(value);
}
InternalData& GameMgr::InData() {
  return GameSession::Current().InData();
}
void GameMgr::SetInData(InternalData value) {
  InData() = std::move(value);
}
SystemData& GameMgr::sysData() {
  return GameSession::Current().SysData();
}
void GameMgr::SetSysData(SystemData value) {
  sysData() = std::move(value);
}

// The reference points into the party vector, so do not keep it across a call that may add or
// remove companions. It throws on an empty party, which is the state before a new game has added
// its player.
NpcData& GameMgr::Player() {
  auto& party = RtData().Companion;
  if (party.empty()) throw std::logic_error("GameMgr: the party is empty");
  return party[0].Npc;
}

std::vector<CompanionData>& GameMgr::Companions() {
  return RtData().Companion;
}

// ---- start-up ------------------------------------------------------------------------------

void GameMgr::OnCreated() {
  Singleton::OnCreated();
  StartRoutine(LoadingSequence());
}

void GameMgr::OnStarted() {
  // Every manager of the scene exists now: an overlay or error screen asked for during creation
  // shows.
  if (!startError.IsOk()) {
    // LoadingSequence may have failed before the window manager existed, so the stored problems
    // are shown again here.
    GamePresenter::Current().ShowStartError(startProblems);
  } else if (waitLoading) {
    GamePresenter::Current().StartLoading();
  }
  // Started even after a failed load: waitLoading is cleared only at the end of LoadingSequence,
  // so this routine then just keeps waiting.
  StartRoutine(GameStartSequence());
}

void GameMgr::StopStart(engine::Status why) {
  StopStart(std::vector<std::string>{why.Error()});
}

// Joins the problems with line breaks for the log and the status, and keeps the separate list for
// the screen. It does not end the routine that calls it; the caller has to co_return itself.
void GameMgr::StopStart(std::vector<std::string> problems) {
  std::string all;
  for (const std::string& problem : problems)
    all += (all.empty() ? "" : "\n") + problem;
  engine::Log::Debug("GameMgr: the game cannot start: " + all);
  startError = engine::Status::Fail(all);
  startProblems = std::move(problems);
  GamePresenter::Current().ShowStartError(startProblems);
}

engine::Routine GameMgr::LoadingSequence() {
  // The window manager is made after this manager, so the overlay may only appear once the
  // scene has started (see OnStarted); a failure below leaves it up.
  GamePresenter::Current().StartLoading();
  SystemData::LoadSystem();
  Version = GameInfo::Load().Version;
  if (auto status = LoadData(); !status) {
    StopStart(status);
    co_return;
  }
  // Checks the content before any index or generated piece is built from it, and reports all
  // problems found together instead of stopping at the first.
  if (std::vector<std::string> problems = PreflightContent(InData()); !problems.empty()) {
    StopStart(std::move(problems));
    co_return;
  }
  if (auto status = BuildItemIndexes(); !status) {
    StopStart(status);
    co_return;
  }
  if (auto status = PrepareCompanionTemplates(); !status) {
    StopStart(status);
    co_return;
  }
  GamePresenter::Current().SetLoadingProgress(1.0f / kLoadingSteps);
  for (int tier = 0; tier < kTierCount; ++tier) {
    if (auto status = GenerateTier(tier); !status) {
      StopStart(status);
      co_return;
    }
    // With six tiers there are eight steps: the first tier brings the bar to 2/8 and the last to
    // 7/8. The remaining step is the start itself, after which the overlay goes.
    GamePresenter::Current().SetLoadingProgress(static_cast<float>(tier + 2) / kLoadingSteps);
    // Gives the frame back after each tier, so that the overlay can draw the new progress.
    co_await engine::EndOfFrame();
  }
  // Opens the gate for GameStartSequence. It must stay behind all the steps above, since both
  // kinds of start rely on the finished content.
  waitLoading = false;
}

// Each resource is read only while all before it succeeded, so the status returned is that of the
// first failure. Everything goes into a local record that replaces the session's content at the
// end; a failed load leaves that content as it was.
engine::Status GameMgr::LoadData() {
  InternalData data;
  engine::Status status = ReadResource("InternalData", data);
  if (status) status = ReadResource("EquipData", data.Equips);
  if (status) status = ReadResource("SkillData", data.Skills);
  if (status) status = ReadResource("GongFaData", data.GongFas);
  if (status) status = ReadResource("MissionData", data.Missions);
  if (status) status = ReadResource("SceneData", data.Scenes);
  if (status) status = ReadResource("SceneGridData", data.SceneGrids);
  if (status) status = ReadResource("NormalTalk", data.NormalTalk);
  if (status) status = ReadResource("NpcData", data.Npcs);
  if (status) status = ReadResource("SpecialEffectData", data.SpecialEffects);
  if (status) status = ReadResource("ScheduleData", data.Schedules);
  if (status) status = ReadResource("CompanionData", data.Companions);
  if (status) status = ReadResource("TradeData", data.Trades);
  if (status) status = ReadResource("TitleData", data.Titles);
  if (!status) return status;
  InData() = std::move(data);
  return engine::Status::Ok();
}

// Works in two passes. The first indexes all items and fails on a repeated id or name; the second
// sorts items into the special indexes, where ids are by then known to be unique, so the results
// of Insert need no check.
engine::Status GameMgr::BuildItemIndexes() {
  for (const ItemBase& item : InData().Items) {
    if (!ItemIdDict.Insert(item.Id, item)) {
      return engine::Status::Fail("InternalData: item id " + std::to_string(item.Id) +
                                  " occurs twice");
    }
    if (!ItemNameDict.Insert(item.Name, item)) {
      return engine::Status::Fail("InternalData: item name " + item.Name + " occurs twice");
    }
  }
  for (const ItemBase& item : InData().Items) {
    // The branches exclude each other: a battle certificate that also has the battle material
    // effect is listed only among the certificates.
    if (item.SubType == ItemSubType::GuaJiCard) {
      ItemGuaJiCardDict.Insert(item.Id, item);
    } else if (item.SubType == ItemSubType::BattleCertificate) {
      ItemBattleCertificateDict.Insert(item.Id, item);
    } else if (item.GetEffect(std::string(names::kBattleMaterialEffect)) != nullptr) {
      ItemBattleMaterialDict.Insert(item.Id, item);
    }
  }
  return engine::Status::Ok();
}

engine::Status GameMgr::PrepareCompanionTemplates() {
  auto& templates = InData().Companions;
  const auto& npcs = InData().Npcs;
  if (templates.empty()) return engine::Status::Ok();
  if (npcs.empty()) return engine::Status::Fail("NpcData: no player template");
  // The first template is the player's and takes the first NPC whatever its name; the others are
  // matched by name. Deep copies keep the level change below from reaching the NPC list.
  templates[0].Npc = engine::json::DeepCopy(npcs[0]);
  templates[0].Npc.RefreshNumOnInit();
  for (size_t i = 1; i < templates.size(); ++i) {
    for (const NpcData& npc : npcs) {
      if (npc.Name != templates[i].Npc.Name) continue;
      templates[i].Npc = engine::json::DeepCopy(npc);
      templates[i].Npc.SetLevel(0);
      templates[i].Npc.RefreshNumOnInit();
      // The first NPC of that name is used. A template that matches none keeps what CompanionData
      // gave it.
      break;
    }
  }
  return engine::Status::Ok();
}

engine::Status GameMgr::GenerateTier(int tier) {
  const names::SuitTier& t = names::kSuitTiers[tier];
  const std::string prefix(t.Prefix);
  for (std::size_t piece = 0; piece < std::size(names::kSuitPieces); ++piece) {
    EquipmentBase equip;
    equip.Name = names::SuitPieceName(t.Prefix, names::kSuitPieces[piece]);
    // Ids follow the order of generation. With three pieces a tier, the first piece of the second
    // tier gets the starting id plus 3, so reordering tiers or pieces changes which id belongs to
    // which.
    equip.Id = generatedEquipId++;
    equip.EquipType = kPieceTypes[piece];
    equip.Level = t.Level;
    const auto& descriptions = InData().EquipDescription;
    // A piece's own description comes before the one shared by its tier. Having neither is a
    // content error that stops the start.
    if (const std::string* own = descriptions.Find(equip.Name)) {
      equip.Description = *own;
    } else if (const std::string* shared = descriptions.Find(prefix)) {
      equip.Description = *shared;
    } else {
      return engine::Status::Fail("InternalData: EquipDescription has neither " + equip.Name +
                                  " nor " + prefix);
    }
    InData().Equips.push_back(std::move(equip));
  }
  return engine::Status::Ok();
}

engine::Routine GameMgr::GameStartSequence() {
  while (waitLoading)
    co_await engine::EndOfFrame();
  co_await engine::Seconds(0.5f);
  MessageHelper::ShowLog("欢迎进入Tolvarin,版本" + MyHelper::NumText(Version));
  if (LoadStr.empty()) {
    // A new game has no use for a save parsed earlier, so it is dropped.
    checkedSave_.reset();
    StartNewGame();
  } else if (auto status = StartLoadedGame(); !status) {
    StopStart(status);
    co_return;
  }
  WorldMgr::OnTimeChanged().Raise();
  // Open: the portrait number RtData().PlayerId goes to the dialogue display with it.
  auto callbacks = OnLoadFinish;  // a callback may add to the list
  // The list was copied above, so a callback that registers another does not disturb this loop;
  // the newcomer is not called in this round.
  for (auto& callback : callbacks) {
    if (callback) callback();
  }
  isGameStarted = true;
  // The text has been used. An empty LoadStr is what selects a new game, so a later start does not
  // pick up this save again.
  LoadStr = "";
  EventManager::DispachEvent(EventCode::EVENT_GAME_START, nullptr);
  GamePresenter::Current().StopLoading();
}

// Fills the live state with deep copies, so that play never alters the content it came from.
// Character creation is asked for only in the main scene; elsewhere, or without an app, just the
// state is built.
void GameMgr::StartNewGame() {
  GameData& rt = RtData();
  rt.Scenes.clear();
  for (const SceneData& scene : InData().Scenes) {
    rt.Scenes.push_back(engine::json::DeepCopy(scene));
  }
  rt.Npcs.clear();
  for (const NpcData& npc : InData().Npcs) {
    // An NPC with neither MaxHp nor MaxMp in the content is rolled at random: 0 and 0 is rolled, 0
    // and 50 is copied. If the roll yields nothing, the plain copy is used after all.
    if (npc.MaxHp != 0 || npc.MaxMp != 0) {
      rt.Npcs.push_back(engine::json::DeepCopy(npc));
    } else if (auto rolled = NpcMgr::RandomNpc(npc.Name, 1)) {
      rt.Npcs.push_back(std::move(*rolled));
    } else {
      rt.Npcs.push_back(engine::json::DeepCopy(npc));
    }
    rt.Npcs.back().RefreshNumOnInit();
  }
  rt.Trades.clear();
  for (const TradeData& trade : InData().Trades) {
    rt.Trades.push_back(engine::json::DeepCopy(trade));
    rt.Trades.back().Refresh(rt.Time);
  }
  // Has to come before Player() on the next line, which throws while the party is empty.
  CompanionMgr::AddCompanion("", true, true);
  Player().SkillPoint = 500;
  InventoryMgr::AddItem(std::string(names::kStarterItem), false, "");
  MyHelper::AddMoney(3000, false);
  rt.Time.Set(0, 18);
  WorldMgr::RefreshOnNewDay(false);
  rt.PlayStartTime = engine::FormatDateTime(engine::WallClock::Now());
  // SceneName stays empty until the opening scene is entered.
  if (GetApp() && GetApp()->ActiveSceneName() == kMainScene) {
    engine::Log::Debug("GameMgr: the new game asks for character creation");
    if (!GamePresenter::Current().OpenWindow("StartChooseWindow")) {
      // Without the creation window the content's opening story names the player and walks
      // them in; without that either, the game begins in the first place of the world.
      DialogMgr* dialog = DialogMgr::Instance;
      if (dialog && dialog->ExecuteLuaScript(DialogMgr::GameStart)) {
        engine::Log::Debug("GameMgr: no character creation window yet; the opening story begins");
        return;
      }
      engine::Log::Debug("GameMgr: no character creation window yet");
      EnterFirstScene();
    }
  }
}

void GameMgr::EnterFirstScene() {
  const SceneData* root = FirstRootScene(RtData().Scenes);
  engine::Log::Debug("GameMgr: the new game begins without an opening story in " +
                     (root ? root->Name : std::string("no scene")));
  if (root) WorldMgr::SwitchScene(root->Name, false, false);
}

engine::Status GameMgr::StartLoadedGame() {
  GameData loaded;
  // LoadGame has already parsed this text, so its result is moved over instead of reading the save
  // twice. The comparison makes sure the parsed data belongs to LoadStr; otherwise the text is
  // read here.
  if (checkedSave_ && checkedSave_->Text == LoadStr) {
    loaded = std::move(checkedSave_->Data);
  } else if (auto status = SaveGuard::ReadSave(LoadStr, loaded); !status) {
    checkedSave_.reset();
    return engine::Status::Fail("the save: " + status.Error());
  }
  checkedSave_.reset();
  // The running state is replaced only now that the save has been read in full; a failure above
  // leaves it untouched.
  RtData() = std::move(loaded);
  std::string scene = RtData().SceneName;
  // A save whose scene is unknown resumes in the first root scene. If there is none either, no
  // scene is entered, yet the load still counts as successful.
  if (WorldMgr::GetRtScene(scene) == nullptr) {
    const SceneData* root = FirstRootScene(RtData().Scenes);
    engine::Log::Debug("GameMgr: the save names no known scene (\"" + scene + "\"); " +
                       (root ? "entering " + root->Name : std::string("no scene to enter")));
    scene = root ? root->Name : "";
  }
  if (!scene.empty()) WorldMgr::SwitchScene(scene, false, false);
  return engine::Status::Ok();
}

// ---- tick ----------------------------------------------------------------------------------

void GameMgr::OnUpdate(float dt) {
  if (!isGameStarted) return;
  gameTime += dt;
  // The counter returns to zero and drops the remainder: with steps of 0.4 the tick falls on the
  // third update, at 1.2, and counting begins again from 0. One long step gives one tick, not
  // several.
  if (gameTime > 1.0f) {
    gameTime = 0;
    Tick();
  }
  RtData().PlayTotalTime += dt;
}

void GameMgr::Tick() {
  ++tickCount;
  XuanShangProgress::Tick(RtData().XuanShangs);
}

// ---- saves ---------------------------------------------------------------------------------

std::string GameMgr::FullSavePath(const std::string& name) {
  // An empty path means the name was refused; HaveSave and SaveGame both test for it before
  // touching a file.
  if (!SaveGuard::IsSlotName(name)) return "";
  return engine::DataFolder::Path().string() + "/" + name + ".json";
}

bool GameMgr::HaveSave(const std::string& name) {
  const std::string path = FullSavePath(name);
  return !path.empty() && engine::Files::Exists(path);
}

// Failures are shown to the player whatever the flags say. `showInfo` governs only the success
// message, and `isInfo` chooses whether that goes to ShowInfo or ShowLog.
bool GameMgr::SaveGame(const std::string& name, bool showInfo, bool isInfo) {
  const std::string path = FullSavePath(name);
  if (path.empty()) {
    engine::Log::Debug("SaveGame: refused the slot name \"" + name + "\"");
    MessageHelper::ShowInfo("存档失败！");
    return false;
  }
  // SaveTime is part of the written record, so it must be set before the text is made. The old
  // value is kept so that a failed write does not leave the state claiming a save that was not
  // made.
  std::string previousTime = RtData().SaveTime;
  RtData().SaveTime = engine::FormatDateTime(engine::WallClock::Now());
  const std::string text = engine::json::Write(RtData());
  if (auto status = engine::Files::WriteTextAtomic(path, text, /*withBom=*/true); !status) {
    RtData().SaveTime = std::move(previousTime);
    engine::Log::Debug("SaveGame: " + name + " was not written: " + status.Error());
    MessageHelper::ShowInfo("存档失败！");
    return false;
  }
  if (showInfo) {
    if (isInfo) {
      MessageHelper::ShowInfo("保存存档:" + name);
    } else {
      MessageHelper::ShowLog("存档[" + name + "]已保存。");
    }
  }
  return true;
}

// The save is read and checked before anything changes, so a damaged file leaves the current game
// running. True means only that the main scene was requested; the data takes effect later, in
// StartLoadedGame.
bool GameMgr::LoadGame(const std::string& name) {
  if (!SaveGuard::IsSlotName(name)) {
    engine::Log::Debug("LoadGame: refused the slot name \"" + name + "\"");
    return false;
  }
  if (!HaveSave(name)) return false;
  auto checked = std::make_unique<CheckedSave>();
  if (auto status = SaveGuard::ReadSaveFile(FullSavePath(name), checked->Text, checked->Data);
      !status) {
    engine::Log::Debug("LoadGame: " + name + " refused: " + status.Error());
    MessageHelper::ShowAlert("存档损坏，无法读取：" + name);
    return false;
  }
  // The text is copied here before the next line moves `checked` away; the two lines must keep
  // this order. Text and parsed data are swapped as a pair because StartLoadedGame compares them.
  std::string previous = std::exchange(LoadStr, checked->Text);
  std::unique_ptr<CheckedSave> previousChecked = std::exchange(checkedSave_, std::move(checked));
  if (!RequestSceneLoad(kMainScene)) {
    // The request was refused, so both go back and a load that was already pending is not lost.
    LoadStr = std::move(previous);
    checkedSave_ = std::move(previousChecked);
    return false;
  }
  return true;
}

// ---- script operations ---------------------------------------------------------------------

std::string GameMgr::ParseGameString(const std::string& text) {
  if (text.find('{') == std::string::npos || text.find('}') == std::string::npos) return text;
  // One pass: each shortest run from a "{" to the next "}" becomes its expansion; expansions are
  // not read again, and a placeholder met again reuses the first lookup.
  std::unordered_map<std::string, std::string> expanded;
  std::string result;
  result.reserve(text.size());
  size_t from = 0;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
    const size_t close = text.find('}', open + 1);
    // An opening brace without a closing one stays as text: in "a{x}b{y" the x is expanded, and
    // "b{y" is copied by the append after the loop.
    if (close == std::string::npos) break;
    result.append(text, from, open - from);
    std::string inner = text.substr(open + 1, close - open - 1);
    auto found = expanded.find(inner);
    if (found == expanded.end()) {
      // Looked up in its own statement, because the next one moves `inner` into the map.
      std::string value = PlaceholderText(inner);
      found = expanded.emplace(std::move(inner), std::move(value)).first;
    }
    result += found->second;
    from = close + 1;
  }
  result.append(text, from, std::string::npos);
  return result;
}

void GameMgr::DailyMission(const std::string& name) {
  const names::Chore* chore = names::FindChore(name);
  if (chore == nullptr) return;
  // The work is done in the callback, when the progress display finishes. It holds only a pointer,
  // so the chore's entry has to outlive the display.
  GamePresenter::Current().ShowProgress(std::string(chore->Tip), chore->Seconds, [chore] {
    // The manager may be gone by the time the display finishes.
    if (GameMgr::Instance == nullptr) return;
    const std::string mission(chore->Mission), trigger(chore->Trigger);
    MissionManager::SetTrigger(mission, trigger, 1);
    // The trigger is read back after being set, so this round counts too. With Needed at 3, a
    // reading of 2 shows the NotYet line and a reading of 3 starts the Done conversation.
    if (MissionManager::CheckTrigger(mission, trigger) < chore->Needed) {
      ShowLine(std::string(chore->NotYet));
    } else {
      WorldMgr::Converse(std::string(chore->Done));
    }
  });
}

// Go by the pairs below and not by the English names: 体质 reads Strength while 力量 reads Force. The
// limit is inclusive, so 10 meets a demand for 10, and an unknown name is false.
bool GameMgr::CheckBasicPro(const std::string& name, int num) {
  const NpcData& player = Player();
  if (name == "体质") return player.Strength >= num;
  if (name == "力量") return player.Force >= num;
  if (name == "灵敏") return player.Agile >= num;
  if (name == "魅力") return player.Charm >= num;
  if (name == "悟性") return player.Genius >= num;
  return false;
}

void GameMgr::AddCompanion(const std::string& name, bool equip) {
  CompanionMgr::AddCompanion(name, equip, false);
}

void GameMgr::ShowHideInfoUI(bool show) {
  // Sets a flag shared by all users of MessageHelper and touches no window itself, so a script
  // that passes false has to pass true again later.
  MessageHelper::IsReceiveInfo = show;
}

}  // namespace tolvarin
