/*
 * Checks the skill table in separate passes over the same vector: the fields of each record, the
 * specials it names, how its per-level arrays fit its levels, the skills that must exist, and how
 * many there are. Findings go to the CheckContext as problems with a record label and a field
 * path, and a finding doesn't stop the pass, so one run can report several faults in one skill.
 * The checker itself holds no state. Passes that start from a pointer returned by a lookup, not
 * from a loop index, recover the position through Index to build the same kind of label.
 */
#include <algorithm>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// SkillData: the skills people use in battle; skill 0 is everyone's normal attack.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::SkillData;

class SkillChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "skills"; }

  void Records(CheckContext& c) const override {
    const auto& skills = c.Data().Skills;
    const TableView table = ViewOf(kFile, skills, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, skills);
    for (std::size_t i = 0; i < skills.size(); ++i) {
      const SkillData& skill = skills[i];
      const std::string label = table.Label(i);
      for (std::size_t e = 0; e < skill.Effects.size(); ++e) {
        const SkillEffectData& effect = skill.Effects[e];
        const std::string at = At("Effects", e);
        if (!InRange(effect.Kind, 0, 2)) c.Problem(kFile, label, at + ".Kind", "not 0, 1 or 2");
        // Only kind 1, a recovery, has its DemageType tested here, and it must match one of the
        // two words exactly. For kinds 0 and 2 the field passes whatever it holds.
        if (effect.Kind == 1 && effect.DemageType != "生命" && effect.DemageType != "内力") {
          c.Problem(kFile, label, at + ".DemageType",
                    "a recovery needs \"生命\" or \"内力\", found " + Quoted(effect.DemageType));
        }
        for (std::size_t s = 0; s < effect.AddStates.size(); ++s) {
          const AddState& state = effect.AddStates[s];
          const std::string where = At(at + ".AddStates", s);
          if (!names::Contains(names::kBattleStates, state.Name)) {
            c.Problem(kFile, label, where + ".Name", Quoted(state.Name) + " is not a battle state");
          }
          // Rate is a fraction and both ends are allowed: 0, 0.25 and 1 pass, while a percentage
          // such as 25 is reported.
          if (state.Rate < 0 || state.Rate > 1) {
            c.Problem(kFile, label, where + ".Rate", "outside 0-1");
          }
        }
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& skills = c.Data().Skills;
    for (std::size_t i = 0; i < skills.size(); ++i) {
      const SkillData& skill = skills[i];
      for (std::size_t s = 0; s < skill.Specials.size(); ++s) {
        // A skill refers to its specials by name, so renaming a special effect without changing
        // the skills that list it is reported here, once for each slot that uses the old name.
        if (!c.HasSpecial(skill.Specials[s])) {
          c.Problem(kFile, ContentSet::Label(skill.Name, i), At("Specials", s),
                    "no special effect named " + Quoted(skill.Specials[s]) + " to describe it");
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto& skills = c.Data().Skills;
    for (std::size_t i = 0; i < skills.size(); ++i) {
      const SkillData& skill = skills[i];
      const std::string label = ContentSet::Label(skill.Name, i);
      if (skill.Effects.empty()) {
        c.Problem(kFile, label, "Effects",
                  "a skill needs an effect: the first one decides its targets");
      }
      // Levels run from 0 to the number of upgrade costs; per-level arrays must reach the top.
      const int top = skill.NeedPoints.empty() ? std::max(skill.MaxLevel, 0)
                                               : static_cast<int>(skill.NeedPoints.size());
      // Level 0 counts too, hence the extra one. Three upgrade costs give top 3 and 4 levels, so a
      // NeedMp of 3 entries is reported as "covers 3 levels of 4". With no costs and a MaxLevel of
      // -1, top is held at 0 and a single entry is enough.
      const std::size_t levels = static_cast<std::size_t>(top) + 1;
      // An empty array is accepted as not given, and one longer than needed passes as well; only
      // an array that stops short of the top level is reported. FixedMulti follows the same rule
      // below.
      if (!skill.NeedMp.empty() && skill.NeedMp.size() < levels) {
        c.Problem(kFile, label, "NeedMp",
                  "covers " + std::to_string(skill.NeedMp.size()) + " levels of " +
                      std::to_string(levels));
      }
      for (std::size_t e = 0; e < skill.Effects.size(); ++e) {
        const auto& fixed = skill.Effects[e].FixedMulti;
        if (!fixed.empty() && fixed.size() < levels) {
          c.Problem(
              kFile, label, At("Effects", e) + ".FixedMulti",
              "covers " + std::to_string(fixed.size()) + " levels of " + std::to_string(levels));
        }
      }
    }
  }

  void Required(CheckContext& c) const override {
    const auto& skills = c.Data().Skills;
    for (int id : names::kRequiredSkillIds) {
      const SkillData* skill = c.FindSkillId(id);
      if (skill == nullptr) {
        // A failed find is not enough to call the skill missing: HasSkillId must deny the id too.
        // When the two disagree, nothing is reported for that id.
        if (!c.HasSkillId(id)) {
          c.Problem(kFile, "", "Id", "required skill id " + std::to_string(id) + " is missing");
        }
      } else if (skill->Effects.empty()) {
        // The lookup gives only a pointer, so Index turns it back into the row number the label
        // needs.
        c.Problem(kFile, ContentSet::Label(skill->Name, Index(c, *skill)), "Effects",
                  "required skill " + std::to_string(id) + " needs an effect");
      }
    }
    if (const SkillData* attack = c.FindSkillId(0)) {
      const std::string label = ContentSet::Label(attack->Name, Index(c, *attack));
      if (attack->Name != names::kNormalAttack) {
        c.Problem(kFile, label, "Name", "skill 0 must be \"普通攻击\"");
      }
      // The emptiness test must come first, since it guards the reads of Effects[0]. A normal
      // attack without effects is reported by Rules instead. Only the first effect is held to kind
      // 0 and an enemy target; later ones are free.
      if (!attack->Effects.empty() && (attack->Effects[0].Kind != 0 ||
                                       attack->Effects[0].SkillObject != BattleTargetType::Enemy)) {
        c.Problem(kFile, label, "Effects[0]", "the normal attack must first damage an enemy");
      }
    }
    for (names::Name required : names::kRequiredSkills) {
      const std::string name(required);
      if (!c.HasSkill(name)) c.Problem(kFile, name, "", "required skill is missing");
    }
    // The family test below concludes that something is absent, so it runs only when Complete
    // accepts the skill file. The checks above have already reported by then.
    if (!c.Complete(kFile)) return;
    for (const auto& family : engine::EnumTableFor<SkillType>()) {
      const bool learnable = std::any_of(skills.begin(), skills.end(), [&](const SkillData& s) {
        // Skill 0 never counts for its family. Another skill counts with a MaxLevel of 0 or more,
        // or with at least one upgrade cost; a MaxLevel of -1 and no costs does not.
        return s.Type == family.Value && s.Id != 0 && (s.MaxLevel >= 0 || !s.NeedPoints.empty());
      });
      if (!learnable) {
        c.Problem(kFile, "", "Type",
                  "no skill of family " + std::to_string(static_cast<int>(family.Value)) +
                      " can be raised (MaxLevel or NeedPoints)");
      }
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& skills = c.Data().Skills;
    Count(c, kFile, "skills", static_cast<int>(skills.size()), 48, asProblems);
    for (const auto& family : engine::EnumTableFor<SkillType>()) {
      const int n =
          static_cast<int>(std::count_if(skills.begin(), skills.end(), [&](const SkillData& s) {
            return s.Type == family.Value;
          }));
      Count(c, kFile,
            "skills of family " + std::to_string(static_cast<int>(family.Value)) + " (" +
                std::string(family.Text) + ")",
            n, 6, asProblems);
    }
    // Descriptions are looked at only when counts are reported as problems.
    if (asProblems) CheckDescriptions(c, ViewOf(kFile, skills, true));
  }

 private:
  // Pointer subtraction gives the index, so the reference must be to an element of c.Data().Skills
  // itself. A copy of a skill would make the result meaningless.
  static std::size_t Index(const CheckContext& c, const SkillData& skill) {
    return static_cast<std::size_t>(&skill - c.Data().Skills.data());
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeSkillChecker() {
  return std::make_unique<SkillChecker>();
}

}  // namespace tolvarin
