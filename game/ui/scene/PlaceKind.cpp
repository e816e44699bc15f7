#include "game/ui/scene/PlaceKind.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tolvarin {
namespace {

// Checked in this order, so 山顶小屋 is indoors and 江湾镇 a street.
const std::array<std::pair<PlaceKind, std::array<std::string_view, 12>>, 5> kWords = {{
    {PlaceKind::Island, {"岛"}},
    {PlaceKind::Indoors,
     {"宿舍", "教室", "室", "馆", "厅", "店", "食堂", "吧", "屋", "房", "铺", "楼内"}},
    {PlaceKind::Street, {"街", "镇", "路", "巷", "市", "站", "广场", "村"}},
    {PlaceKind::Coast, {"海", "滩", "港", "码头", "湾", "礁", "岸"}},
    {PlaceKind::Hills, {"山", "林", "谷", "峰", "坡", "崖", "洞", "野", "溪"}},
}};

std::optional<PlaceKind> KindOfName(const std::string& name) {
  for (const auto& [kind, words] : kWords) {
    for (std::string_view word : words) {
      if (!word.empty() && name.find(word) != std::string::npos) return kind;
    }
  }
  return std::nullopt;
}

}  // namespace

PlaceKind PlaceKindOf(const std::string& name, const std::vector<std::string>& parents) {
  if (auto kind = KindOfName(name)) return *kind;
  for (const std::string& parent : parents) {
    // Outdoors is inherited; a room's corridor is not a room.
    if (auto kind = KindOfName(parent); kind && *kind != PlaceKind::Indoors) return *kind;
  }
  return PlaceKind::Campus;
}

}  // namespace tolvarin
