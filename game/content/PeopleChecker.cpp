/*
 * Judges the loaded people, both one by one and as a cast. Records goes through the table twice,
 * as decoded NpcData and as raw JSON, because decoding already corrects some values. References
 * follows the ids a person carries, and Rules compares people with the skill table and the list of
 * leaders. Required and Counts look at the whole cast, and hold back claims of absence until the
 * tables concerned were read completely. Record 0 is the player's template, which is why Counts
 * treats it apart. No state is kept between the passes.
 */
#include <algorithm>
#include <map>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// NpcData: every person, the player's template first.
namespace tolvarin {
namespace {

using namespace check;

class PeopleChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "people"; }

  void Records(CheckContext& c) const override {
    const auto file = ContentFileId::NpcData;
    const auto& npcs = c.Data().Npcs;
    const TableView table = ViewOf(file, npcs, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, npcs);
    for (std::size_t i = 0; i < npcs.size(); ++i) {
      const NpcData& npc = npcs[i];
      const std::string label = table.Label(i);
      // A level below 0 shows in the decoded record; one above 60 does not, and is looked for in
      // the raw JSON further down.
      if (npc.GetLevel() < 0) c.Problem(file, label, "Level", "a level below 0");
      for (std::size_t s = 0; s < npc.Backpack.ItemSlots.size(); ++s) {
        const int num = npc.Backpack.ItemSlots[s].Num;
        if (!InRange(num, 1, ItemBase::MaxNum)) {
          c.Problem(file, label, At("Backpack.ItemSlots", s) + ".Num",
                    std::to_string(num) + " is outside 1-" + std::to_string(ItemBase::MaxNum));
        }
      }
    }
    // The decoded records cannot show a level above 60 or money below 0, as the game has already
    // replaced them by then. The index here counts raw entries, so the label is built from the raw
    // name and not taken from npcs.
    const nlohmann::ordered_json& raw = RawArray(c.Content().File(file));
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const std::string label = ContentSet::Label(ContentSet::RawName(raw[i]), i);
      const nlohmann::ordered_json* level = ContentSet::Member(raw[i], "Level");
      // An absent field is passed over. The is_number test must come first, because get<double>
      // throws on a string. Reading a double also catches fractions: 60.5 is reported, where an
      // int would have cut it to 60.
      if (level != nullptr && level->is_number() && level->get<double>() > 60) {
        c.Problem(file, label, "Level", "above 60; the game reads it as 60");
      }
      const nlohmann::ordered_json* money = ContentSet::Member(raw[i], "Money");
      if (money != nullptr && money->is_number() && money->get<double>() < 0) {
        c.Problem(file, label, "Money", "below 0; the game reads it as 0");
      }
      CheckKeyOrder(c, file, label, "", raw[i]);
    }
  }

  void References(CheckContext& c) const override {
    const auto file = ContentFileId::NpcData;
    const auto& npcs = c.Data().Npcs;
    for (std::size_t i = 0; i < npcs.size(); ++i) {
      const NpcData& npc = npcs[i];
      const std::string label = ContentSet::Label(npc.Name, i);
      // -1 means no title, so it is never looked up. GongFaEquiped uses -1 in the same way.
      if (npc.TitleId != -1 && !c.HasTitleId(npc.TitleId)) {
        c.Problem(file, label, "TitleId", "no title with id " + std::to_string(npc.TitleId));
      }
      for (std::size_t s = 0; s < npc.Backpack.ItemSlots.size(); ++s) {
        const int id = npc.Backpack.ItemSlots[s].Id;
        if (!c.HasItemId(id)) {
          c.Problem(file, label, At("Backpack.ItemSlots", s) + ".Id",
                    "no item with id " + std::to_string(id));
        }
      }
      for (std::size_t s = 0; s < npc.Skills.size(); ++s) {
        if (!c.HasSkillId(npc.Skills[s].Id)) {
          c.Problem(file, label, At("Skills", s) + ".Id",
                    "no skill with id " + std::to_string(npc.Skills[s].Id));
        }
      }
      for (std::size_t s = 0; s < npc.GongFas.size(); ++s) {
        if (!c.HasGongFaId(npc.GongFas[s].Id)) {
          c.Problem(file, label, At("GongFas", s) + ".Id",
                    "no inner art with id " + std::to_string(npc.GongFas[s].Id));
        }
      }
      for (std::size_t s = 0; s < npc.SkillEquiped.size(); ++s) {
        const int id = npc.SkillEquiped[s];
        // The bar is compared with the person's own Skills, not with the skill table, so a skill
        // that exists but was not learned is reported too. With Skills 3 and 7 and a bar of 7 and
        // 9, the entry at index 1 is reported.
        const bool learned = std::any_of(npc.Skills.begin(), npc.Skills.end(),
                                         [id](const SkillSimple& skill) { return skill.Id == id; });
        if (!learned) {
          c.Problem(file, label, At("SkillEquiped", s),
                    "skill " + std::to_string(id) + " is on the bar but not among Skills");
        }
      }
      if (npc.GongFaEquiped != -1 &&
          std::none_of(npc.GongFas.begin(), npc.GongFas.end(),
                       [&](const GFSimple& art) { return art.Id == npc.GongFaEquiped; })) {
        c.Problem(file, label, "GongFaEquiped",
                  "inner art " + std::to_string(npc.GongFaEquiped) + " is in use but not learned");
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto file = ContentFileId::NpcData;
    const auto& npcs = c.Data().Npcs;
    // Levels of a skill run from 0 to the number of its upgrade costs.
    std::map<int, int> topLevel;
    for (const SkillData& skill : c.Data().Skills) {
      // The upgrade costs decide and MaxLevel is only the fallback: four costs give a top level of
      // 4 even if MaxLevel says 10. Without costs, a negative MaxLevel counts as 0. If two skills
      // share an id, the later one wins.
      topLevel[skill.Id] = skill.NeedPoints.empty() ? std::max(skill.MaxLevel, 0)
                                                    : static_cast<int>(skill.NeedPoints.size());
    }
    for (std::size_t i = 0; i < npcs.size(); ++i) {
      const NpcData& npc = npcs[i];
      for (std::size_t s = 0; s < npc.Skills.size(); ++s) {
        // Uses find because operator[] would add an unknown skill with top level 0 and then
        // complain about its level. Unknown ids are reported by References.
        auto top = topLevel.find(npc.Skills[s].Id);
        if (top != topLevel.end() && npc.Skills[s].Level > top->second) {
          c.Problem(file, ContentSet::Label(npc.Name, i), At("Skills", s) + ".Level",
                    std::to_string(npc.Skills[s].Level) + " is above the skill's top level " +
                        std::to_string(top->second));
        }
      }
    }
    for (const names::Leader& leader : names::kLeaders) {
      const std::string boss(leader.Boss), follower(leader.Follower);
      const NpcData* npc = c.FindNpc(boss);
      // Only a leader whose record is at hand is judged. Without one there is no IsEnemy to read
      // and no record to hang a missing follower on.
      if (npc == nullptr) continue;
      const std::string label = c.NpcLabel(boss);
      if (!npc->IsEnemy) c.Problem(file, label, "IsEnemy", "a leader must be an enemy");
      if (!c.HasNpc(follower)) {
        c.Problem(file, label, "Name",
                  "a leader fights with " + Quoted(follower) + ", who is missing");
      }
    }
  }

  void Required(CheckContext& c) const override {
    const auto file = ContentFileId::NpcData;
    const auto& npcs = c.Data().Npcs;
    const bool whole = c.Complete(file);
    // One message stands for an empty table, and the return keeps every required person from being
    // reported after it. If the table is empty because records failed to read, the checks go on.
    if (npcs.empty() && whole) {
      c.Problem(file, "", "", "no people: the first record is the player's template");
      return;
    }
    for (names::Name who : names::kRequiredPeople) {
      const std::string name(who);
      if (!c.HasNpc(name)) c.Problem(file, name, "", "required person is missing");
    }
    for (names::Name who : names::kRequiredEnemies) {
      const std::string name(who);
      const NpcData* npc = c.FindNpc(name);
      // Looks only at the flag: a listed enemy without a record is passed over by this loop.
      if (npc != nullptr && !npc->IsEnemy) {
        c.Problem(file, c.NpcLabel(name), "IsEnemy", "should be an enemy");
      }
    }
    // none_of is true for an empty list, so without the test of whole, a table that could not be
    // read would be reported as people without items.
    if (whole && std::none_of(npcs.begin(), npcs.end(),
                              [](const NpcData& n) { return !n.Backpack.ItemSlots.empty(); })) {
      c.Problem(file, "", "Backpack", "nobody carries items: stealing finds nothing");
    }
    // Both tables must be complete, since the matching name could be missing from either side: a
    // person not read or a shop not read.
    if (c.Complete({file, ContentFileId::TradeData}) &&
        std::none_of(npcs.begin(), npcs.end(),
                     [&c](const NpcData& n) { return c.HasTrade(n.Name); })) {
      c.Problem(file, "", "", "no shopkeeper: no person is named like a shop");
    }
    const auto& equips = c.Data().Equips;
    // The night visitor is needed only if some equipment carries the special that calls for one.
    // Content without such equipment may leave that person out.
    const bool nightVisits = std::any_of(equips.begin(), equips.end(), [](const EquipmentBase& e) {
      return e.Special == names::kNightVisitorSpecial;
    });
    const std::string visitor(names::kNightVisitor);
    if (nightVisits && !c.HasNpc(visitor)) {
      c.Problem(file, visitor, "",
                "special " + std::to_string(names::kNightVisitorSpecial) +
                    " equipment needs the night visitor " + Quoted(visitor));
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto file = ContentFileId::NpcData;
    const auto& npcs = c.Data().Npcs;
    Count(c, file, "people", static_cast<int>(npcs.size()), 60, asProblems);
    std::vector<int> enemyLevels;
    // Enemy levels are gathered in both modes because the count of enemies below needs them;
    // descriptions are looked at only when problems are wanted.
    for (std::size_t i = 0; i < npcs.size(); ++i) {
      const NpcData& npc = npcs[i];
      if (npc.IsEnemy) enemyLevels.push_back(npc.GetLevel());
      // The player writes their own story.
      if (i > 0 && asProblems && npc.Description.empty()) {
        c.Problem(file, ContentSet::Label(npc.Name, i), "Description",
                  "a person needs a description");
      }
    }
    std::sort(enemyLevels.begin(), enemyLevels.end());
    Count(c, file, "enemies", static_cast<int>(enemyLevels.size()), 1, asProblems);
    // Has to stand before front() and back(), which must not be called on an empty vector. An
    // incomplete table also stops here, as the weakest or strongest enemy may be among the unread.
    if (!asProblems || enemyLevels.empty() || !c.Complete(file)) return;
    // Relies on the sort above, which puts the weakest enemy first and the strongest last. Level 5
    // passes here and 6 is reported; at the upper end 55 passes and 54 is reported.
    if (enemyLevels.front() > 5) {
      c.Problem(file, "", "Level",
                "the weakest enemy has level " + std::to_string(enemyLevels.front()) +
                    "; a new player needs foes");
    }
    if (enemyLevels.back() < 55) {
      c.Problem(file, "", "Level",
                "the strongest enemy has level " + std::to_string(enemyLevels.back()) +
                    "; enemies should reach 60");
    }
    CheckLevelSteps(c, file, enemyLevels, "enemy");
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakePeopleChecker() {
  return std::make_unique<PeopleChecker>();
}

}  // namespace tolvarin
