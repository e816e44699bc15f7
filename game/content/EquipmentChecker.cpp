/*
 * Checks the equipment templates in separate steps: each record alone, its special id, its fit
 * with the generated pieces, what the game needs from the table as a whole, and the counts. The
 * steps read the shared context and report problems into it, keeping nothing in the checker
 * itself, so none depends on another having run. Tests on single records use whatever was read,
 * while tests that find something absent from the table wait until it is known to be complete.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// EquipData: the equipment templates; the basic pieces of every tier are generated beside them.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::EquipData;

bool IsAttributeId(int id) {
  // The ranges include both ends and leave gaps: 7 and 10 pass, while 8, 9, 16 and 45 do not.
  return (id >= 0 && id <= 7) || (id >= 10 && id <= 15) || (id >= 40 && id <= 44) ||
         (id >= 50 && id <= 57);
}

class EquipmentChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "equipment"; }

  void Records(CheckContext& c) const override {
    const auto& equips = c.Data().Equips;
    const TableView table = ViewOf(kFile, equips, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, equips);
    for (std::size_t i = 0; i < equips.size(); ++i) {
      const EquipmentBase& equip = equips[i];
      const std::string label = table.Label(i);
      if (!InRange(equip.Level, 0, 60)) {
        c.Problem(kFile, label, "Level", std::to_string(equip.Level) + " is outside 0-60");
      }
      if (names::IsSuitPiece(equip.Name)) {
        c.Problem(kFile, label, "Name",
                  "the name of a generated basic piece; the game makes it itself");
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& equips = c.Data().Equips;
    for (std::size_t i = 0; i < equips.size(); ++i) {
      const EquipmentBase& equip = equips[i];
      // Only -1 skips the lookup; 0 is treated as a real id and must exist.
      if (equip.Special != -1 && !c.HasSpecialId(equip.Special)) {
        c.Problem(
            kFile, ContentSet::Label(equip.Name, i), "Special",
            "no special effect with id " + std::to_string(equip.Special) + " (-1 means none)");
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto& equips = c.Data().Equips;
    for (std::size_t i = 0; i < equips.size(); ++i) {
      const EquipmentBase& equip = equips[i];
      const std::string label = ContentSet::Label(equip.Name, i);
      // The end is exclusive, so the message prints the end minus one as the last taken id.
      // Negative ids pass this test.
      if (equip.Id >= 0 && equip.Id < names::kSuitPieceIdEnd) {
        c.Problem(kFile, label, "Id",
                  std::to_string(equip.Id) + " is taken by the generated basic pieces (0-" +
                      std::to_string(names::kSuitPieceIdEnd - 1) + "); use " +
                      std::to_string(names::kSuitPieceIdEnd) + " or more");
      }
      // Key and value are tested separately, so one entry can give two problems. A value of
      // exactly 3 passes; 3.5 is reported.
      for (std::size_t k = 0; k < equip.Inherent.size(); ++k) {
        const IntToFloat& entry = equip.Inherent[k];
        if (!IsAttributeId(entry.Key)) {
          c.Problem(kFile, label, At("Inherent", k) + ".Key",
                    std::to_string(entry.Key) + " is no attribute id; it does nothing");
        }
        if (entry.Value > 3) {
          c.Problem(kFile, label, At("Inherent", k) + ".Value",
                    "a multiplier above 3 is ignored by the generator");
        }
      }
      if (equip.EquipNpcId != -1) {
        c.Problem(kFile, label, "EquipNpcId", "a template is worn by nobody: leave it at -1");
      }
    }
  }

  void Required(CheckContext& c) const override {
    const auto& equips = c.Data().Equips;
    const std::string starter(names::kStarterWeapon);
    // Runs before the completeness test because it deals with unread records itself: a missing
    // starter is reported only if no failed record may be the one sought.
    if (const EquipmentBase* weapon = c.FindEquip(starter)) {
      if (weapon->EquipType != EquipType::Weapon) {
        c.Problem(kFile, starter, "EquipType", "the starter weapon must be a weapon (0)");
      }
    } else if (!c.Content().File(kFile).Failed.MayHold(starter)) {
      c.Problem(kFile, starter, "", "required weapon template is missing (starter kit)");
    }
    if (!c.Complete(kFile)) return;  // what the unread templates hold is unknown
    // none_of is true for an empty table, so a table without any records is reported here too.
    if (std::none_of(equips.begin(), equips.end(),
                     [](const EquipmentBase& e) { return e.EquipType == EquipType::Weapon; })) {
      c.Problem(kFile, "", "", "no weapon templates: weapon boxes draw from an empty pool");
    }
    // Weapon boxes draw a weapon within [level - 10, level]: weapons must climb from 0 to 60 in
    // steps of at most 10. The two boxed-out blades do not count.
    std::vector<int> levels;
    // An example of the gap: with weapons of level 9 and 21 and nothing between, a level 20 box
    // looks in 10-20 and finds none.
    for (const EquipmentBase& equip : equips) {
      if (equip.EquipType == EquipType::Weapon &&
          !names::Contains(names::kBoxedOutWeapons, equip.Name)) {
        levels.push_back(equip.Level);
      }
    }
    // front and back are read as lowest and highest below, and the step check compares neighbours,
    // so the levels must be sorted first.
    std::sort(levels.begin(), levels.end());
    // The list can be empty even if weapons exist, when all of them are boxed-out blades; front
    // and back must not be called then.
    if (!levels.empty() && levels.front() != 0) {
      c.Problem(kFile, "", "Level",
                "the lowest weapon has level " + std::to_string(levels.front()) +
                    "; weapon boxes need a weapon of level 0");
    }
    CheckLevelSteps(c, kFile, levels, "weapon", "; weapon levels must be at most 10 apart");
    if (!levels.empty() && levels.back() < 60) {
      c.Problem(kFile, "", "Level",
                "the highest weapon has level " + std::to_string(levels.back()) +
                    "; weapons must reach level 60");
    }
    // Looks from the ids to the templates, the reverse of References: each of these ids needs at
    // least one template of any type to carry it.
    for (int id : names::kEquipSpecialIds) {
      if (std::none_of(equips.begin(), equips.end(),
                       [id](const EquipmentBase& e) { return e.Special == id; })) {
        c.Problem(kFile, "", "Special", "no template carries special " + std::to_string(id));
      }
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& equips = c.Data().Equips;
    // Recorded in both modes with a minimum of 80; everything after the next line runs only when
    // problems are wanted.
    Count(c, kFile, "equipment templates", static_cast<int>(equips.size()), 80, asProblems);
    if (!asProblems) return;
    // Comes before the completeness test since it judges records one by one, and unread records
    // cannot make its findings wrong.
    CheckDescriptions(c, ViewOf(kFile, equips, true));
    if (!c.Complete(kFile)) return;
    for (const auto& type : engine::EnumTableFor<EquipType>()) {
      if (std::none_of(equips.begin(), equips.end(),
                       [&](const EquipmentBase& e) { return e.EquipType == type.Value; })) {
        c.Problem(kFile, "", "EquipType",
                  "no template of EquipType " + std::to_string(static_cast<int>(type.Value)));
      }
    }
    for (const auto& family : engine::EnumTableFor<WeaponType>()) {
      // Null is left out because no weapon is expected to have it.
      if (family.Value == WeaponType::Null) continue;
      if (std::none_of(equips.begin(), equips.end(), [&](const EquipmentBase& e) {
            return e.EquipType == EquipType::Weapon && e.WeaponType == family.Value;
          })) {
        c.Problem(kFile, "", "WeaponType",
                  "no weapon of WeaponType " + std::to_string(static_cast<int>(family.Value)));
      }
    }
    // Unlike in Required, this takes the levels of all templates, whatever their type, with the
    // boxed-out blades included.
    std::vector<int> levels;
    for (const EquipmentBase& equip : equips)
      levels.push_back(equip.Level);
    std::sort(levels.begin(), levels.end());
    CheckLevelSteps(c, kFile, levels, "template");
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeEquipmentChecker() {
  return std::make_unique<EquipmentChecker>();
}

}  // namespace tolvarin
