#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names the game code fixes and the content must use exactly.
namespace tolvarin::vocabulary {

// The battle states: the only names a skill, an inner art or BuffDescription may use.
const std::vector<std::string>& BattleStates();
// Keys an item effect may carry; any key containing "镶嵌" is a gem bonus on top.
const std::vector<std::string>& ItemEffectKeys();
bool IsItemEffectKey(std::string_view key);
// Effect keys whose value the code reads as a number.
bool IsNumericEffectKey(std::string_view key);
// Keys that raise a chosen character's attributes (kept out of rumours and parcels).
bool IsAttributeEffectKey(std::string_view key);
// Scene object properties the scene view acts on.
const std::vector<std::string>& ObjectProperties();
// Property names an inner art may raise, and the keys of companion growth tables.
const std::vector<std::string>& GongFaProperties();
const std::vector<std::string>& GrowKeys();
// The six tiers of the generated basic equipment ("新手" ... "降龙") and their pieces.
const std::vector<std::string>& SuitPrefixes();
const std::vector<std::string>& SuitPieces();
// Skill specials with a rule of their own.
const std::vector<std::string>& HardSkillSpecials();
// Equipment special ids with a rule.
const std::vector<int>& EquipSpecialIds();
// Herb and fish lists (A for spot 0, B for spots 1 and 2), shovels and rods.
const std::vector<std::string>& HerbsA();
const std::vector<std::string>& HerbsB();
const std::vector<std::string>& FishA();
const std::vector<std::string>& FishB();
const std::vector<std::string>& Shovels();
const std::vector<std::string>& Rods();
// The leader enemies and the follower each one brings.
struct Leader {
  std::string Name;
  std::string Follower;
};
const std::vector<Leader>& Leaders();

}  // namespace tolvarin::vocabulary
