#pragma once

#include <string>
#include <string_view>

namespace tolvarin {

struct ItemBase;

// Which picture of the content stands for a thing: each rule tries its paths in order and
// ends at DefaultIcon. The result is a resource path even when no such picture exists (then
// IconView paints the thing instead). Lookups ask the content folder and log nothing.
class IconPaths {
 public:
  static constexpr const char* DefaultIcon = "Icons/AAADefault";

  static bool Exists(std::string_view path);

  // By sub-type: skill and inner-art books show what they teach, other books, battle
  // certificates, idle cards, pet eggs, mission items and gems have shared pictures.
  static std::string Item(const ItemBase& item);
  static std::string Equip(std::string_view name);
  static std::string Skill(std::string_view name);
  static std::string GongFa(std::string_view name);
  static std::string Location(std::string_view name);
  static std::string Object(std::string_view name);
  static std::string Scene(std::string_view name, std::string_view backup = {});
  // People: the player's portrait is "Icons/Npcs/AAPlayer" + the portrait number chosen at
  // creation; others by name.
  static std::string Npc(std::string_view name, bool isPlayer, int playerId);
  // "Icons/Characters/" + name, else the people rule.
  static std::string Character(std::string_view name, bool isPlayer, int playerId);
  // Any path: one under "Icons/Items/" follows the item rule for the item of that name (when
  // the content has it), any other is kept when it exists.
  static std::string ByPath(std::string_view path);

 private:
  // folder + name, else folder + "AADefault", else DefaultIcon.
  static std::string InFolder(std::string_view folder, std::string_view name);
};

}  // namespace tolvarin
