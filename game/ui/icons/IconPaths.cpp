/*
 * Turns the names of items, skills, people and places into picture paths, falling back to more
 * general pictures where the specific one does not exist. Lookups list their candidates in order
 * of preference and let FirstExisting choose. Items first pass through ItemCandidate, which
 * settles on one path by type, subtype and quality, and Item then checks that path. ByPath sends
 * the path of a known item through the same rule.
 */
#include "game/ui/icons/IconPaths.h"

#include <initializer_list>

#include "engine/base/Text.h"
#include "engine/io/Resources.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"

namespace tolvarin {
namespace {

constexpr std::string_view ItemsFolder = "Icons/Items/";

std::string Join(std::string_view a, std::string_view b) {
  std::string out(a);
  out += b;
  return out;
}

// The first path that exists, else DefaultIcon.
std::string FirstExisting(std::initializer_list<std::string> paths) {
  // Empty paths are skipped, which lets Scene pass an empty string when it has no backup.
  // DefaultIcon is returned without a check of its own.
  for (const std::string& path : paths) {
    if (!path.empty() && IconPaths::Exists(path)) return path;
  }
  return IconPaths::DefaultIcon;
}

// The path the item rule arrives at before its final exists-check.
std::string ItemCandidate(const ItemBase& item) {
  const std::string own = Join(ItemsFolder, item.Name);
  const std::string quality = std::to_string(static_cast<int>(item.Quality));
  // Books are settled here, before the subtype switch: each branch returns. The shared pictures
  // are not checked at this point, as Item does that. A quality value of 3 gives "AAABook3".
  if (item.ItemType == ItemType::BOOK) {
    if (item.SubType == ItemSubType::SkillBook) {
      const std::string skill = Join("Icons/Skills/", item.Name);
      return IconPaths::Exists(skill) ? skill : Join(ItemsFolder, "AAA武功");
    }
    if (item.SubType == ItemSubType::GongFaBook) {
      const std::string art = Join("Icons/GongFas/", item.Name);
      return IconPaths::Exists(art) ? art : Join(ItemsFolder, "AAA功法");
    }
    return IconPaths::Exists(own) ? own : Join(ItemsFolder, "AAABook" + quality);
  }
  switch (item.SubType) {
    case ItemSubType::BattleCertificate:
      return Join(ItemsFolder, "AAA战斗证明" + quality);
    case ItemSubType::GuaJiCard:
      // The first word in this order that occurs in the name wins, so a name holding both "钓鱼卡"
      // and "战斗卡" gets the picture of "钓鱼卡".
      for (std::string_view card : {"钓鱼卡", "采集卡", "战斗卡"}) {
        if (engine::Text::Contains(item.Name, card)) return Join(ItemsFolder, card);
      }
      return own;
    case ItemSubType::PetEgg:
      // Only the start of the name counts, so eggs whose names begin alike share a picture.
      return Join(ItemsFolder, engine::Text::Substring(item.Name, 0, 5));
    case ItemSubType::Mission:
      return IconPaths::Exists(own) ? own : Join(ItemsFolder, "AAA任务物品");
    case ItemSubType::Gem: {
      if (IconPaths::Exists(own)) return own;
      // Named after the attribute the gem adds: its first effect's key without "镶嵌".
      const std::string attribute = item.Effect.empty()
                                        ? std::string()
                                        : engine::Text::ReplaceAll(item.Effect[0].Key, "镶嵌", "");
      // A key "镶嵌X" leads to "AAA宝石X"; a gem without effects leads to plain "AAA宝石".
      return Join(ItemsFolder, "AAA宝石" + attribute);
    }
    default:
      return own;
  }
}

}  // namespace

bool IconPaths::Exists(std::string_view path) {
  return engine::Resources::PictureExists(path);
}

std::string IconPaths::InFolder(std::string_view folder, std::string_view name) {
  // Three steps: the named picture, the folder's own default, then DefaultIcon.
  return FirstExisting({Join(folder, name), Join(folder, "AADefault")});
}

std::string IconPaths::Item(const ItemBase& item) {
  return FirstExisting({ItemCandidate(item)});
}

std::string IconPaths::Equip(std::string_view name) {
  return InFolder("Icons/Equips/", name);
}

std::string IconPaths::Skill(std::string_view name) {
  return InFolder("Icons/Skills/", name);
}

std::string IconPaths::GongFa(std::string_view name) {
  return InFolder("Icons/GongFas/", name);
}

std::string IconPaths::Location(std::string_view name) {
  return InFolder("Icons/Locations/", name);
}

std::string IconPaths::Object(std::string_view name) {
  return InFolder("Icons/Objects/", name);
}

std::string IconPaths::Scene(std::string_view name, std::string_view backup) {
  return FirstExisting({Join("Icons/Scenes/", name),
                        backup.empty() ? std::string() : Join("Icons/Scenes/", backup),
                        "Icons/Scenes/AADefault"});
}

std::string IconPaths::Npc(std::string_view name, bool isPlayer, int playerId) {
  // The name plays no part for a player: id 2 asks for "AAPlayer2" and, failing that, goes
  // straight to DefaultIcon, not to the folder's default.
  if (isPlayer) return FirstExisting({"Icons/Npcs/AAPlayer" + std::to_string(playerId)});
  return InFolder("Icons/Npcs/", name);
}

std::string IconPaths::Character(std::string_view name, bool isPlayer, int playerId) {
  // A character picture is preferred; without one the Npc rule decides, including its fallbacks.
  const std::string own = Join("Icons/Characters/", name);
  if (Exists(own)) return own;
  return Npc(name, isPlayer, playerId);
}

std::string IconPaths::ByPath(std::string_view path) {
  const std::size_t at = path.find(ItemsFolder);
  // Items are known only while a game runs; otherwise the path is taken as it is.
  if (at != std::string_view::npos && GameMgr::Instance != nullptr) {
    // Everything after the folder is taken as the item's name. A name the inventory does not know
    // falls through to the plain check of the path.
    const std::string name(path.substr(at + ItemsFolder.size()));
    if (const ItemBase* item = InventoryMgr::GetItem(name)) return Item(*item);
  }
  return FirstExisting({std::string(path)});
}

}  // namespace tolvarin
