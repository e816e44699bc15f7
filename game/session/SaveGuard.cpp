#include "game/session/SaveGuard.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/session/GameData.h"

namespace tolvarin {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The value under `key` matched the way the record reader matches keys, or null.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (SameIgnoringCase(it.key(), key)) return &it.value();
  }
  return nullptr;
}

// The record reader fills a missing player with creation values, which would pass for a
// player; the text itself must carry one.
engine::Status CheckPlayerPresent(std::string_view text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return engine::Status::Fail("not valid JSON");
  const nlohmann::json* party = Member(doc, "Companion");
  if (!party || !party->is_array() || party->empty()) {
    return engine::Status::Fail("$.Companion: the party is missing or empty");
  }
  const nlohmann::json* npc = Member((*party)[0], "Npc");
  if (!npc || !npc->is_object()) {
    return engine::Status::Fail("$.Companion[0].Npc: the player's record is missing");
  }
  return engine::Status::Ok();
}

engine::Status CheckBackpack(const NpcData& npc, const std::string& where) {
  const auto& slots = npc.Backpack.ItemSlots;
  for (size_t i = 0; i < slots.size(); ++i) {
    int num = slots[i].Num;
    if (num < SaveGuard::MinSlotCount || num > SaveGuard::MaxSlotCount) {
      return engine::Status::Fail(where + ".Backpack.ItemSlots[" + std::to_string(i) +
                                  "].Num: count " + std::to_string(num) + " outside 1..9999");
    }
  }
  return engine::Status::Ok();
}

engine::Status CheckCounts(const GameData& data) {
  for (size_t i = 0; i < data.Companion.size(); ++i) {
    auto status =
        CheckBackpack(data.Companion[i].Npc, "$.Companion[" + std::to_string(i) + "].Npc");
    if (!status) return status;
  }
  for (size_t i = 0; i < data.Npcs.size(); ++i) {
    auto status = CheckBackpack(data.Npcs[i], "$.Npcs[" + std::to_string(i) + "]");
    if (!status) return status;
  }
  return engine::Status::Ok();
}

}  // namespace

engine::Status SaveGuard::ReadSave(std::string_view text, GameData& target) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return engine::Status::Fail("the save is empty");
  }
  if (text.size() > MaxSaveBytes) return engine::Status::Fail("the save is too large");
  GameData read;
  if (auto status = engine::json::Read(text, read); !status) return status;
  if (auto status = CheckPlayerPresent(text); !status) return status;
  if (auto status = CheckCounts(read); !status) return status;
  if (read.Statistics.size() < static_cast<size_t>(StatisticsSize)) {
    read.Statistics.resize(StatisticsSize, 0.0f);
  }
  target = std::move(read);
  return engine::Status::Ok();
}

engine::Status SaveGuard::ReadSaveFile(const std::string& path, std::string& text,
                                       GameData& target) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return engine::Status::Fail(path + ": cannot be read");
  if (size > MaxSaveBytes) return engine::Status::Fail(path + ": larger than 16 MiB");
  std::string read;
  if (auto status = engine::Files::ReadText(path, read, MaxSaveBytes); !status) return status;
  if (auto status = ReadSave(read, target); !status) {
    return engine::Status::Fail(path + ": " + status.Error());
  }
  text = std::move(read);
  return engine::Status::Ok();
}

}  // namespace tolvarin
