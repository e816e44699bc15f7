/*
 * Builds the save data, characters and running games that the benchmarks share. MakeEquip and
 * MakeCharacter work their values out from an index without random numbers, so the data is the
 * same on each run. The large save, its file and the folder setup are made on first use and kept
 * for the rest of the process. RunningGame and LoadContentOnce prepare the folders, seed the
 * random numbers, load the main scene and step it for a bounded number of frames. ContentFilesRead
 * runs LoadContentOnce while inotify records which files are opened.
 */
#include "bench/BenchFixtures.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/base/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/json/Reflect.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/skills/GongFaData.h"
#include "game/ui/GameScenes.h"

namespace tolvarin::bench {
namespace {

// Remainders spread the pieces over the possible values: id 61 gets quality 5, level 0, kind 1,
// upgrade 1 and a sell price of 24 + 12 = 36.
EquipmentBase MakeEquip(int id) {
  EquipmentBase e;
  e.Id = 1000 + id;
  e.Name = "精钢长剑" + std::to_string(id);
  e.Quality = static_cast<ObjectQuality>(id % 7);
  e.Description = "一柄打磨得锃亮的长剑，剑脊上刻着细细的云纹。";
  e.BuyPrice = 120 + id;
  e.SetSellPrice(24 + id / 5);
  e.Level = id % 61;
  e.EquipType = static_cast<EquipType>(id % 4);
  // The keys stay distinct within a piece: id 2 gets 2, 5, 8 and 11. They end at 13 at most, below
  // the additions' 20 to 22.
  for (int k = 0; k < 4; ++k)
    e.Inherent.push_back(IntToFloat(k * 3 + id % 5, 1.5f * k + id));
  for (int k = 0; k < 3; ++k)
    e.Addition.push_back(IntToFloat(20 + k, 0.125f * (id % 9)));
  e.Maker = "铸剑社";
  // Ids 0, 17, 34 and so on get NPC id 0, which is the player's in LargeSave; that is 30 of its
  // 500 pieces.
  e.EquipNpcId = id % 17 == 0 ? 0 : -1;
  e.Score = 10.25f * id;
  e.SetUpgrade(id % 10);
  return e;
}

NpcData MakeCharacter(int id, int equipment, int items) {
  NpcData npc;
  npc.Id = id;
  npc.Name = "学生" + std::to_string(id);
  npc.Quality = static_cast<ObjectQuality>(id % 7);
  npc.Description = "武术社的常客，练拳时总爱哼着歌。";
  npc.MaxHp = 1200.5f + id;
  npc.MaxMp = 640 + id;
  npc.MaxTp = 100;
  npc.SetLevel(id % 61);
  npc.SetHp(900.25f);
  npc.SetMp(300);
  npc.SetTp(50);
  npc.SetMoney(3000.5f * id);
  npc.Speed = 35.5f;
  npc.Hit = 0.95f;
  npc.Dodge = 0.05f;
  npc.Crit = 0.1f;
  npc.CritDemage = 1.5f;
  npc.Strength = 12;
  npc.Force = 15;
  npc.Agile = 9;
  npc.Charm = 7;
  npc.Genius = 11;
  for (int k = 0; k < 8; ++k)
    npc.Skills.push_back(SkillSimple{k, k % 5});
  for (int k = 0; k < 3; ++k)
    npc.GongFas.push_back(GFSimple{k, k});
  // These must be among the skill ids pushed above, which are 0 to 7.
  npc.SkillEquiped = {0, 1, 2, 3, 4, 5};
  for (int k = 0; k < equipment; ++k)
    npc.Backpack.EquipSlots.push_back(EquipSlot{MakeEquip(k)});
  for (int k = 0; k < items; ++k)
    npc.Backpack.ItemSlots.push_back(ItemSlot{k, 1 + k % 99});
  return npc;
}

std::filesystem::path ContentFolder(Content content = Content::Test) {
  if (content == Content::Shipped) return std::filesystem::path(TOLVARIN_SHIPPED_CONTENT);
  return std::filesystem::path(TOLVARIN_TEST_FIXTURES) / "content";
}

}  // namespace

const GameData& LargeSave() {
  static const GameData save = [] {
    GameData g;
    CompanionData player;
    player.Npc = MakeCharacter(0, 500, 200);
    player.IsEquiped = true;
    g.Companion.push_back(player);
    for (int i = 1; i <= 4; ++i) {
      CompanionData c;
      c.Npc = MakeCharacter(i, 0, 0);
      c.IsEquiped = true;
      g.Companion.push_back(c);
    }
    // Ids start at 0 again, so the first five repeat the companions' ids. Together these
    // characters add 120 pieces and 240 item slots to what the party carries.
    for (int i = 0; i < 60; ++i)
      g.Npcs.push_back(MakeCharacter(i, 2, 4));
    g.Time.Set(37, 14);
    g.SceneName = "图书馆";
    g.PlayStartTime = "2026/12/23 10:00:00";
    return g;
  }();
  return save;
}

const NpcData& RichCharacter() {
  static const NpcData npc = MakeCharacter(7, 20, 30);
  return npc;
}

// The static initialiser runs once per process, so later calls leave a content folder chosen in
// the meantime as it is.
void PrepareFolders() {
  static const bool prepared = [] {
    engine::Resources::SetContentFolder(ContentFolder().string());
    auto data = std::filesystem::temp_directory_path() / "tolvarin-bench-data";
    std::filesystem::create_directories(data);
    engine::DataFolder::Set(data.string());
    return true;
  }();
  (void)prepared;
}

RunningGame::RunningGame() : app_(std::make_unique<engine::App>()) {
  PrepareFolders();
  engine::Random::Seed(1);
  RegisterGameScenes(*app_);
  if (!app_->LoadSceneNow(kMainScene)) return;
  // At most 200 frames, 3.125 s of game time. The loop may also end at that cap, so the condition
  // is tested again for ok_.
  for (int frame = 0; frame < 200 && !(GameMgr::Instance && GameMgr::Instance->IsGameStarted());
       ++frame) {
    app_->Step(1.0f / 64.0f);
  }
  ok_ = GameMgr::Instance && GameMgr::Instance->IsGameStarted();
}

// Defined here because the header only forward-declares engine::App, and unique_ptr needs the
// complete type to delete it.
RunningGame::~RunningGame() = default;

void DressPlayerForBattle() {
  NpcData& player = GameMgr::Player();
  player.SetLevel(60);
  // Kinds come out as 0, 1, 2, 3, 0, so the first kind is there twice.
  for (int k = 0; k < 5; ++k) {
    EquipmentBase piece = MakeEquip(k);
    piece.EquipType = static_cast<EquipType>(k % 4);
    piece.Level = 0;
    piece.EquipNpcId = player.Id;
    player.Backpack.EquipSlots.push_back(EquipSlot{piece});
  }
  GongFaData art;
  art.Id = 900;
  art.Name = "静心诀";
  for (const char* name : {"MaxHp", "Attack", "Defend", "Speed"}) {
    StringToFloatArray add;
    add.From = name;
    add.To = {10, 20, 30, 40, 50};
    art.Add.push_back(add);
  }
  // The definition goes into the shared data, while the player holds only its id; 900 must match
  // in all three places.
  GameMgr::InData().GongFas.push_back(art);
  player.GongFas.push_back(GFSimple{900, 4});
  player.GongFaEquiped = 900;
}

bool LoadContentOnce(Content content) {
  PrepareFolders();
  // Must follow PrepareFolders, whose first call selects the test content and would undo this
  // choice.
  engine::Resources::SetContentFolder(ContentFolder(content).string());
  engine::Random::Seed(1);
  engine::App app;
  RegisterGameScenes(app);
  if (!app.LoadSceneNow(kMainScene)) return false;
  for (int frame = 0; frame < 16 && GameMgr::Instance && GameMgr::Instance->IsLoading(); ++frame) {
    app.Step(1.0f / 64.0f);
  }
  // Loading can also stop with an error or outlast the 16 frames, and both count as failure.
  const bool ok = GameMgr::Instance && !GameMgr::Instance->IsLoading() &&
                  GameMgr::Instance->StartError().IsOk();
  // Running games of the other benchmarks use the test content.
  engine::Resources::SetContentFolder(ContentFolder().string());
  return ok;
}

const std::filesystem::path& LargeSaveFile() {
  static const std::filesystem::path file = [] {
    PrepareFolders();
    const std::filesystem::path path = engine::DataFolder::Path() / "档1.json";
    // As GameMgr::SaveGame writes a slot: the record text behind a byte-order mark.
    engine::Files::WriteTextAtomic(path, engine::json::Write(LargeSave()), /*withBom=*/true);
    return path;
  }();
  return file;
}

namespace {

// Opens of regular files under `folder` (and its sub-folders) while `work` runs.
std::vector<std::filesystem::path> FilesOpenedDuring(const std::filesystem::path& folder,
                                                     bool (*work)(Content), Content content) {
  std::vector<std::filesystem::path> opened;
  // Non-blocking, so that read fails once the queue is empty and ends the loop below instead of
  // waiting for more events.
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return opened;
  std::vector<std::pair<int, std::filesystem::path>> watches;
  auto watch = [&](const std::filesystem::path& dir) {
    const int wd = inotify_add_watch(fd, dir.c_str(), IN_OPEN);
    if (wd >= 0) watches.emplace_back(wd, dir);
  };
  watch(folder);
  // An inotify watch covers one folder, not its sub-folders, so each gets its own before the work
  // starts.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) watch(entry.path());
  }
  // The kernel queues the events meanwhile; they are read only after the work returns.
  work(content);
  alignas(inotify_event) char buffer[64 * 1024];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // Events vary in size: a header, then len bytes of padded name. Advancing before the checks
      // lets them use continue without getting stuck on one event.
      at += sizeof(inotify_event) + event->len;
      // Without a name the event concerns the watched folder itself; folder opens, such as those
      // of the iterator above, are dropped too.
      if (event->len == 0 || (event->mask & IN_ISDIR)) continue;
      auto dir = std::find_if(watches.begin(), watches.end(),
                              [&](const auto& w) { return w.first == event->wd; });
      if (dir == watches.end()) continue;
      const std::filesystem::path file = dir->second / event->name;
      if (std::find(opened.begin(), opened.end(), file) == opened.end()) opened.push_back(file);
    }
  }
  close(fd);
  return opened;
}

}  // namespace

const std::vector<std::filesystem::path>& ContentFilesRead(Content content) {
  static std::vector<std::filesystem::path> cache[2];
  std::vector<std::filesystem::path>& files = cache[content == Content::Shipped ? 1 : 0];
  // An empty list counts as not yet read, so a watch that could not be set up is tried again on
  // the next call.
  if (files.empty()) files = FilesOpenedDuring(ContentFolder(content), LoadContentOnce, content);
  return files;
}

}  // namespace tolvarin::bench
