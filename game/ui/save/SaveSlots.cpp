/*
 * Turns a save file into the few texts a slot shows. Read first asks GameMgr whether the save
 * exists, then has ReadSummary check the size, load the text and pass it to SaveSummaryReader.
 * Failures end up in the Summary's flags and texts instead of reaching the caller, and no summary
 * is cached, so a new call looks at the disk again.
 */
#include "game/ui/save/SaveSlots.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "game/session/GameData.h"
#include "game/session/GameMgr.h"
#include "game/session/SaveGuard.h"
#include "game/ui/save/SaveSummaryReader.h"

namespace tolvarin {

const std::vector<std::string>& SaveSlots::Names() {
  // Built at the first call and kept, so the returned reference stays valid; two named slots and
  // ten numbered ones make twelve.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {AutoSave, QuickSave};
    for (int n = 1; n <= MaxSlot; ++n)
      all.push_back("档" + std::to_string(n));
    return all;
  }();
  return names;
}

std::string SaveSlots::SecondToHour(double seconds) {
  // NaN and anything past a day count of years read as 0 rather than an undefined conversion.
  if (!(seconds > 0.0)) seconds = 0.0;
  // Infinity is caught here too, and 1e15 is well inside the range of int64.
  if (seconds > 1e15) seconds = 1e15;
  const auto t = static_cast<std::int64_t>(seconds);
  // 3725.9 seconds become 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds.
  return std::to_string(t / 3600) + "小时" + std::to_string((t / 60) % 60) + "分" +
         std::to_string(t % 60) + "秒";
}

std::string SaveSlots::SaveTimeText(const std::string& saveTime) {
  engine::DateTime when;
  if (!engine::ParseDateTime(saveTime, when)) return saveTime;
  return engine::FormatMonthDayTime(when);
}

namespace {

// The file once, refused unread when over the cap, then only what the summary needs.
engine::Status ReadSummary(const std::string& path, GameData& save) {
  // With an error code, a file that vanished or cannot be reached gives a failed status, not an
  // exception.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return engine::Status::Fail(path + ": cannot be read");
  if (size > SaveGuard::MaxSaveBytes) return engine::Status::Fail(path + ": larger than the cap");
  std::string text;
  // The cap is passed on as well, because the file can change after its size was taken.
  if (auto status = engine::Files::ReadText(path, text, SaveGuard::MaxSaveBytes); !status) {
    return status;
  }
  if (auto status = SaveSummaryReader::Read(text, save); !status) {
    return engine::Status::Fail(path + ": " + status.Error());
  }
  return engine::Status::Ok();
}

}  // namespace

SaveSlots::Summary SaveSlots::Read(const std::string& saveName) {
  Summary summary;
  // The notice for an empty slot goes on the time line; the other two lines stay blank.
  if (!GameMgr::HaveSave(saveName)) {
    summary.TimeText = EmptyText;
    return summary;
  }
  summary.Exists = true;
  GameData save;
  if (auto status = ReadSummary(GameMgr::FullSavePath(saveName), save); !status) {
    engine::Log::Debug("SaveWindow: slot " + saveName + " is damaged: " + status.Error());
    summary.Damaged = true;
    summary.LevelText = DamagedText;
    return summary;
  }
  // Index 0 is present here, since the reader fails on an empty party.
  summary.LevelText = std::to_string(save.Companion[0].Npc.GetLevel()) + "级—" +
                      std::to_string(save.Time.Day) + "天";
  summary.TimeText = "上次保存:" + SaveTimeText(save.SaveTime);
  summary.PlayTimeText = "游玩时长:" + SecondToHour(save.PlayTotalTime);
  summary.PlayerId = save.PlayerId;
  return summary;
}

}  // namespace tolvarin
