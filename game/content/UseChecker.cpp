#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "game/base/ContentNames.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// An item a player can come by must be good for something once held: used from the bag (it
// heals, teaches, opens, is given as a gift, is read, is loot to sell...), cooked, mixed or
// forged, handed in to a mission or a conversation, or paid to a shop. One that nothing reads
// only fills the bag; it is reported where it is defined.
namespace tolvarin {
namespace {

using namespace check;

// Effects that do something when the item is used or offered. Left out: marks that only
// describe the item ("无法传闻"), ingredient marks (what counts is a recipe that takes it), the
// proof's enemy (a proof is good for what asks for it) and the gem bonuses (nothing sets gems).
constexpr std::string_view kIdleEffects[] = {"无法传闻", "可烹饪", "可炼药", "可打造", "战斗证明"};

bool DoesSomething(const ItemBase& item) {
  for (const StringToString& effect : item.Effect) {
    if (effect.Key.find(names::kGemKey) != std::string::npos) continue;
    if (!names::IsItemEffectKey(effect.Key)) continue;
    bool idle = false;
    for (std::string_view key : kIdleEffects)
      idle = idle || effect.Key == key;
    if (!idle) return true;
  }
  return false;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The items conversations and flowcharts look at or take: CheckItem("名", ...), the names of
// CheckItemMulti("甲", "乙", ...), GetItemNum("名"), and AddItem("名", -n), a hand-in.
std::set<std::string> ReadByScripts(const std::filesystem::path& folder) {
  static const std::regex single(R"((?:CheckItem|GetItemNum)\s*\(\s*"([^"]+)\")");
  static const std::regex multi(R"(CheckItemMulti\s*\(([^)]*)\))");
  static const std::regex taken(R"re(AddItem\s*\(\s*"([^"]+)"\s*,\s*-)re");
  static const std::regex quoted(R"xx("([^"]+)")xx");
  std::set<std::string> items;
  if (folder.empty()) return items;
  std::error_code error;
  for (const char* sub : {"Dialogue", "Flowcharts"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder / sub, error)) {
      if (!entry.is_regular_file()) continue;
      const std::string text = ReadAll(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), single), end; it != end; ++it)
        items.insert((*it)[1].str());
      for (std::sregex_iterator it(text.begin(), text.end(), taken), end; it != end; ++it)
        items.insert((*it)[1].str());
      for (std::sregex_iterator it(text.begin(), text.end(), multi), end; it != end; ++it) {
        const std::string args = (*it)[1].str();
        for (std::sregex_iterator q(args.begin(), args.end(), quoted); q != end; ++q)
          items.insert((*q)[1].str());
      }
    }
  }
  return items;
}

// Items the game reads by name: the casino's stake, a skill's thrown stones, the idle board's
// tools, the gathering and fishing tools, and the thugs' proofs the thug-hunting mission counts.
std::set<std::string> ReadByTheGame() {
  std::set<std::string> items;
  for (const names::Required& given : names::kRequiredItems) {
    if (given.Why == "casino stake" || given.Why == "skill special")
      items.insert(std::string(given.What));
  }
  for (const names::FixedId& tool : names::kIdleCardTools)
    items.insert(std::string(tool.What));
  for (names::Name tool : names::kShovels)
    items.insert(std::string(tool));
  for (names::Name tool : names::kRods)
    items.insert(std::string(tool));
  for (names::Name thug : names::kThugs)
    items.insert(std::string(thug) + std::string(names::kProofSuffix));
  return items;
}

class UseChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "uses"; }

  void Rules(CheckContext& c) const override {
    if (!c.Complete({ContentFileId::InternalData, ContentFileId::TradeData,
                     ContentFileId::MissionData, ContentFileId::Cook, ContentFileId::Medicine,
                     ContentFileId::Make, ContentFileId::NpcData})) {
      return;
    }
    std::set<std::string> used = ReadByTheGame();
    const std::set<std::string> scripts = ReadByScripts(c.Content().Folder());
    used.insert(scripts.begin(), scripts.end());
    for (const auto* recipes : {&c.Content().Cooks, &c.Content().Medicines, &c.Content().Makes}) {
      for (const MixData& recipe : *recipes) {
        for (const StringToInt& material : recipe.Data)
          used.insert(material.Key);
      }
    }
    for (const Mission& mission : c.Data().Missions) {
      for (const StringToInt& need : mission.Conditions.NeedItems)
        used.insert(need.Key);
    }
    for (const TradeData& trade : c.Data().Trades) {
      for (const TradeSlotData& slot : trade.Slots) {
        if (slot.PriceType == 2) used.insert(slot.PriceItem);
      }
    }
    const auto& items = c.Data().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      if (item.Name.empty() || c.FindItem(item.Name) != &item) continue;
      if (DoesSomething(item) || used.count(item.Name) != 0) continue;
      if (!c.IsObtainable(item.Name)) continue;  // the source check speaks for it
      c.Problem(ContentFileId::InternalData, ContentSet::Label(item.Name, i),
                At("Items", i) + ".Name",
                Quoted(item.Name) +
                    " can be had, but nothing uses it: no effect of use, recipe, mission, "
                    "conversation or shop asks for it");
    }
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeUseChecker() {
  return std::make_unique<UseChecker>();
}

}  // namespace tolvarin
