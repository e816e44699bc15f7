/*
 * Tests the loaded content against fixed lists of names, ids and kinds, and files a Problem where
 * something falls short; the tables themselves are only read. CheckRequiredContent runs the steps
 * in a row, and a shortfall in one does not keep the next from running. A check either looks up
 * one record by name or id, or asks whether enough records pass a test. Presence and shape are
 * often split: a later check passes over a record that was not found because an earlier list has
 * filed it as missing. The steps share data_, content_ and lookup maps such as npcs_ and
 * skillIds_, which have to be filled beforehand.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "game/content/ContentChecker.h"
#include "game/content/ContentVocabulary.h"

// Names, ids and features the game code relies on: without them a lookup fails, a loop never
// ends or a feature cannot be reached from a new game.
namespace tolvarin {
namespace {

// A negative level accepts the property at any level. Otherwise name and level must match in the
// same entry: an object with \"采集\" at Level 2 passes for -1 and for 2, but not for 0.
bool HasProperty(const SceneObjectData& object, const std::string& name, int level = -1) {
  return std::any_of(object.Properties.begin(), object.Properties.end(),
                     [&](const SceneObjectProperty& p) {
                       return p.Name == name && (level < 0 || p.Level == level);
                     });
}

}  // namespace

// RequireItems comes before RequireItemShapes, which skips items it cannot find and relies on
// their absence having been filed here first.
void ContentChecker::CheckRequiredContent() {
  RequireItems();
  RequireEquipment();
  RequirePeople();
  RequireSkills();
  RequireScenes();
  RequireShops();
  RequireMissions();
  RequireOther();
  RequireItemShapes();
}

void ContentChecker::RequireItems() {
  const auto file = ContentFileId::InternalData;
  // The reason goes into the message, so a modder learns which feature breaks without the item.
  auto require = [&](const std::string& name, const std::string& why) {
    if (!HasItem(name)) Problem(file, name, "Items", "required item is missing (" + why + ")");
  };
  // One set serves both herb lists and both fish lists, so a name that occurs in several of them
  // is required once, with the reason of the first list that holds it. A fish that is also listed
  // as a herb is therefore filed under herb gathering.
  std::set<std::string> listed;
  for (const auto* list : {&vocabulary::HerbsA(), &vocabulary::HerbsB()}) {
    for (const std::string& name : *list)
      if (listed.insert(name).second) require(name, "herb gathering");
  }
  for (const auto* list : {&vocabulary::FishA(), &vocabulary::FishB()}) {
    for (const std::string& name : *list)
      if (listed.insert(name).second) require(name, "fishing");
  }
  require("鲍鱼", "fishing");
  require("海参", "fishing");
  for (const std::string& name : vocabulary::Shovels())
    require(name, "herb gathering");
  for (const std::string& name : vocabulary::Rods())
    require(name, "fishing");
  // Pairs of item name and reason. Several of these names are examined again below or in
  // RequireItemShapes, where a missing item is passed over silently, so dropping a pair here would
  // also hide that item's absence there.
  const char* fixed[][2] = {{"木头", "fishing mishap"},
                            {"彩票", "fishing mishap"},
                            {"钱包", "battle purse drop"},
                            {"小包裹", "battle purse drop"},
                            {"普通的包裹", "battle loot"},
                            {"快递", "battle drop"},
                            {"野猪皮", "trophy"},
                            {"狼皮", "trophy"},
                            {"宠物饼干", "trophy"},
                            {"能量饮料-小", "bounty reward"},
                            {"能量饮料-中", "bounty reward"},
                            {"能量饮料-大", "redeem code"},
                            {"刮刮乐", "bounty reward"},
                            {"美好的祝福", "starter kit"},
                            {"升级礼包", "level gift"},
                            {"中级装备补给箱", "level gift"},
                            {"初级装备补给箱", "fixed shop"},
                            {"初级武器补给箱", "fixed shop"},
                            {"幸运币", "casino stake"},
                            {"石头", "skill special"},
                            {"战斗卡:火车小混混", "redeem code"}};
  for (const auto& entry : fixed)
    require(entry[0], entry[1]);
  // The enemy's name ties three things together: for \"火车小混混\" the item must be called \"火车小混混证明\"
  // and its effect \"战斗证明\" must hold exactly \"火车小混混\".
  for (const char* proof : {"火车小混混", "商业街小混混", "澡堂小混混", "图书馆小混混"}) {
    const std::string name = std::string(proof) + "证明";
    const ItemBase* item = FindItem(name);
    if (item == nullptr) {
      require(name, "小混混的末日");
    } else if (item->SubType != ItemSubType::BattleCertificate ||
               item->GetEffect("战斗证明") == nullptr ||
               item->GetEffect("战斗证明")->Value != proof) {
      Problem(
          file, name, "Items",
          std::string("a proof needs SubType 80 and the effect \"战斗证明\" = \"") + proof + "\"");
    }
  }
  // Each spot needs two cards, the plain name and the same name with \"Plus\" appended.
  // RequireItemShapes builds the same twelve names from its own table, so a spot added here needs
  // a row there as well.
  for (const char* spot : {"采集卡:雪山", "采集卡:生态实验园", "采集卡:森林公园",
                           "钓鱼卡:映雪湖垂钓台", "钓鱼卡:海上公园垂钓台", "钓鱼卡:鸡鸣岛垂钓台"}) {
    require(spot, "idle card drop");
    require(std::string(spot) + "Plus", "idle card drop");
  }
  const std::pair<int, const char*> ids[] = {{709, "挂机完成卡"}, {710, "挂机加速卡"}};
  // Here the number matters as well as the name: an item called \"挂机完成卡\" with any Id other than
  // 709 is a problem even though the lookup by name succeeds.
  for (const auto& [id, name] : ids) {
    const ItemBase* item = FindItem(name);
    if (item == nullptr) {
      require(name, "idle card picker");
    } else if (item->Id != id) {
      Problem(file, name, "Items", "must have Id " + std::to_string(id));
    }
  }
  // Kinds of items some feature needs at least one of.
  auto any = [this](const std::function<bool(const ItemBase&)>& test) {
    return std::any_of(data_.Items.begin(), data_.Items.end(), test);
  };
  // These problems carry an empty record, because no single item is at fault: the whole table
  // lacks the kind.
  auto requireKind = [&](bool present, const std::string& what) {
    if (!present) Problem(file, "", "Items", "no " + what);
  };
  requireKind(
      any([](const ItemBase& i) { return i.SubType == ItemSubType::Gift && i.GetEffect("送礼"); }),
      "gift (SubType 20 with \"送礼\")");
  // One item has to meet both parts. A healing item that cannot be used in battle and a battle
  // item that does not heal do not add up to a pass.
  requireKind(any([](const ItemBase& i) {
                return i.CanBattleUse && (i.GetEffect("回复生命") || i.GetEffect("回复内力"));
              }),
              "battle-usable healing item (CanBattleUse with \"回复生命\" or \"回复内力\")");
  requireKind(any([](const ItemBase& i) { return i.GetEffect("学习食谱") != nullptr; }),
              "cooking recipe item (\"学习食谱\")");
  requireKind(any([](const ItemBase& i) { return i.GetEffect("学习配方") != nullptr; }),
              "medicine recipe item (\"学习配方\")");
  // The value of \"学习图纸\" splits drawings in two: \"1\" counts as a suit drawing, and whatever
  // else is present counts as a single one. An item without the effect counts for neither, hence
  // the null test first.
  requireKind(any([](const ItemBase& i) {
                const StringToString* e = i.GetEffect("学习图纸");
                return e != nullptr && e->Value != "1";
              }),
              "single drawing (\"学习图纸\" other than \"1\")");
  requireKind(any([](const ItemBase& i) {
                const StringToString* e = i.GetEffect("学习图纸");
                return e != nullptr && e->Value == "1";
              }),
              "suit drawing (\"学习图纸\" = \"1\")");
  requireKind(any([](const ItemBase& i) { return i.SubType == ItemSubType::SkillBook; }),
              "skill book (SubType 30)");
  requireKind(any([](const ItemBase& i) { return i.SubType == ItemSubType::GongFaBook; }),
              "inner-art book (SubType 31)");
  // Skill and inner-art books have a SubType of their own, so asking for Null keeps them from
  // passing as readable books.
  requireKind(any([](const ItemBase& i) {
                return i.ItemType == ItemType::BOOK && i.SubType == ItemSubType::Null;
              }),
              "readable book (ItemType 2, SubType 0)");
  requireKind(any([](const ItemBase& i) {
                return i.SubType == ItemSubType::Title && i.GetEffect("获得称号");
              }),
              "title item (SubType 90 with \"获得称号\")");
  requireKind(any([](const ItemBase& i) { return i.GetEffect("战利品") != nullptr; }),
              "battle material (\"战利品\")");
  // Rumours draw until they find an eligible item; a few of low quality keep it short.
  const auto eligible =
      std::count_if(data_.Items.begin(), data_.Items.end(), [](const ItemBase& i) {
        // Anything that is not a book qualifies by kind, while a book does so only with SubType
        // Null. A skill book thus never counts towards the three rumour items, whatever its
        // quality.
        const bool kind = i.ItemType != ItemType::BOOK || i.SubType == ItemSubType::Null;
        const bool attribute = std::any_of(i.Effect.begin(), i.Effect.end(), [](const auto& e) {
          return vocabulary::IsAttributeEffectKey(e.Key);
        });
        // All four conditions must hold for the same item. Quality 2 still counts and 3 does not;
        // the mere presence of \"无法传闻\" bars an item, whatever its value.
        return kind && !attribute && i.GetEffect("无法传闻") == nullptr &&
               static_cast<int>(i.Quality) <= 2;
      });
  // Parcels draw from consumables and materials without attribute gains, and from proofs.
  const bool parcels = any([](const ItemBase& i) { return i.GetEffect("包裹") != nullptr; });
  const bool pool = any([](const ItemBase& i) {
    const bool attribute = std::any_of(i.Effect.begin(), i.Effect.end(), [](const auto& e) {
      return vocabulary::IsAttributeEffectKey(e.Key);
    });
    const bool goods = i.ItemType == ItemType::CONSUME || i.ItemType == ItemType::MATERIAL;
    // Attribute effects disqualify consumables and materials only. A proof enters through its
    // ItemType OTHER together with the effect \"战斗证明\", and its other effects are not looked at.
    return (goods && !attribute) || (i.ItemType == ItemType::OTHER && i.GetEffect("战斗证明"));
  });
  // The pool is demanded only if some item has the effect \"包裹\"; content without parcels passes
  // with an empty pool.
  requireKind(!parcels || pool,
              "item a parcel can hold (consumable or material without attribute gains)");
  requireKind(eligible >= 3, "three or more rumour items (quality 0-2, not barred from rumours)");
  // A missing blessing was filed by the fixed list above, so only an existing one is examined. The
  // value is compared as text, so \"-1\" has to be written exactly so.
  if (const ItemBase* blessing = FindItem("美好的祝福")) {
    const StringToString* kit = blessing->GetEffect("随机装备");
    if (kit == nullptr || kit->Value != "-1") {
      Problem(file, "美好的祝福", "Items",
              "the starter kit needs the effect \"随机装备\" = \"-1\"");
    }
  }
  if (const ItemBase* card = FindItem("战斗卡:火车小混混")) {
    const StringToString* yield = card->GetEffect("挂机收益");
    if (card->SubType != ItemSubType::GuaJiCard || yield == nullptr ||
        yield->Value != "火车小混混") {
      Problem(file, card->Name, "Items",
              "a battle card needs SubType 10 and \"挂机收益\" = \"火车小混混\"");
    }
  }
  // Only when all three parts are empty is the file taken as failed. If just one of them has
  // content, the loops below run and name each missing tier and state, even if a whole description
  // table is empty.
  if (data_.EquipDescription.Empty() && data_.BuffDescription.Empty() && data_.Items.empty()) {
    return;  // the file itself failed; it is reported already
  }
  for (const std::string& tier : vocabulary::SuitPrefixes()) {
    if (!data_.EquipDescription.Contains(tier)) {
      Problem(file, "EquipDescription", tier,
              "required tier text is missing; loading stops without it");
    }
  }
  for (const std::string& state : vocabulary::BattleStates()) {
    if (!data_.BuffDescription.Contains(state)) {
      Problem(file, "BuffDescription", state, "required battle-state text is missing");
    }
  }
}

// Checks the starter weapon by name, then the spread of weapon levels, then the special effects.
// Each part files its own problems, so an empty table yields several messages.
void ContentChecker::RequireEquipment() {
  const auto file = ContentFileId::EquipData;
  auto it = equips_.find("木剑");
  // equips_ maps a name to a position in data_.Equips. The position is checked against the size
  // before it is used as an index in the next branch.
  if (it == equips_.end() || it->second >= data_.Equips.size()) {
    Problem(file, "木剑", "", "required weapon template is missing (starter kit)");
  } else if (data_.Equips[it->second].EquipType != EquipType::Weapon) {
    Problem(file, "木剑", "EquipType", "the starter weapon must be a weapon (0)");
  }
  // none_of is true for an empty range, so a table without any equipment is reported here too. The
  // level checks further down then stay quiet, since each of them needs at least one weapon.
  if (std::none_of(data_.Equips.begin(), data_.Equips.end(),
                   [](const EquipmentBase& e) { return e.EquipType == EquipType::Weapon; })) {
    Problem(file, "", "", "no weapon templates: weapon boxes draw from an empty pool");
  }
  // Weapon boxes draw a weapon within [level - 10, level]: weapons must climb from 0 to 60 in
  // steps of at most 10. The two boxed-out blades do not count.
  std::vector<int> levels;
  // The two names left out must not close a gap: if one of them were the only weapon between two
  // levels 20 apart, the gap would still be reported.
  for (const EquipmentBase& equip : data_.Equips) {
    if (equip.EquipType == EquipType::Weapon && equip.Name != "虾米剑" &&
        equip.Name != "匣里青龙") {
      levels.push_back(equip.Level);
    }
  }
  // Sorting is what makes front() the lowest level, back() the highest, and the difference of
  // neighbours the true gap.
  std::sort(levels.begin(), levels.end());
  if (!levels.empty() && levels.front() != 0) {
    Problem(file, "", "Level",
            "the lowest weapon has level " + std::to_string(levels.front()) +
                "; weapon boxes need a weapon of level 0");
  }
  // Starting at 1 leaves nothing to compare when there are no weapons or just one. Levels 0, 10,
  // 10, 25 give gaps of 10, 0 and 15: the first two pass, and the last is reported as nothing
  // between 10 and 25.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    if (levels[i] - levels[i - 1] > 10) {
      Problem(file, "", "Level",
              "no weapon between levels " + std::to_string(levels[i - 1]) + " and " +
                  std::to_string(levels[i]) + "; weapon levels must be at most 10 apart");
    }
  }
  if (!levels.empty() && levels.back() < 60) {
    Problem(file, "", "Level",
            "the highest weapon has level " + std::to_string(levels.back()) +
                "; weapons must reach level 60");
  }
  // An id has to exist on both sides: as a record in the special effects and on at least one
  // template. The two tests are independent, so an id absent from both gives two problems in two
  // different files.
  for (int id : vocabulary::EquipSpecialIds()) {
    if (specialIds_.count(id) == 0) {
      Problem(ContentFileId::SpecialEffectData, "", "Id",
              "required special effect " + std::to_string(id) + " is missing");
    }
    if (std::none_of(data_.Equips.begin(), data_.Equips.end(),
                     [id](const EquipmentBase& e) { return e.Special == id; })) {
      Problem(file, "", "Special", "no template carries special " + std::to_string(id));
    }
  }
}

// Works from the person records outwards: who must exist, who must be an enemy, who must stand in
// a scene, and last whom the player can invite.
void ContentChecker::RequirePeople() {
  const auto file = ContentFileId::NpcData;
  if (data_.Npcs.empty()) {
    Problem(file, "", "", "no people: the first record is the player's template");
    // Without any people the name checks below would each report a missing person, so the one
    // message stands for them all. The scene and companion checks further down are skipped with
    // them.
    return;
  }
  const char* named[] = {"火车小混混", "商业街流氓",   "商业街小混混", "鬼祟的猴子", "书店老板",
                         "母鸡",       "四号楼",       "崔乐",         "邻居",       "野猪王",
                         "野猪",       "白狼王",       "白狼",         "小黄狗",     "小黑狗",
                         "澡堂小混混", "图书馆小混混", "包打听",       "武术社社长", "佛光寺住持",
                         "吕不奸",     "崔雪儿",       "沈佳敏",       "孙不群"};
  for (const char* name : named) {
    if (!HasNpc(name)) Problem(file, name, "", "required person is missing");
  }
  for (const char* enemy :
       {"火车小混混", "商业街小混混", "澡堂小混混", "图书馆小混混", "小黄狗", "小黑狗"}) {
    // A null here means the person is missing, which the loop above has filed, as every name in
    // this list is also in named.
    const NpcData* npc = FindNpc(enemy);
    if (npc != nullptr && !npc->IsEnemy) {
      Problem(file, ContentSet::Label(enemy, npcs_.at(enemy)), "IsEnemy", "should be an enemy");
    }
  }
  // Where people stand.
  std::set<std::string> placed;
  // Collects names from every scene, whether it is shown or not. The count for the food bounty
  // below uses the narrower VisibleSceneNpcs instead.
  for (const SceneData& scene : data_.Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Npc) placed.insert(entry.Name);
    }
  }
  for (const char* name : {"包打听", "武术社社长", "佛光寺住持", "吕不奸", "崔雪儿", "沈佳敏",
                           "孙不群", "野猪王", "白狼王", "商业街流氓"}) {
    // Asking HasNpc first avoids a second message about a person who has no record at all. The
    // problem is filed under the scene data, because that is where the placement has to be added.
    if (HasNpc(name) && placed.count(name) == 0) {
      Problem(ContentFileId::SceneData, name, "Contents", "required person stands in no scene");
    }
  }
  // Both bounty checks draw on this one list. Seven names are reported and eight pass; an empty
  // list fails the enemy check as well.
  const std::vector<std::string> sceneNpcs = VisibleSceneNpcs();
  if (sceneNpcs.size() < 8) {
    Problem(ContentFileId::SceneData, "", "Contents",
            std::to_string(sceneNpcs.size()) +
                " distinct people in shown child scenes; the food bounty needs 8 or more");
  }
  if (std::none_of(sceneNpcs.begin(), sceneNpcs.end(),
                   [this](const std::string& name) { return IsEnemyName(name); })) {
    Problem(ContentFileId::SceneData, "", "Contents",
            "no enemy stands in a shown child scene: battle bounties find nobody");
  }
  if (std::none_of(data_.Npcs.begin(), data_.Npcs.end(),
                   [](const NpcData& n) { return !n.Backpack.ItemSlots.empty(); })) {
    Problem(file, "", "Backpack", "nobody carries items: stealing finds nothing");
  }
  // A person keeps a shop by sharing its name: the link between the two tables is that n.Name is
  // also the name of a trade.
  if (std::none_of(data_.Npcs.begin(), data_.Npcs.end(),
                   [this](const NpcData& n) { return HasTrade(n.Name); })) {
    Problem(file, "", "", "no shopkeeper: no person is named like a shop");
  }
  // This applies only when a template carries special 204. \"邻居\" is also among the required
  // people above, so its absence then gives a second message with this particular reason.
  const bool special204 = std::any_of(data_.Equips.begin(), data_.Equips.end(),
                                      [](const EquipmentBase& e) { return e.Special == 204; });
  if (special204 && !HasNpc("邻居")) {
    Problem(file, "邻居", "", "special 204 equipment needs the night visitor \"邻居\"");
  }
  // Companions: the player's template and at least a man and a woman to invite.
  const auto companions = ContentFileId::CompanionData;
  if (data_.Companions.empty()) {
    Problem(companions, "", "", "no templates: element 0 is the player's");
    return;
  }
  bool man = false, woman = false;
  // Counting starts at 1 because element 0 is the player's own template and must not pass as a
  // companion. The sex is read from the person record found by name, not from the companion entry,
  // and a companion without such a record counts for neither.
  for (std::size_t i = 1; i < data_.Companions.size(); ++i) {
    const NpcData* npc = FindNpc(data_.Companions[i].Npc.Name);
    if (npc == nullptr) continue;
    man = man || npc->Sex == SexType::Male;
    woman = woman || npc->Sex == SexType::Female;
  }
  if (!man || !woman) {
    Problem(companions, "", "", "needs a male and a female companion besides the player");
  }
}

void ContentChecker::RequireSkills() {
  const auto file = ContentFileId::SkillData;
  // skillIds_ leads from an id to a position in data_.Skills, and that position is also what Label
  // receives. A skill that exists but has no effects is a problem of its own.
  for (int id : {0, 1, 2, 6, 7, 201}) {
    auto it = skillIds_.find(id);
    if (it == skillIds_.end()) {
      Problem(file, "", "Id", "required skill id " + std::to_string(id) + " is missing");
    } else if (data_.Skills[it->second].Effects.empty()) {
      Problem(file, ContentSet::Label(data_.Skills[it->second].Name, it->second), "Effects",
              "required skill " + std::to_string(id) + " needs an effect");
    }
  }
  // Skill 0 gets a closer look only if it exists; its absence was filed by the loop above.
  if (auto it = skillIds_.find(0); it != skillIds_.end()) {
    const SkillData& attack = data_.Skills[it->second];
    const std::string label = ContentSet::Label(attack.Name, it->second);
    if (attack.Name != "普通攻击") Problem(file, label, "Name", "skill 0 must be \"普通攻击\"");
    // The emptiness test guards the access to Effects[0]. A skill 0 without effects is not passed
    // over, since the loop above has filed it.
    if (!attack.Effects.empty() &&
        (attack.Effects[0].Kind != 0 || attack.Effects[0].SkillObject != BattleTargetType::Enemy)) {
      Problem(file, label, "Effects[0]", "the normal attack must first damage an enemy");
    }
  }
  if (!HasSkill("一剑秋风")) Problem(file, "一剑秋风", "", "required skill is missing");
  // Each of the families 0 to 5 needs a skill that can be raised, which means a MaxLevel of 0 or
  // more or a non-empty NeedPoints. Id 0 is left out, so the normal attack cannot stand in for its
  // family.
  for (int family = 0; family <= 5; ++family) {
    const bool learnable =
        std::any_of(data_.Skills.begin(), data_.Skills.end(), [&](const SkillData& s) {
          return static_cast<int>(s.Type) == family && s.Id != 0 &&
                 (s.MaxLevel >= 0 || !s.NeedPoints.empty());
        });
    if (!learnable) {
      Problem(file, "", "Type",
              "no skill of family " + std::to_string(family) +
                  " can be raised (MaxLevel or NeedPoints)");
    }
  }
  const auto arts = ContentFileId::GongFaData;
  auto anyArt = [this](const std::function<bool(const GongFaData&)>& test) {
    return std::any_of(data_.GongFas.begin(), data_.GongFas.end(), test);
  };
  if (!anyArt([](const GongFaData& a) { return !a.Add.empty(); })) {
    Problem(arts, "", "Add", "no inner art with Add entries");
  }
  // Moments 0 and 1 are looked for separately, so two different arts may cover them, as may a
  // single art with two Battle entries.
  for (int moment : {0, 1}) {
    if (!anyArt([moment](const GongFaData& a) {
          return std::any_of(a.Battle.begin(), a.Battle.end(),
                             [moment](const auto& b) { return b.EffectTime == moment; });
        })) {
      Problem(arts, "", "Battle", "no inner art acts at moment " + std::to_string(moment));
    }
  }
  if (!anyArt([](const GongFaData& a) {
        return std::any_of(a.Specials.begin(), a.Specials.end(),
                           [](const auto& s) { return s.Key == "学会技能"; });
      })) {
    Problem(arts, "", "Specials", "no inner art teaches a skill (\"学会技能\")");
  }
}

// Joins two tables by name: the scenes say what is placed, and the object records say what
// properties it has. Most checks here need both, because an object that stands nowhere cannot be
// used.
void ContentChecker::RequireScenes() {
  const auto file = ContentFileId::SceneGridData;
  if (std::none_of(data_.Scenes.begin(), data_.Scenes.end(),
                   [](const SceneData& s) { return !s.Unlocked; })) {
    Problem(ContentFileId::SceneData, "", "Unlocked", "no locked scene");
  }
  // Objects that are placed somewhere.
  std::set<std::string> placedObjects, placedPeople;
  // Objects and people go into separate sets, since the same name may occur as either; \"母鸡\"
  // below is accepted from both.
  for (const SceneData& scene : data_.Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Object) placedObjects.insert(entry.Name);
      if (entry.Type == SceneGridType::Npc) placedPeople.insert(entry.Name);
    }
  }
  // True if some object is placed in a scene and also has the property at the given level. Both
  // must hold for the same object.
  auto placedWith = [&](const std::string& property, int level) {
    return std::any_of(data_.SceneGrids.begin(), data_.SceneGrids.end(),
                       [&](const SceneObjectData& o) {
                         return placedObjects.count(o.Name) != 0 && HasProperty(o, property, level);
                       });
  };
  for (const char* property :
       {"床", "委托板", "电脑", "书架", "借阅台", "烹饪", "合成", "打造", "斑驳的黑板", "交易"}) {
    if (!placedWith(property, -1)) {
      Problem(file, "", "Properties",
              std::string("no object in a scene has the property \"") + property + "\"");
    }
  }
  // Six combinations are tested, two properties at levels 0, 1 and 2, and each missing one is
  // reported by itself. A single object with three entries of different Level can cover a whole
  // property.
  for (const char* property : {"采集", "钓鱼"}) {
    for (int level = 0; level <= 2; ++level) {
      if (!placedWith(property, level)) {
        Problem(file, "", "Properties",
                std::string("no object in a scene has \"") + property + "\" with Level " +
                    std::to_string(level));
      }
    }
  }
  const SceneObjectData* shelf = FindObject("书架");
  // The first branch takes the null case, so the dereference in the second is reached only with a
  // shelf that exists and is placed. The name and the property are the same word here but are
  // checked separately.
  if (shelf == nullptr || placedObjects.count("书架") == 0) {
    Problem(file, "书架", "", "required object is missing or stands in no scene");
  } else if (!HasProperty(*shelf, "书架")) {
    Problem(file, "书架", "Properties", "the shelf needs the property \"书架\"");
  }
  if (FindObject("破旧的游戏本") == nullptr || placedObjects.count("破旧的游戏本") == 0) {
    Problem(file, "破旧的游戏本", "", "required object is missing or stands in no scene");
  }
  // Either kind of entry will do. This is about placement only: RequirePeople asks for a person
  // record of this name in any case.
  if (placedObjects.count("母鸡") == 0 && placedPeople.count("母鸡") == 0) {
    Problem(ContentFileId::SceneData, "母鸡", "Contents",
            "required: an object or person \"母鸡\" in a scene (eggs)");
  }
  // Only an entry whose ShowTime has exactly two values counts as a window; an entry with an empty
  // list does not.
  if (std::none_of(data_.Scenes.begin(), data_.Scenes.end(), [](const SceneData& s) {
        return std::any_of(s.Contents.begin(), s.Contents.end(),
                           [](const SceneGridData& e) { return e.ShowTime.size() == 2; });
      })) {
    Problem(ContentFileId::SceneData, "", "ShowTime", "no entry with a ShowTime window");
  }
}

void ContentChecker::RequireShops() {
  const auto file = ContentFileId::TradeData;
  if (!HasTrade("破旧的游戏本")) {
    Problem(file, "破旧的游戏本", "", "required shop of the computer is missing");
  }
  // One pass over all slots sets these flags, and the problems are filed afterwards, so each lack
  // is reported once and not per shop.
  bool priceTypes[3] = {false, false, false};
  bool equipRange = false, food = false, luckyCoin = false;
  for (const TradeData& trade : data_.Trades) {
    for (const TradeSlotData& slot : trade.Slots) {
      // The range test keeps the index inside the three-element array; a PriceType outside 0 to 2
      // marks nothing.
      if (slot.PriceType >= 0 && slot.PriceType <= 2) priceTypes[slot.PriceType] = true;
      // The range must be a real one: qualities 1 to 3 count, while 2 to 2 does not.
      if (slot.Type == 1 && slot.MaxQuality > slot.MinQuality) equipRange = true;
      // The name is looked up as an item only for slots of Type 0, so an equipment slot cannot
      // count as food through its name.
      const ItemBase* item = slot.Type == 0 ? FindItem(slot.Name) : nullptr;
      if (item != nullptr && slot.PriceType == 0 &&
          (item->SubType == ItemSubType::Food || item->SubType == ItemSubType::Wine)) {
        food = true;
      }
      if (slot.Type == 0 && slot.Name == "幸运币") luckyCoin = true;
    }
  }
  for (int type = 0; type < 3; ++type) {
    if (!priceTypes[type]) {
      Problem(file, "", "Slots", "no slot with PriceType " + std::to_string(type));
    }
  }
  if (!equipRange) Problem(file, "", "Slots", "no equipment slot with a quality range");
  if (!food) {
    Problem(file, "", "Slots",
            "no food or wine sold for money: the \"民以食为天\" bounty draws from nothing");
  }
  // A shop slot of Type 0 settles the matter; IsObtainable is asked only when no shop sells the
  // coin.
  if (!luckyCoin && !IsObtainable("幸运币")) {
    Problem(file, "幸运币", "", "the casino stake cannot be had in play");
  }
}

// Begins with missions required by name, then asks for at least one mission of each pattern the
// game offers: main, scene-driven, daily and dependent on another.
void ContentChecker::RequireMissions() {
  const auto file = ContentFileId::MissionData;
  auto hasSpecial = [](const Mission& m, const std::string& key) {
    return std::any_of(m.Conditions.NeedSpecials.begin(), m.Conditions.NeedSpecials.end(),
                       [&](const StringToInt& s) { return s.Key == key; });
  };
  for (const char* name : {"使命必达", "小混混的末日"}) {
    const Mission* mission = FindMission(name);
    if (mission == nullptr) {
      Problem(file, name, "", "required mission is missing");
      // The rest of the loop body dereferences mission, so a missing one has to be left here.
      continue;
    }
    const std::string label = ContentSet::Label(name, missions_.at(name));
    if (mission->MissionType != MissionType::SPECIAL) {
      Problem(file, label, "MissionType", "must be SPECIAL (3)");
    }
    if (!hasSpecial(*mission, "完成时限")) {
      Problem(file, label, "Conditions.NeedSpecials",
              "needs a \"完成时限\" entry: its triggers are read from position 1");
    }
  }
  for (const char* name : {"整理杂书", "补考大作战", "包打听"}) {
    if (!HasMission(name)) Problem(file, name, "", "required mission is missing");
  }
  auto any = [this](const std::function<bool(const Mission&)>& test) {
    return std::any_of(data_.Missions.begin(), data_.Missions.end(), test);
  };
  auto talk = [](const Mission& m, const std::function<bool(const MissionTalk&)>& test) {
    return std::any_of(m.Talks.begin(), m.Talks.end(), test);
  };
  // A single mission has to be MAIN, have an offer talk with Step -1 and have a talk with Step 0
  // or higher. An offer in one mission and step talks in another do not satisfy this.
  const bool main = any([&](const Mission& m) {
    return m.MissionType == MissionType::MAIN &&
           talk(m, [](const MissionTalk& t) { return t.Step == -1; }) &&
           talk(m, [](const MissionTalk& t) { return t.Step >= 0; });
  });
  if (!main) Problem(file, "", "Talks", "no main mission with an offer (Step -1) and step talks");
  // Two routes count: a talk whose Name is exactly \"切换场景\" or \"场景\", or a special whose Key
  // begins with one of them. rfind with position 0 matches only at the start, so text may follow
  // the word but not precede it.
  const bool sceneTalk = any([&](const Mission& m) {
    return talk(m, [](const MissionTalk& t) { return t.Name == "切换场景" || t.Name == "场景"; }) ||
           std::any_of(m.Conditions.NeedSpecials.begin(), m.Conditions.NeedSpecials.end(),
                       [](const StringToInt& s) {
                         return s.Key.rfind("切换场景", 0) == 0 || s.Key.rfind("场景", 0) == 0;
                       });
  });
  if (!sceneTalk) Problem(file, "", "Talks", "no mission starts or moves on entering a scene");
  if (!any([&](const Mission& m) {
        return m.MissionType == MissionType::DAILY && hasSpecial(m, "刷新时间");
      })) {
    Problem(file, "", "Conditions.NeedSpecials", "no daily mission with \"刷新时间\"");
  }
  // Here too the key is matched by its beginning, so whatever follows \"任务完成阶段\" or \"任务完成时间\" is
  // accepted without being examined.
  if (!any([](const Mission& m) {
        return std::any_of(m.Conditions.NeedSpecials.begin(), m.Conditions.NeedSpecials.end(),
                           [](const StringToInt& s) {
                             return s.Key.rfind("任务完成阶段", 0) == 0 ||
                                    s.Key.rfind("任务完成时间", 0) == 0;
                           });
      })) {
    Problem(file, "", "Conditions.NeedSpecials",
            "no mission waits on another (\"任务完成阶段\" or \"任务完成时间\")");
  }
}

void ContentChecker::RequireOther() {
  for (const char* title : {"山里灵活的狗", "带恶人"}) {
    if (!HasTitle(title)) Problem(ContentFileId::TitleData, title, "", "required title is missing");
  }
  // The four activity types 0 to 3 are checked by number, and each missing one gets its own
  // message.
  for (int type = 0; type <= 3; ++type) {
    if (std::none_of(data_.Schedules.begin(), data_.Schedules.end(),
                     [type](const ScheduleData& s) { return static_cast<int>(s.Type) == type; })) {
      Problem(ContentFileId::ScheduleData, "", "Type",
              "no activity of type " + std::to_string(type));
    }
  }
  if (std::none_of(data_.Schedules.begin(), data_.Schedules.end(), [](const ScheduleData& s) {
        return std::any_of(s.Limit.begin(), s.Limit.end(),
                           [](const StringToString& l) { return l.Key == "等级"; });
      })) {
    Problem(ContentFileId::ScheduleData, "", "Limit", "no activity with a \"等级\" limit");
  }
  const std::pair<ContentFileId, const std::vector<MixData>*> tables[] = {
      {ContentFileId::Cook, &content_.Cooks},
      {ContentFileId::Medicine, &content_.Medicines},
      {ContentFileId::Make, &content_.Makes}};
  for (const auto& [file, recipes] : tables) {
    if (recipes->empty()) Problem(file, "", "", "no recipes");
  }
  // One tier must have a recipe for every piece. If one tier lacks a single piece and another has
  // only that piece, the result is still no whole suit, because all starts afresh with each tier.
  bool wholeSuit = false;
  for (const std::string& tier : vocabulary::SuitPrefixes()) {
    bool all = true;
    for (const std::string& piece : vocabulary::SuitPieces()) {
      // The recipe name is put together from prefix, tier and piece and must match in full. The
      // colon after \"图纸\" is the full-width one, unlike the plain colon in the card names.
      all = all && std::any_of(content_.Makes.begin(), content_.Makes.end(),
                               [&](const MixData& m) { return m.Name == "图纸：" + tier + piece; });
    }
    wholeSuit = wholeSuit || all;
  }
  if (!wholeSuit) Problem(ContentFileId::Make, "", "", "no suit with all three pieces");
}

// Looks at items that exist but might not work. The names come from the lists in RequireItems,
// which has already filed the missing ones.
void ContentChecker::RequireItemShapes() {
  // Fixed items the code hands out by name, and the effect that makes each one work.
  const char* working[][2] = {{"钱包", "钱包"},
                              {"小包裹", "包裹"},
                              {"普通的包裹", "包裹"},
                              {"快递", "包裹"},
                              {"彩票", "彩票"},
                              {"刮刮乐", "彩票"},
                              {"中级装备补给箱", "随机装备"},
                              {"初级装备补给箱", "随机装备"},
                              {"初级武器补给箱", "随机武器"},
                              {"能量饮料-小", "回复体力"},
                              {"能量饮料-中", "回复体力"},
                              {"能量饮料-大", "回复体力"}};
  for (const auto& [name, key] : working) {
    const ItemBase* item = FindItem(name);
    // Only the presence of the effect is tested, not its value: \"小包裹\" passes with any \"包裹\"
    // effect.
    if (item != nullptr && item->GetEffect(key) == nullptr) {
      Problem(ContentFileId::InternalData, ContentSet::Label(name, items_.at(name)), "Effect",
              std::string("needs the effect \"") + key + "\" to do what the game gives it for");
    }
  }
  // Resource cards: spot 0 is the first list of each activity, the other spots share the second.
  struct Card {
    const char* Kind;
    const char* Spot;
    const char* Yield;
  };
  // Yield is the text \"挂机收益\" must hold. \"雪山\" and \"映雪湖垂钓台\" expect \"0\", and the remaining
  // spots expect \"1\".
  const Card cards[] = {{"采集卡", "雪山", "0"},           {"采集卡", "生态实验园", "1"},
                        {"采集卡", "森林公园", "1"},       {"钓鱼卡", "映雪湖垂钓台", "0"},
                        {"钓鱼卡", "海上公园垂钓台", "1"}, {"钓鱼卡", "鸡鸣岛垂钓台", "1"}};
  for (const Card& card : cards) {
    for (const char* plus : {"", "Plus"}) {
      // The row \"采集卡\", \"雪山\" gives \"采集卡:雪山\" and \"采集卡:雪山Plus\"; both must carry the same
      // yield.
      const std::string name = std::string(card.Kind) + ":" + card.Spot + plus;
      const ItemBase* item = FindItem(name);
      if (item == nullptr) continue;  // reported as missing
      const StringToString* yield = item->GetEffect("挂机收益");
      // Kind serves twice, as the first part of the item's name and as the key of an effect it
      // must have. The null test on yield stands before its Value is read, and any failing part
      // leads to the same message listing all requirements.
      if (item->SubType != ItemSubType::GuaJiCard || item->GetEffect(card.Kind) == nullptr ||
          item->GetEffect("挂机") == nullptr || yield == nullptr || yield->Value != card.Yield) {
        Problem(ContentFileId::InternalData, ContentSet::Label(name, items_.at(name)), "Effect",
                std::string("an idle card of this spot needs SubType 10, \"挂机\", \"") +
                    card.Kind + "\" and \"挂机收益\" = \"" + card.Yield + "\"");
      }
    }
  }
}

}  // namespace tolvarin
