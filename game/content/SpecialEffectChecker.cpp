/*
 * Checks the special effect table, whose entries are tied to skills by name and to equipment by
 * id. Records and References look at each entry alone, including the placeholders in its
 * description. Rules and Required guard the ids in kEquipSpecialIds from two sides: each must
 * exist, and none may sit on an entry that a skill names.
 */
#include <set>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// SpecialEffectData: the texts of skill and equipment specials.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::SpecialEffectData;

class SpecialEffectChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "special effects"; }

  void Records(CheckContext& c) const override {
    const auto& specials = c.Data().SpecialEffects;
    const TableView table = ViewOf(kFile, specials, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, specials);
  }

  void References(CheckContext& c) const override {
    const auto& specials = c.Data().SpecialEffects;
    for (std::size_t i = 0; i < specials.size(); ++i) {
      CheckPlaceholders(c, kFile, ContentSet::Label(specials[i].Name, i), "Description",
                        specials[i].Description);
    }
  }

  void Rules(CheckContext& c) const override {
    // Gathers the names used by all skills first, so each special needs one lookup. Names that
    // match no special are not reported here; the skill checker's References does that.
    std::set<std::string> skillSpecials;
    for (const SkillData& skill : c.Data().Skills)
      skillSpecials.insert(skill.Specials.begin(), skill.Specials.end());
    const auto& specials = c.Data().SpecialEffects;
    for (std::size_t i = 0; i < specials.size(); ++i) {
      const SpecialEffectData& special = specials[i];
      if (skillSpecials.count(special.Name) == 0) continue;
      // A special named by a skill with id 203 is reported, since that id is in the equipment
      // range; with id 206 it passes. The range in the message is fixed text, so it has to be
      // changed together with kEquipSpecialIds.
      for (int id : names::kEquipSpecialIds) {
        if (special.Id != id) continue;
        c.Problem(kFile, ContentSet::Label(special.Name, i), "Id",
                  "describes a skill special, but id " + std::to_string(special.Id) +
                      " belongs to an equipment special (0, 200-205)");
      }
    }
  }

  void Required(CheckContext& c) const override {
    for (int id : names::kEquipSpecialIds) {
      if (!c.HasSpecialId(id)) {
        c.Problem(kFile, "", "Id", "required special effect " + std::to_string(id) + " is missing");
      }
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& specials = c.Data().SpecialEffects;
    Count(c, kFile, "special effects", static_cast<int>(specials.size()), 0, asProblems);
    if (asProblems) CheckDescriptions(c, ViewOf(kFile, specials, true));
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeSpecialEffectChecker() {
  return std::make_unique<SpecialEffectChecker>();
}

}  // namespace tolvarin
