/*
 * Checks the companion templates in separate passes, one for each kind of check, which
 * ContentChecker calls through the FileChecker interface. Element 0 is the player's template, so
 * loops about people to recruit start at 1, while those about the shape of a template start at 0.
 * Several verdicts that rest on the person or scene files are held back unless those files were
 * read completely, which avoids follow-up problems from one unreadable record. The class has no
 * state of its own; everything comes from and goes to the CheckContext.
 */
#include <set>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// CompanionData: the player's template first, then the people who may join the party.
namespace tolvarin {
namespace {

using namespace check;

// The name sits in the nested person, not in the template itself.
std::string Label(const CompanionData& companion, std::size_t i) {
  return ContentSet::Label(companion.Npc.Name, i);
}

class CompanionChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "companions"; }

  void Records(CheckContext& c) const override {
    const auto file = ContentFileId::CompanionData;
    const auto& companions = c.Data().Companions;
    for (std::size_t i = 0; i < companions.size(); ++i) {
      const CompanionData& companion = companions[i];
      c.CheckNamedValues(file, Label(companion, i), "", companion);
      for (std::size_t g = 0; g < companion.Grow.size(); ++g) {
        if (companion.Grow[g].LevelCount == 0) {
          c.Problem(file, Label(companion, i), At("Grow", g) + ".LevelCount",
                    "0 (also when left out) never applies; 1 applies at every level");
        }
        // The key is plain text, so a misspelt one reads without an error and has to be compared
        // with the known list.
        if (!names::Contains(names::kGrowKeys, companion.Grow[g].Key)) {
          c.Problem(
              file, Label(companion, i), At("Grow", g) + ".Key",
              "unknown growth key " + Quoted(companion.Grow[g].Key) + " (agility is \"灵敏\")");
        }
      }
    }
    // Current values before their maxima are cut, as in a person record.
    const nlohmann::ordered_json& raw = RawArray(c.Content().File(file));
    // Indexes the raw array, not `companions`: after a template fails to read, the vector is
    // shorter and its positions no longer match the file.
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const nlohmann::ordered_json* npc = ContentSet::Member(raw[i], "Npc");
      if (npc == nullptr || !npc->is_object()) continue;
      const std::string label = ContentSet::Label(ContentSet::RawName(*npc), i);
      CheckKeyOrder(c, file, label, "Npc.", *npc);
    }
  }

  void References(CheckContext& c) const override {
    const auto& companions = c.Data().Companions;
    // The player's template needs no entry in NpcData, so the loop starts at 1.
    for (std::size_t i = 1; i < companions.size(); ++i) {
      const std::string& name = companions[i].Npc.Name;
      if (!c.HasNpc(name)) {
        c.Problem(ContentFileId::CompanionData, Label(companions[i], i), "Npc.Name",
                  "no person named " + Quoted(name) + " in NpcData");
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto file = ContentFileId::CompanionData;
    const auto& companions = c.Data().Companions;
    for (std::size_t i = 0; i < companions.size(); ++i) {
      const CompanionData& companion = companions[i];
      if (companion.IsEquiped) {
        c.Problem(file, Label(companion, i), "IsEquiped",
                  "keep templates false: a template already in the party overfills it");
      }
      if (i > 0 && companion.Grow.empty()) {
        c.Problem(file, Label(companion, i), "Grow", "a companion needs a growth table");
      }
    }
    if (!c.Complete(ContentFileId::SceneData)) return;  // an unread scene may place them
    for (std::size_t i = 1; i < companions.size(); ++i) {
      const std::string& name = companions[i].Npc.Name;
      // A name without a person record is left to References, so it does not get a second line
      // here.
      if (c.FindNpc(name) != nullptr && c.PlacedPeople().count(name) == 0) {
        c.Problem(file, Label(companions[i], i), "Npc.Name",
                  Quoted(name) + " stands in no scene, so nobody can invite them");
      }
    }
  }

  void Required(CheckContext& c) const override {
    const auto file = ContentFileId::CompanionData;
    const auto& companions = c.Data().Companions;
    // In a file with unread records the template wanted below may be among those, so nothing is
    // called missing.
    if (!c.Complete(file)) return;
    if (companions.empty()) {
      c.Problem(file, "", "", "no templates: element 0 is the player's");
      return;
    }
    if (!c.Complete(ContentFileId::NpcData)) return;
    bool man = false, woman = false;
    for (std::size_t i = 1; i < companions.size(); ++i) {
      // The sex is taken from the NpcData record, not from the template's own Npc, which is why
      // that file must be complete too.
      const NpcData* npc = c.FindNpc(companions[i].Npc.Name);
      if (npc == nullptr) continue;
      man = man || npc->Sex == SexType::Male;
      woman = woman || npc->Sex == SexType::Female;
    }
    if (!man || !woman) {
      c.Problem(file, "", "", "needs a male and a female companion besides the player");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto file = ContentFileId::CompanionData;
    const auto& companions = c.Data().Companions;
    // A set, so two templates with the same name count as one companion.
    std::set<std::string> names;
    for (std::size_t i = 1; i < companions.size(); ++i)
      names.insert(companions[i].Npc.Name);
    // Also distinct values: six companions with skill types 1, 1, 2, 2, 3 and 3 give 3, which just
    // meets the minimum.
    std::set<int> families;
    for (const std::string& name : names) {
      if (const NpcData* npc = c.FindNpc(name)) families.insert(static_cast<int>(npc->SkillType));
    }
    Count(c, file, "companions besides the player", static_cast<int>(names.size()), 6, asProblems);
    // Count itself asks only whether the companion file is complete. The families come from
    // NpcData, so its state is added to the condition here.
    Count(c, file, "weapon families among companions", static_cast<int>(families.size()), 3,
          asProblems && c.Complete(ContentFileId::NpcData));
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeCompanionChecker() {
  return std::make_unique<CompanionChecker>();
}

}  // namespace tolvarin
