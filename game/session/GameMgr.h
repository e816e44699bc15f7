#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Routine.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Status.h"
#include "game/base/Singleton.h"
#include "game/items/ItemBase.h"
#include "game/session/GameData.h"
#include "game/session/InternalData.h"
#include "game/session/SystemData.h"

namespace tolvarin {

struct NpcData;
struct CompanionData;

// The root manager of the main scene: owns the settings, the running state and the content,
// reads the data files when the scene starts, then builds a new game or restores a save, and
// afterwards keeps the play clock and the one-second tick.
class GameMgr : public Singleton<GameMgr> {
 public:
  GameMgr();
  ~GameMgr() override;

  // The three records; using them without a GameMgr in the scene is a programming error.
  static GameData& RtData();
  static void SetRtData(GameData value);
  static InternalData& InData();
  static void SetInData(InternalData value);
  static SystemData& sysData();
  static void SetSysData(SystemData value);
  // Party member 0; an empty roster is a programming error.
  static NpcData& Player();
  static std::vector<CompanionData>& Companions();

  // Read from the content (GameInfo) when the title or a game starts.
  static inline float Version = 0.11f;
  // The save text handed from one main scene to the next; empty means a new game.
  static inline std::string LoadStr;
  static inline bool IsLoadFinish = false;  // kept for scripts; never set

  bool SkipStart = false;
  // Run once when the game has started.
  std::vector<std::function<void()>> OnLoadFinish;

  engine::OrderedMap<std::string, ItemBase> ItemNameDict;
  engine::OrderedMap<int, ItemBase> ItemIdDict;
  engine::OrderedMap<int, ItemBase> ItemGuaJiCardDict;
  engine::OrderedMap<int, ItemBase> ItemBattleCertificateDict;
  engine::OrderedMap<int, ItemBase> ItemBattleMaterialDict;

  // Save slots. Only the twelve slot names (SaveGuard::SlotNames) reach a path: FullSavePath
  // gives "" for any other name and the operations below refuse it with a developer-log line.
  static std::string FullSavePath(const std::string& name);
  static bool HaveSave(const std::string& name);
  // Whether the save was written; the player hears of a failure.
  bool SaveGame(const std::string& name, bool showInfo, bool isInfo);
  // Reads and checks the save first; only a sound one reloads "Main", which takes the records
  // read here (the text is parsed once). Whether "Main" is being reloaded.
  static bool LoadGame(const std::string& name);
  // Where a new game begins when no opening story takes the player in: the first place of
  // the world.
  static void EnterFirstScene();

  static std::string ParseGameString(const std::string& text);

  // Operations dialogue scripts call by name.
  void DailyMission(const std::string& name);
  static bool CheckBasicPro(const std::string& name, int num);
  void AddCompanion(const std::string& name, bool equip);
  void ShowHideInfoUI(bool show);

  // The state of this main scene's start, for the title overlay, tools and tests.
  bool IsLoading() const { return waitLoading; }
  bool IsGameStarted() const { return isGameStarted; }
  // Set when a data file, the item table or the save stopped the start; the reason is logged.
  const engine::Status& StartError() const { return startError; }
  // The same, one problem per line ("file: record: field: what"), for the error screen.
  const std::vector<std::string>& StartProblems() const { return startProblems; }
  // How many one-second ticks have run.
  int TickCount() const { return tickCount; }

  static constexpr int kTierCount = 6;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate(float dt) override;

 private:
  engine::Routine LoadingSequence();
  engine::Routine GameStartSequence();
  engine::Status LoadData();
  engine::Status BuildItemIndexes();
  engine::Status PrepareCompanionTemplates();
  engine::Status GenerateTier(int tier);
  void StartNewGame();
  engine::Status StartLoadedGame();
  void Tick();
  void StopStart(engine::Status why);
  void StopStart(std::vector<std::string> problems);

  // The save LoadGame read and checked, with the text it came from: the next main scene takes
  // these records while LoadStr still holds that text, instead of reading it again.
  struct CheckedSave {
    std::string Text;
    GameData Data;
  };
  static inline std::unique_ptr<CheckedSave> checkedSave_;

  bool waitLoading = true;
  bool isGameStarted = false;
  float gameTime = 0;
  int generatedEquipId = 0;
  int tickCount = 0;
  engine::Status startError;
  std::vector<std::string> startProblems;
};

}  // namespace tolvarin
