/*
 * Teaches recipes and answers questions about them. LearnFromItem picks the craft from the item's
 * effects, and the Add methods put recipe names into the lists that Learned fetches from MixState,
 * so a change lands directly in the session's data. Recipe tables are read anew on each
 * LoadRecipes call and are separate from the learned lists. MixCraft uses ProductName and
 * HasMaterials before it starts a run.
 */
#include "game/activities/MixManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/json/Reflect.h"
#include "game/activities/MixState.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"

namespace tolvarin {
namespace {

constexpr float kLineSeconds = 1.5f;

bool Knows(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The list is searched by the full item name, prefix included, so learning the same item again
// adds no second entry.
bool LearnOne(std::vector<std::string>& list, const ItemBase& item) {
  if (Knows(list, item.Name)) {
    MessageHelper::ShowInfo(item.ColorName() + MixManager::KnownText, kLineSeconds);
    return false;
  }
  list.push_back(item.Name);
  MessageHelper::ShowInfo(MixManager::LearnedText + item.ColorName(), kLineSeconds);
  return true;
}

void Erase(std::string& text, std::string_view part) {
  // The search restarts from the beginning after each cut, so a match formed by the joined ends is
  // removed too. The part must not be empty, or the loop would not end.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) {
    text.erase(at, part.size());
  }
}

}  // namespace

bool MixManager::AddCook(const ItemBase& item) {
  return LearnOne(Learned(MixKind::Cook), item);
}

bool MixManager::AddMedicine(const ItemBase& item) {
  return LearnOne(Learned(MixKind::Medicine), item);
}

bool MixManager::AddMake(const ItemBase& item, bool isSuit) {
  std::vector<std::string>& makes = Learned(MixKind::Make);
  if (!isSuit || Knows(makes, item.Name)) return LearnOne(makes, item);
  // Removing the prefix and the suit word leaves the tier, from which the piece names are built: a
  // drawing for tier X adds the prefix + X + each piece, not the drawing's own name.
  std::string tier = item.Name;
  Erase(tier, names::kMakePrefix);
  Erase(tier, names::kSuitDrawing);
  const std::string prefix(names::kMakePrefix);
  // The first piece stands for the whole suit: if it is known, nothing is added.
  if (Knows(makes, prefix + tier + std::string(names::kSuitPieces[0]))) {
    MessageHelper::ShowInfo(item.ColorName() + KnownText, kLineSeconds);
    return false;
  }
  for (names::Name piece : names::kSuitPieces)
    makes.push_back(prefix + tier + std::string(piece));
  MessageHelper::ShowInfo(LearnedText + item.ColorName(), kLineSeconds);
  return true;
}

bool MixManager::LearnFromItem(const ItemBase& item) {
  // The first learning effect in the item's order decides, and later ones are ignored.
  for (const StringToString& effect : item.Effect) {
    if (effect.Key == "学习食谱") return AddCook(item);
    if (effect.Key == "学习配方") return AddMedicine(item);
    if (effect.Key == "学习图纸") return AddMake(item, effect.Value == "1");
  }
  engine::Log::Debug("MixManager: " + item.Name + " teaches no recipe");
  return false;
}

std::vector<std::string>& MixManager::Learned(MixKind kind) {
  MixState& state = MixState::Current();
  std::vector<std::string>* list = kind == MixKind::Cook       ? state.Cooks
                                   : kind == MixKind::Medicine ? state.Medicines
                                                               : state.Makes;
  // A list that was not installed is a setup error and throws, unlike an unreadable recipe table,
  // which is only logged.
  if (list == nullptr) throw std::logic_error("MixState: no learned list installed");
  return *list;
}

std::vector<MixData> MixManager::LoadRecipes(MixKind kind) {
  std::vector<MixData> recipes;
  std::string text;
  if (auto status = engine::Resources::ReadText(TablePath(kind), text); !status) {
    engine::Log::Debug(std::string("MixManager: ") + TablePath(kind) + ": " + status.Error());
    return recipes;
  }
  if (auto status = engine::json::Read(text, recipes); !status) {
    engine::Log::Debug(std::string("MixManager: ") + TablePath(kind) + ": " + status.Error());
    // Drops rows read before the error, so the caller gets a whole table or an empty one.
    recipes.clear();
  }
  return recipes;
}

const char* MixManager::TablePath(MixKind kind) {
  switch (kind) {
    case MixKind::Cook:
      return "Data/Cook";
    case MixKind::Medicine:
      return "Data/Medicine";
    case MixKind::Make:
      return "Data/Make";
  }
  return "";
}

// ProductName builds a string from this bare pointer, so the name constants must be
// null-terminated.
const char* MixManager::Prefix(MixKind kind) {
  switch (kind) {
    case MixKind::Cook:
      return names::kCookPrefix.data();
    case MixKind::Medicine:
      return names::kMedicinePrefix.data();
    case MixKind::Make:
      return names::kMakePrefix.data();
  }
  return "";
}

std::string MixManager::ProductName(MixKind kind, const std::string& recipe) {
  const std::string prefix = Prefix(kind);
  // Cuts the prefix only at the very start; a name without it comes back unchanged.
  if (recipe.rfind(prefix, 0) == 0) return recipe.substr(prefix.size());
  return recipe;
}

bool MixManager::HasMaterials(const MixData& recipe, bool show) {
  for (const StringToInt& material : recipe.Data) {
    // Stopping at the first shortage shows at most one message. A recipe with no materials passes.
    if (!InventoryMgr::ItemCheck(material.Key, material.Value, show)) return false;
  }
  return true;
}

}  // namespace tolvarin
