/*
 * Checks the inner arts of the loaded content and reports what breaks a rule through the shared
 * CheckContext. Records tests values that can be judged inside one entry, References looks up the
 * skills an art teaches, and Rules compares the entries of one art with each other. Required and
 * Counts look at the set as a whole. The checker keeps no state of its own, so its methods meet
 * only in the content and the report behind the context.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// GongFaData: the inner arts, what they raise and what they do in battle.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::GongFaData;

class ArtChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "inner arts"; }

  void Records(CheckContext& c) const override {
    const auto& arts = c.Data().GongFas;
    const TableView table = ViewOf(kFile, arts, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, arts);
    for (std::size_t i = 0; i < arts.size(); ++i) {
      const GongFaData& art = arts[i];
      const std::string label = table.Label(i);
      for (std::size_t b = 0; b < art.Battle.size(); ++b) {
        const GongFaBattleEffect& effect = art.Battle[b];
        const std::string at = At("Battle", b);
        if (!names::Contains(names::kBattleStates, effect.Name)) {
          c.Problem(kFile, label, at + ".Name", Quoted(effect.Name) + " is not a battle state");
        }
        if (!InRange(effect.EffectTime, 0, 1)) {
          c.Problem(
              kFile, label, at + ".EffectTime",
              std::to_string(effect.EffectTime) + ": only 0 (battle start) and 1 (turn start) act");
        }
      }
      for (std::size_t a = 0; a < art.Add.size(); ++a) {
        if (!names::Contains(names::kArtProperties, art.Add[a].From)) {
          c.Problem(kFile, label, At("Add", a) + ".From",
                    "unknown property " + Quoted(art.Add[a].From) +
                        "; the game would raise life instead (agility is \"敏捷\" here)");
        }
      }
      for (std::size_t s = 0; s < art.Specials.size(); ++s) {
        const StringToString& special = art.Specials[s];
        const std::string at = At("Specials", s);
        // The two keys take different values: a skill name, left to References, or a level, which
        // must be a whole number. Under an unknown key the value is not examined, so one entry
        // gives at most one problem.
        if (special.Key != names::kLearnSkill && special.Key != names::kLearnSkillLevel) {
          c.Problem(kFile, label, at + ".Key", "unknown key " + Quoted(special.Key));
        } else if (special.Key == names::kLearnSkillLevel && !IsWholeNumber(special.Value)) {
          c.Problem(kFile, label, at + ".Value", "a level needs a whole number");
        }
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& arts = c.Data().GongFas;
    for (std::size_t i = 0; i < arts.size(); ++i) {
      const GongFaData& art = arts[i];
      for (std::size_t s = 0; s < art.Specials.size(); ++s) {
        const StringToString& special = art.Specials[s];
        // HasSkill also says yes when a skill record that failed to load may bear the name, so a
        // broken skill file raises no follow-up problem here.
        if (special.Key == names::kLearnSkill && !c.HasSkill(special.Value)) {
          c.Problem(kFile, ContentSet::Label(art.Name, i), At("Specials", s) + ".Value",
                    "no skill named " + Quoted(special.Value));
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto& arts = c.Data().GongFas;
    for (std::size_t i = 0; i < arts.size(); ++i) {
      const GongFaData& art = arts[i];
      const std::string label = ContentSet::Label(art.Name, i);
      // With both lists empty the level count below is 0, so nothing further down would notice
      // such an art.
      if (art.NeedPoints.empty() && art.Add.empty()) {
        c.Problem(kFile, label, "Add",
                  "without NeedPoints the levels come from Add[0].To: an art needs an Add entry");
      }
      // Order matters in Specials: a level entry belongs to the skill entry right after it. Level
      // then skill passes; skill then level is reported. `last` is tested first, so Specials[s +
      // 1] is not read past the end.
      for (std::size_t s = 0; s < art.Specials.size(); ++s) {
        const bool last = s + 1 == art.Specials.size();
        if (art.Specials[s].Key == names::kLearnSkillLevel &&
            (last || art.Specials[s + 1].Key != names::kLearnSkill)) {
          c.Problem(kFile, label, At("Specials", s),
                    "a \"学会技能等级\" entry must be followed by the \"学会技能\" it sets");
        }
      }
      // NeedPoints sets the level count when present, otherwise the first Add entry does. With 10
      // points and a To of 8 values the report says 8 levels of 10; a longer To passes.
      const std::size_t levels = art.NeedPoints.empty()
                                     ? (art.Add.empty() ? 0 : art.Add[0].To.size())
                                     : art.NeedPoints.size();
      for (std::size_t a = 0; a < art.Add.size(); ++a) {
        if (art.Add[a].To.size() < levels) {
          c.Problem(kFile, label, At("Add", a) + ".To",
                    "covers " + std::to_string(art.Add[a].To.size()) + " levels of " +
                        std::to_string(levels));
        }
      }
    }
  }

  // An empty list of arts fails each test below, since any_of over nothing is false: four
  // problems, for Add, moment 0, moment 1 and the taught skill.
  void Required(CheckContext& c) const override {
    if (!c.Complete(kFile)) return;  // an unread art may be the one
    const auto& arts = c.Data().GongFas;
    auto anyArt = [&arts](const std::function<bool(const GongFaData&)>& test) {
      return std::any_of(arts.begin(), arts.end(), test);
    };
    if (!anyArt([](const GongFaData& a) { return !a.Add.empty(); })) {
      c.Problem(kFile, "", "Add", "no inner art with Add entries");
    }
    for (int moment : {0, 1}) {
      if (!anyArt([moment](const GongFaData& a) {
            return std::any_of(a.Battle.begin(), a.Battle.end(),
                               [moment](const auto& b) { return b.EffectTime == moment; });
          })) {
        c.Problem(kFile, "", "Battle", "no inner art acts at moment " + std::to_string(moment));
      }
    }
    if (!anyArt([](const GongFaData& a) {
          return std::any_of(a.Specials.begin(), a.Specials.end(),
                             [](const auto& s) { return s.Key == names::kLearnSkill; });
        })) {
      c.Problem(kFile, "", "Specials", "no inner art teaches a skill (\"学会技能\")");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& arts = c.Data().GongFas;
    Count(c, kFile, "inner arts", static_cast<int>(arts.size()), 16, asProblems);
    // Descriptions are looked at only when counts are reported as problems.
    if (asProblems) CheckDescriptions(c, ViewOf(kFile, arts, true));
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeArtChecker() {
  return std::make_unique<ArtChecker>();
}

}  // namespace tolvarin
