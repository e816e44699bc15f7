/*
 * Follows the names and ids that records use to point at other tables and reports those that lead
 * nowhere. CheckReferenceNames runs one pass per kind of record; the passes share no results, but
 * they all rely on the lookups and id indexes of the checker being filled beforehand. Each finding
 * carries the file, the record label and a field path with indexes, so that the entry can be found
 * in the data. The last pass reads names out of running text, where they stand between braces.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/content/CheckText.h"
#include "game/content/ContentChecker.h"
#include "game/content/ContentVocabulary.h"

// Names and ids in one record that must lead to a record of another table.
namespace tolvarin {
namespace {

using check::At;
using check::Quoted;

}  // namespace

// Each pass only reads the content and adds problems, so their order decides no more than the
// order of the findings. A new kind of reference needs its pass added here to be checked.
void ContentChecker::CheckReferenceNames() {
  CheckSceneReferences();
  CheckItemReferences();
  CheckPersonReferences();
  CheckSkillReferences();
  CheckMissionReferences();
  CheckShopReferences();
  CheckRecipeReferences();
  CheckPlaceholders();
}

// Checks two directions of naming: what a scene contains must exist, and small talk must belong to
// an existing person.
void ContentChecker::CheckSceneReferences() {
  for (std::size_t s = 0; s < data_.Scenes.size(); ++s) {
    const SceneData& scene = data_.Scenes[s];
    const std::string label = ContentSet::Label(scene.Name, s);
    for (std::size_t e = 0; e < scene.Contents.size(); ++e) {
      const SceneGridData& entry = scene.Contents[e];
      const std::string field = At("Contents", e) + ".Name";
      // The entry type decides which table the name is looked up in, so a person's name in an
      // Object entry is reported unless a scene object has the same name.
      switch (entry.Type) {
        case SceneGridType::Location:
          if (!HasScene(entry.Name)) {
            Problem(ContentFileId::SceneData, label, field, "no scene named " + Quoted(entry.Name));
          }
          break;
        case SceneGridType::Object:
          if (!HasObject(entry.Name)) {
            Problem(ContentFileId::SceneData, label, field,
                    "no scene object named " + Quoted(entry.Name) + " in SceneGridData");
          }
          break;
        case SceneGridType::Npc:
          if (!HasNpc(entry.Name)) {
            Problem(ContentFileId::SceneData, label, field,
                    "no person named " + Quoted(entry.Name));
          }
          break;
      }
    }
  }
  // NormalTalk is keyed by the speaker's name, so the key itself is the reference and no field is
  // given.
  for (const auto& [name, lines] : data_.NormalTalk) {
    if (!HasNpc(name)) {
      Problem(ContentFileId::NormalTalk, name, "",
              "no person of that name; nobody says these lines");
    }
  }
}

// The value of an item effect is a reference only under certain keys, and the key tells which
// table it points to. Effects with other keys pass through without a finding here.
void ContentChecker::CheckItemReferences() {
  const auto file = ContentFileId::InternalData;
  for (std::size_t i = 0; i < data_.Items.size(); ++i) {
    const ItemBase& item = data_.Items[i];
    for (std::size_t e = 0; e < item.Effect.size(); ++e) {
      const StringToString& effect = item.Effect[e];
      const std::string field = At(At("Items", i) + ".Effect", e) + ".Value";
      // Defined inside the loop because it captures the current effect and field by reference; the
      // caller supplies only the kind of record that was expected.
      auto missing = [&](const std::string& what) {
        Problem(file, ItemLabel(i), field,
                Quoted(effect.Key) + " names " + Quoted(effect.Value) + ", but there is no " +
                    what + " of that name");
      };
      if (effect.Key == "增加物品" && !HasItem(effect.Value)) missing("item");
      if (effect.Key == "学习武功" && !HasSkill(effect.Value)) missing("skill");
      if (effect.Key == "学习功法" && !HasGongFa(effect.Value)) missing("inner art");
      if (effect.Key == "获得称号" && !HasTitle(effect.Value)) missing("title");
      if (effect.Key == "战斗证明" && !IsEnemyName(effect.Value)) missing("enemy");
      // The meaning of this value depends on a second effect of the same item. With \"战斗卡\"
      // present it must name an enemy; without it only the texts \"0\" and \"1\" are accepted. So
      // \"1\" passes on a resource card but is looked up as an enemy name on a battle card.
      if (effect.Key == "挂机收益") {
        const bool battleCard = item.GetEffect("战斗卡") != nullptr;
        if (battleCard && !IsEnemyName(effect.Value)) missing("enemy");
        if (!battleCard && effect.Value != "0" && effect.Value != "1") {
          Problem(file, ItemLabel(i), field,
                  "a resource card yields spot \"0\" or \"1\", found " + Quoted(effect.Value));
        }
      }
    }
  }
  for (std::size_t i = 0; i < data_.Equips.size(); ++i) {
    const EquipmentBase& equip = data_.Equips[i];
    // Equipment refers to its special effect by id, with -1 for none, while skills refer to theirs
    // by name.
    if (equip.Special != -1 && specialIds_.count(equip.Special) == 0) {
      Problem(ContentFileId::EquipData, ContentSet::Label(equip.Name, i), "Special",
              "no special effect with id " + std::to_string(equip.Special) + " (-1 means none)");
    }
  }
}

// Covers ids that must exist in a table and, for the equipped skills and inner art, ids that must
// exist within the same person's own lists. Companions are matched to people by name at the end.
void ContentChecker::CheckPersonReferences() {
  const auto file = ContentFileId::NpcData;
  // Backpack slots hold item ids. Collecting the ids once avoids a search through the item table
  // for each slot of each person.
  std::unordered_map<int, std::size_t> itemIds;
  for (std::size_t i = 0; i < data_.Items.size(); ++i)
    itemIds.emplace(data_.Items[i].Id, i);
  for (std::size_t i = 0; i < data_.Npcs.size(); ++i) {
    const NpcData& npc = data_.Npcs[i];
    const std::string label = ContentSet::Label(npc.Name, i);
    if (npc.TitleId != -1 && titleIds_.count(npc.TitleId) == 0) {
      Problem(file, label, "TitleId", "no title with id " + std::to_string(npc.TitleId));
    }
    for (std::size_t s = 0; s < npc.Backpack.ItemSlots.size(); ++s) {
      const int id = npc.Backpack.ItemSlots[s].Id;
      if (itemIds.count(id) == 0) {
        Problem(file, label, At("Backpack.ItemSlots", s) + ".Id",
                "no item with id " + std::to_string(id));
      }
    }
    for (std::size_t s = 0; s < npc.Skills.size(); ++s) {
      if (skillIds_.count(npc.Skills[s].Id) == 0) {
        Problem(file, label, At("Skills", s) + ".Id",
                "no skill with id " + std::to_string(npc.Skills[s].Id));
      }
    }
    for (std::size_t s = 0; s < npc.GongFas.size(); ++s) {
      if (gongFaIds_.count(npc.GongFas[s].Id) == 0) {
        Problem(file, label, At("GongFas", s) + ".Id",
                "no inner art with id " + std::to_string(npc.GongFas[s].Id));
      }
    }
    for (std::size_t s = 0; s < npc.SkillEquiped.size(); ++s) {
      const int id = npc.SkillEquiped[s];
      // The bar is compared with what this person has learned, not with the skill table. With
      // skills 3 and 5 learned and 3 and 7 on the bar, 7 is reported even if the table has a skill
      // 7.
      const bool learned = std::any_of(npc.Skills.begin(), npc.Skills.end(),
                                       [id](const SkillSimple& skill) { return skill.Id == id; });
      if (!learned) {
        Problem(file, label, At("SkillEquiped", s),
                "skill " + std::to_string(id) + " is on the bar but not among Skills");
      }
    }
    // -1 means that no inner art is in use; any other id must be among the learned ones.
    if (npc.GongFaEquiped != -1 &&
        std::none_of(npc.GongFas.begin(), npc.GongFas.end(),
                     [&](const GFSimple& art) { return art.Id == npc.GongFaEquiped; })) {
      Problem(file, label, "GongFaEquiped",
              "inner art " + std::to_string(npc.GongFaEquiped) + " is in use but not learned");
    }
  }
  // Starts at 1 because entry 0 is the player and not a companion.
  for (std::size_t i = 1; i < data_.Companions.size(); ++i) {
    const std::string& name = data_.Companions[i].Npc.Name;
    if (!HasNpc(name)) {
      Problem(ContentFileId::CompanionData, ContentSet::Label(name, i), "Npc.Name",
              "no person named " + Quoted(name) + " in NpcData");
    }
  }
}

// Skills name their special effects directly, so each entry is checked. An inner art holds key and
// value pairs, and only the value under \"学会技能\" is a skill name.
void ContentChecker::CheckSkillReferences() {
  for (std::size_t i = 0; i < data_.Skills.size(); ++i) {
    const SkillData& skill = data_.Skills[i];
    for (std::size_t s = 0; s < skill.Specials.size(); ++s) {
      if (specialNames_.count(skill.Specials[s]) == 0) {
        Problem(ContentFileId::SkillData, ContentSet::Label(skill.Name, i), At("Specials", s),
                "no special effect named " + Quoted(skill.Specials[s]) + " to describe it");
      }
    }
  }
  for (std::size_t i = 0; i < data_.GongFas.size(); ++i) {
    const GongFaData& art = data_.GongFas[i];
    for (std::size_t s = 0; s < art.Specials.size(); ++s) {
      const StringToString& special = art.Specials[s];
      if (special.Key == "学会技能" && !HasSkill(special.Value)) {
        Problem(ContentFileId::GongFaData, ContentSet::Label(art.Name, i),
                At("Specials", s) + ".Value", "no skill named " + Quoted(special.Value));
      }
    }
  }
}

// Checks the conditions, the conversation and the rewards of each mission in turn. Conditions and
// talks need more than a plain lookup because one text field can hold several kinds of reference.
void ContentChecker::CheckMissionReferences() {
  const auto file = ContentFileId::MissionData;
  for (std::size_t i = 0; i < data_.Missions.size(); ++i) {
    const Mission& mission = data_.Missions[i];
    const std::string label = ContentSet::Label(mission.Name, i);
    const MissionCondition& conditions = mission.Conditions;
    for (std::size_t n = 0; n < conditions.NeedMissions.size(); ++n) {
      if (!HasMission(conditions.NeedMissions[n])) {
        Problem(file, label, At("Conditions.NeedMissions", n),
                "no mission named " + Quoted(conditions.NeedMissions[n]));
      }
    }
    for (std::size_t n = 0; n < conditions.NeedSpecials.size(); ++n) {
      const std::string& key = conditions.NeedSpecials[n].Key;
      const std::string field = At("Conditions.NeedSpecials", n) + ".Key";
      // These keys carry a mission id directly after the prefix, so a key that starts with one and
      // ends in 12 refers to mission 12. rfind with position 0 matches at the start of the key
      // only.
      for (const std::string prefix : {"任务完成时间", "任务完成阶段"}) {
        if (key.rfind(prefix, 0) != 0) continue;
        const std::string rest = key.substr(prefix.size());
        char* end = nullptr;
        const long id = std::strtol(rest.c_str(), &end, 10);
        // The empty case needs its own test: strtol then stops at the terminator and would look
        // like a complete number 0. A rest such as 12x stops at the x and is reported too.
        if (rest.empty() || *end != '\0') {
          Problem(file, label, field, Quoted(key) + " needs a mission id after " + Quoted(prefix));
        } else if (missionIds_.count(static_cast<int>(id)) == 0) {
          Problem(file, label, field, "no mission with id " + rest);
        }
      }
      const std::string scenePrefix = "场景";
      // The rest of the key after the prefix is the scene name. A key that consists of the prefix
      // alone names no scene and is passed over.
      if (key.rfind(scenePrefix, 0) == 0 && key.size() > scenePrefix.size() &&
          !HasScene(key.substr(scenePrefix.size()))) {
        Problem(file, label, field, "no scene named " + Quoted(key.substr(scenePrefix.size())));
      }
    }
    for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
      const MissionTalk& talk = mission.Talks[t];
      const std::string at = At("Talks", t);
      // Some talk names are commands and not speakers. This one is skipped without looking at its
      // text, while \"场景\" below takes a scene name from Str.
      if (talk.Name == "切换场景") continue;
      if (talk.Name == "场景") {
        if (!HasScene(talk.Str)) {
          Problem(file, label, at + ".Str", "no scene named " + Quoted(talk.Str));
        }
        continue;
      }
      // The speaker is not known yet, so the lookup would fail on a correct entry.
      // CheckPlaceholders examines what stands between the braces.
      if (talk.Name.find('{') != std::string::npos) continue;  // filled in while playing
      if (!HasNpc(talk.Name) && !HasObject(talk.Name)) {
        Problem(file, label, at + ".Name",
                "no person or scene object named " + Quoted(talk.Name) + " to talk to");
      }
    }
    const MissionReward& rewards = mission.Rewards;
    // Items, equipment and feelings are keyed by name in three different tables, so each list has
    // its own lookup.
    for (std::size_t r = 0; r < rewards.Items.size(); ++r) {
      if (!HasItem(rewards.Items[r].Key)) {
        Problem(
            file, label, At("Rewards.Items", r) + ".Key",
            "no item named " + Quoted(rewards.Items[r].Key) + "; the rest of the reward is lost");
      }
    }
    for (std::size_t r = 0; r < rewards.Equipments.size(); ++r) {
      if (!HasEquip(rewards.Equipments[r].Key)) {
        Problem(file, label, At("Rewards.Equipments", r) + ".Key",
                "no equipment template named " + Quoted(rewards.Equipments[r].Key) +
                    "; the rest of the reward is lost");
      }
    }
    for (std::size_t r = 0; r < rewards.Feelings.size(); ++r) {
      if (!HasNpc(rewards.Feelings[r].Key)) {
        Problem(file, label, At("Rewards.Feelings", r) + ".Key",
                "no person named " + Quoted(rewards.Feelings[r].Key) +
                    "; the rest of the reward is lost");
      }
    }
  }
}

// Shops and their openers are checked from both sides: every shop needs someone or something to
// open it, and every scene object with the property \"交易\" needs a shop of its own name.
void ContentChecker::CheckShopReferences() {
  for (std::size_t i = 0; i < data_.Trades.size(); ++i) {
    const TradeData& trade = data_.Trades[i];
    const std::string label = ContentSet::Label(trade.Name, i);
    const auto file = ContentFileId::TradeData;
    const SceneObjectData* object = FindObject(trade.Name);
    // FindObject gives null when no object has the name. An object that exists but lacks the
    // property does not open the shop.
    const bool objectShop =
        object != nullptr &&
        std::any_of(object->Properties.begin(), object->Properties.end(),
                    [](const SceneObjectProperty& p) { return p.Name == "交易"; });
    // A shop passes in one of three ways: it has this one exempt name, a trading object bears its
    // name, or a person does.
    if (trade.Name != "破旧的游戏本" && !objectShop && !HasNpc(trade.Name)) {
      Problem(file, label, "Name",
              "no person and no scene object with the property \"交易\" has this name; nothing "
              "opens the shop");
    }
    for (std::size_t s = 0; s < trade.Slots.size(); ++s) {
      const TradeSlotData& slot = trade.Slots[s];
      const std::string at = At("Slots", s);
      // The slot type selects the table: 0 stands for an item and 1 for equipment. The price is
      // checked separately below, whichever type the slot has.
      if (slot.Type == 0 && !HasItem(slot.Name)) {
        Problem(file, label, at + ".Name", "no item named " + Quoted(slot.Name));
      }
      if (slot.Type == 1 && !HasEquip(slot.Name)) {
        Problem(file, label, at + ".Name", "no equipment template named " + Quoted(slot.Name));
      }
      // PriceItem matters only for price type 2; for other types it may hold anything.
      if (slot.PriceType == 2 && !HasItem(slot.PriceItem)) {
        Problem(file, label, at + ".PriceItem",
                "an item price needs an existing item, found " + Quoted(slot.PriceItem));
      }
    }
  }
  for (std::size_t i = 0; i < data_.SceneGrids.size(); ++i) {
    const SceneObjectData& object = data_.SceneGrids[i];
    for (std::size_t p = 0; p < object.Properties.size(); ++p) {
      if (object.Properties[p].Name == "交易" && !HasTrade(object.Name)) {
        Problem(ContentFileId::SceneGridData, ContentSet::Label(object.Name, i),
                At("Properties", p) + ".Name",
                "the property \"交易\" opens the shop " + Quoted(object.Name) +
                    ", but TradeData has no shop of that name");
      }
    }
  }
}

void ContentChecker::CheckRecipeReferences() {
  // The three recipe files share one record type, so one lambda serves them all and only the file
  // in the message differs. It checks the ingredients, not the name of the recipe.
  auto check = [this](ContentFileId file, const std::vector<MixData>& recipes) {
    for (std::size_t i = 0; i < recipes.size(); ++i) {
      const MixData& recipe = recipes[i];
      for (std::size_t m = 0; m < recipe.Data.size(); ++m) {
        if (!HasItem(recipe.Data[m].Key)) {
          Problem(file, ContentSet::Label(recipe.Name, i), At("Data", m) + ".Key",
                  "no item named " + Quoted(recipe.Data[m].Key));
        }
      }
    }
  };
  check(ContentFileId::Cook, content_.Cooks);
  check(ContentFileId::Medicine, content_.Medicines);
  check(ContentFileId::Make, content_.Makes);
}

// Gathers the texts in which placeholders are looked for: mission and target descriptions, talk
// names and the descriptions of special effects.
void ContentChecker::CheckPlaceholders() {
  for (std::size_t i = 0; i < data_.Missions.size(); ++i) {
    const Mission& mission = data_.Missions[i];
    const std::string label = ContentSet::Label(mission.Name, i);
    const auto file = ContentFileId::MissionData;
    CheckPlaceholderText(file, label, "Description", mission.Description);
    for (std::size_t t = 0; t < mission.Targets.size(); ++t)
      CheckPlaceholderText(file, label, At("Targets", t) + ".Description",
                           mission.Targets[t].Description);
    for (std::size_t t = 0; t < mission.Talks.size(); ++t)
      CheckPlaceholderText(file, label, At("Talks", t) + ".Name", mission.Talks[t].Name);
  }
  for (std::size_t i = 0; i < data_.SpecialEffects.size(); ++i) {
    const SpecialEffectData& special = data_.SpecialEffects[i];
    CheckPlaceholderText(ContentFileId::SpecialEffectData, ContentSet::Label(special.Name, i),
                         "Description", special.Description);
  }
}

// Looks at each pair of braces in the text. The content must be markup, the name of an item,
// equipment or person, or one of the two mission names followed by a number in its range. A text
// without braces gives no finding.
void ContentChecker::CheckPlaceholderText(ContentFileId file, const std::string& record,
                                          const std::string& field, const std::string& text) {
  // The trigger placeholders of the two special missions and the positions they may name.
  struct Trigger {
    const char* Mission;
    int Low;
    int High;
  };
  const Mission* delivery = FindMission("使命必达");
  // The positions shift by one when the mission has the condition \"完成时限\": then 1 to 3 are
  // accepted, otherwise 0 to 2. So position 0 is right without the time limit and reported with
  // it. A mission that was not found counts as untimed.
  const bool timed =
      delivery != nullptr && std::any_of(delivery->Conditions.NeedSpecials.begin(),
                                         delivery->Conditions.NeedSpecials.end(),
                                         [](const StringToInt& s) { return s.Key == "完成时限"; });
  const Trigger triggers[] = {{"使命必达", timed ? 1 : 0, timed ? 3 : 2}, {"小混混的末日", 1, 4}};
  // The search goes on one character after the last opening brace, not after the closing one, so a
  // brace opened inside another pair is examined too.
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // Without a closing brace from here on, no later opening brace can have one either, so the
    // scan ends.
    if (close == std::string::npos) break;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.rfind("color", 0) == 0 || inner.rfind("/color", 0) == 0) continue;  // markup
    bool known = HasItem(inner) || HasEquip(inner) || HasNpc(inner);
    for (const Trigger& trigger : triggers) {
      const std::string mission = trigger.Mission;
      // The mission name must stand at the start. Once it does, the number alone decides, and the
      // result of the name lookup above is replaced.
      if (inner.rfind(mission, 0) != 0) continue;
      const std::string rest = inner.substr(mission.size());
      char* end = nullptr;
      const long n = std::strtol(rest.c_str(), &end, 10);
      // The whole rest must be a number within the range, both ends included. For the second
      // mission 1 and 4 pass, while 5, an empty rest or 2a are reported.
      known = !rest.empty() && *end == '\0' && n >= trigger.Low && n <= trigger.High;
      if (!known) {
        Problem(file, record, field,
                "{" + inner + "} names no trigger of " + Quoted(mission) + " (" +
                    std::to_string(trigger.Low) + "-" + std::to_string(trigger.High) + ")");
      }
      // Keeps the general message below from reporting the same placeholder a second time.
      known = true;  // reported above when wrong
    }
    if (!known) {
      Problem(file, record, field,
              "{" + inner + "} is no item, equipment or person; it shows as nothing");
    }
  }
}

}  // namespace tolvarin
