/*
 * Checks scene objects from two sides: what a record says about its properties, and whether scenes
 * place the object at all. An object is tied to other data by its name alone, both to the scenes
 * that place it and to the shop it opens. Rules asks whether each object has a place, while
 * Required asks the reverse, whether each kind of use is offered by some placed object. Both need
 * SceneData in full, since one unread scene could hold the object in question.
 */
#include <algorithm>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// SceneGridData: the objects scenes place, and what using them does.
namespace tolvarin {
namespace {

using namespace check;

// A negative level means that any level will do; it cannot be 0, because 0 is a real spot. Asking
// for level 2 matches only a property of that name whose Level is exactly 2.
bool HasProperty(const SceneObjectData& object, std::string_view name, int level = -1) {
  return std::any_of(object.Properties.begin(), object.Properties.end(),
                     [&](const SceneObjectProperty& p) {
                       return p.Name == name && (level < 0 || p.Level == level);
                     });
}

class SceneObjectChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "scene objects"; }

  void Records(CheckContext& c) const override {
    const auto file = ContentFileId::SceneGridData;
    const auto& objects = c.Data().SceneGrids;
    const TableView table = ViewOf(file, objects, false);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, objects);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const SceneObjectData& object = objects[i];
      for (std::size_t p = 0; p < object.Properties.size(); ++p) {
        const std::string& name = object.Properties[p].Name;
        const std::string at = At("Properties", p);
        // An unknown name does not end the work on this property; the level test below simply does
        // not apply to it.
        if (!names::Contains(names::kObjectProperties, name)) {
          c.Problem(file, table.Label(i), at + ".Name",
                    "unknown property " + Quoted(name) + "; using the object does nothing with it");
        }
        const int level = object.Properties[p].Level;
        // Level is checked only for gathering and fishing, where it selects a spot. The highest
        // valid value is kSpotCount - 1, as spots count from 0.
        if ((name == names::kGathering || name == names::kFishing) &&
            !InRange(level, 0, names::kSpotCount - 1)) {
          c.Problem(file, table.Label(i), at + ".Level",
                    "spot " + std::to_string(level) + " does not exist; \"" + name +
                        "\" has spots 0-" + std::to_string(names::kSpotCount - 1));
        }
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& objects = c.Data().SceneGrids;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const SceneObjectData& object = objects[i];
      for (std::size_t p = 0; p < object.Properties.size(); ++p) {
        // The shop is looked up under the object's own name, so renaming an object with this
        // property means renaming its shop too.
        if (object.Properties[p].Name == names::kTrade && !c.HasTrade(object.Name)) {
          c.Problem(ContentFileId::SceneGridData, ContentSet::Label(object.Name, i),
                    At("Properties", p) + ".Name",
                    "the property \"交易\" opens the shop " + Quoted(object.Name) +
                        ", but TradeData has no shop of that name");
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    if (!c.Complete(ContentFileId::SceneData)) return;  // an unread scene may place it
    const auto& objects = c.Data().SceneGrids;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const std::string& name = objects[i].Name;
      // An object without a name cannot be matched to a scene entry, so it is not reported as
      // unplaced.
      if (!name.empty() && c.PlacedObjects().count(name) == 0) {
        c.Problem(ContentFileId::SceneGridData, ContentSet::Label(name, i), "",
                  "stands in no scene; nothing reaches it");
      }
    }
  }

  void Required(CheckContext& c) const override {
    const auto file = ContentFileId::SceneGridData;
    if (!c.Complete({file, ContentFileId::SceneData})) return;
    const auto& objects = c.Data().SceneGrids;
    auto placedWith = [&](names::Name property, int level) {
      return std::any_of(objects.begin(), objects.end(), [&](const SceneObjectData& o) {
        // Being placed and having the property must hold for the same object; a fitting object
        // that stands nowhere does not count.
        return c.PlacedObjects().count(o.Name) != 0 && HasProperty(o, property, level);
      });
    };
    for (names::Name property : names::kObjectProperties) {
      if (property == names::kGathering || property == names::kFishing) {
        // Each spot must be reachable by itself, so one gathering object with Level 0 does not
        // cover Level 1. Raising kSpotCount therefore makes the data need further objects.
        for (int level = 0; level < names::kSpotCount; ++level) {
          if (!placedWith(property, level)) {
            c.Problem(file, "", "Properties",
                      "no object in a scene has \"" + std::string(property) + "\" with Level " +
                          std::to_string(level));
          }
        }
      } else if (!placedWith(property, -1)) {
        c.Problem(file, "", "Properties",
                  "no object in a scene has the property \"" + std::string(property) + "\"");
      }
    }
    const std::string shelfName(names::kBookshelf);
    const SceneObjectData* shelf = c.FindObject(shelfName);
    // The null test must stay first, as the next branch dereferences shelf. The same constant
    // serves as the object's name here and as the property's name below.
    if (shelf == nullptr || c.PlacedObjects().count(shelfName) == 0) {
      c.Problem(file, shelfName, "", "required object is missing or stands in no scene");
    } else if (!HasProperty(*shelf, names::kBookshelf)) {
      c.Problem(file, shelfName, "Properties", "the shelf needs the property \"书架\"");
    }
    const std::string computer(names::kComputerObject);
    // Unlike the shelf, the computer needs only to exist and be placed; no property is asked of
    // it.
    if (c.FindObject(computer) == nullptr || c.PlacedObjects().count(computer) == 0) {
      c.Problem(file, computer, "", "required object is missing or stands in no scene");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto file = ContentFileId::SceneGridData;
    const auto& objects = c.Data().SceneGrids;
    // With a minimum of 0 the number is passed on without demanding any objects.
    Count(c, file, "scene objects", static_cast<int>(objects.size()), 0, asProblems);
    if (asProblems) CheckDescriptions(c, ViewOf(file, objects, false));
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeSceneObjectChecker() {
  return std::make_unique<SceneObjectChecker>();
}

}  // namespace tolvarin
