/*
 * Checks the scene tree, which is not stored as such: a scene becomes the child of another by
 * being listed there as a Location entry. Rules and Counts each rebuild the child-to-parent links
 * from those entries, Rules to find double parents, wrong order and loops, Counts to measure
 * depth. The remaining checks look at single entries: their names, kinds and ShowTime hours, and
 * who or what must stand somewhere. Conclusions drawn from something being absent depend on the
 * files having been read in full, which is why Complete is asked before them.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// SceneData: the scene tree, the entries of each scene and when they show.
namespace tolvarin {
namespace {

using namespace check;

// Counts the steps from a scene up to its root by following the parent map. With B listed in A and
// C listed in B, C gives 2, B gives 1 and the root A gives 0. A name without a parent ends the
// walk, and the seen set ends it when the links form a loop, so the call returns for any map.
int Depth(const std::string& scene, const std::map<std::string, std::string>& parent) {
  int depth = 0;
  std::set<std::string> seen{scene};
  for (auto it = parent.find(scene); it != parent.end(); it = parent.find(it->second)) {
    if (!seen.insert(it->second).second) break;  // a loop, reported by the tree rules
    ++depth;
  }
  return depth;
}

class SceneChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "scenes"; }

  void Records(CheckContext& c) const override {
    const auto file = ContentFileId::SceneData;
    const auto& scenes = c.Data().Scenes;
    const TableView table = ViewOf(file, scenes, false);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, scenes);
    // The raw JSON is consulted because a parsed entry no longer shows whether Type was written or
    // left at its default.
    const nlohmann::ordered_json& raw = RawArray(c.Content().File(file));
    for (std::size_t s = 0; s < scenes.size(); ++s) {
      const SceneData& scene = scenes[s];
      const std::string label = table.Label(s);
      // Raw and parsed scenes are matched by index, which holds only while both lists have the
      // same length. If they differ, the test for a missing Type is skipped instead of blaming the
      // wrong scene.
      const nlohmann::ordered_json* rawContents =
          raw.size() == scenes.size() ? ContentSet::Member(raw[s], "Contents") : nullptr;
      for (std::size_t e = 0; e < scene.Contents.size(); ++e) {
        const SceneGridData& entry = scene.Contents[e];
        const std::string at = At("Contents", e);
        if (entry.Name.empty()) c.Problem(file, label, at + ".Name", "no name");
        if (rawContents != nullptr && rawContents->is_array() && e < rawContents->size() &&
            ContentSet::Member((*rawContents)[e], "Type") == nullptr) {
          c.Problem(file, label, at + ".Type",
                    "the required member is missing (it would read as a place)");
        }
        // No hours at all is valid and means there is no window to check.
        if (entry.ShowTime.empty()) continue;
        // The order of these tests matters: the size must be 2 before the two elements are read.
        // After the range test, [8, 9] is reported because the difference is 1, while [8, 10], [8,
        // 8] and [23, 0] pass.
        if (entry.ShowTime.size() != 2) {
          c.Problem(
              file, label, at + ".ShowTime",
              "needs exactly 2 hours [start, end], found " + std::to_string(entry.ShowTime.size()));
        } else if (!InRange(entry.ShowTime[0], 0, 23) || !InRange(entry.ShowTime[1], 0, 23)) {
          c.Problem(file, label, at + ".ShowTime", "hours must lie in 0-23");
        } else if (entry.ShowTime[1] - entry.ShowTime[0] == 1) {
          // Both ends are excluded when start < end, so adjacent hours leave no hour at all.
          c.Problem(file, label, at + ".ShowTime",
                    "[" + std::to_string(entry.ShowTime[0]) + ", " +
                        std::to_string(entry.ShowTime[1]) +
                        "] shows the entry at no hour (both ends are excluded); [h, h] is hour h");
        }
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto file = ContentFileId::SceneData;
    const auto& scenes = c.Data().Scenes;
    for (std::size_t s = 0; s < scenes.size(); ++s) {
      const SceneData& scene = scenes[s];
      const std::string label = ContentSet::Label(scene.Name, s);
      for (std::size_t e = 0; e < scene.Contents.size(); ++e) {
        const SceneGridData& entry = scene.Contents[e];
        const std::string field = At("Contents", e) + ".Name";
        // The entry's kind decides where its name is looked up, so a person's name in an Object
        // entry is reported even though that person exists.
        switch (entry.Type) {
          case SceneGridType::Location:
            if (!c.HasScene(entry.Name)) {
              c.Problem(file, label, field, "no scene named " + Quoted(entry.Name));
            }
            break;
          case SceneGridType::Object:
            if (!c.HasObject(entry.Name)) {
              c.Problem(file, label, field,
                        "no scene object named " + Quoted(entry.Name) + " in SceneGridData");
            }
            break;
          case SceneGridType::Npc:
            if (!c.HasNpc(entry.Name)) {
              c.Problem(file, label, field, "no person named " + Quoted(entry.Name));
            }
            break;
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto file = ContentFileId::SceneData;
    const auto& scenes = c.Data().Scenes;
    const auto& npcs = c.Data().Npcs;
    // A scene that could not be read may be the parent of any of the others.
    const bool wholeTree = c.Complete(file);
    // child scene -> the scenes listing it as a place, in file order
    std::map<std::string, std::vector<std::size_t>> parents;
    for (std::size_t s = 0; s < scenes.size(); ++s) {
      for (const SceneGridData& entry : scenes[s].Contents) {
        if (entry.Type != SceneGridType::Location) continue;
        auto& list = parents[entry.Name];
        // A scene that lists the same child twice is stored once, so a repeated entry does not
        // look like a second parent. Indices arrive in rising order, which makes front() the
        // earliest parent in the file.
        if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
      }
    }
    for (std::size_t s = 0; s < scenes.size(); ++s) {
      const SceneData& scene = scenes[s];
      const std::string label = ContentSet::Label(scene.Name, s);
      auto found = parents.find(scene.Name);
      // A root is a scene that no Location entry names. The found iterator may be used only when
      // this is false.
      const bool isRoot = found == parents.end();
      if (!isRoot && found->second.size() > 1) {
        std::string names;
        for (std::size_t p : found->second)
          names += (names.empty() ? "" : ", ") + Quoted(scenes[p].Name);
        c.Problem(
            file, label, "Name",
            "listed as a place by more than one scene (" + names + "); a scene has one parent");
      }
      // Only the earliest parent counts: for a scene at index 2, parents at 1 and 5 pass, while a
      // single parent at 5 is reported. A scene listing itself has equal indices and is left to
      // the loop test below.
      if (!isRoot && found->second.front() > s) {
        c.Problem(file, label, "",
                  "comes before its parent " + Quoted(scenes[found->second.front()].Name) +
                      " in the file; list parents first, or the back button climbs too far");
      }
      // Climbing from here must end at a root.
      std::set<std::string> seen{scene.Name};
      // The climb follows the earliest parent at each step. It either reaches a name nobody lists
      // or meets a name again, and since the set of scene names is finite, one of the two must
      // happen.
      std::string at = scene.Name;
      for (;;) {
        auto up = parents.find(at);
        if (up == parents.end()) break;
        at = scenes[up->second.front()].Name;
        if (!seen.insert(at).second) {
          c.Problem(file, label, "", "the scene is its own ancestor; the tree has a loop");
          break;
        }
      }
      for (std::size_t e = 0; e < scene.Contents.size(); ++e) {
        const SceneGridData& entry = scene.Contents[e];
        // Parent search and the back button match entries of every kind by name.
        if (entry.Type != SceneGridType::Location && c.HasScene(entry.Name)) {
          c.Problem(file, label, At("Contents", e) + ".Name",
                    "an object or person named like the scene " + Quoted(entry.Name) +
                        " passes for its parent place; rename one of them");
        }
        if (entry.Type != SceneGridType::Npc) continue;
        // A scene that seems to be a root may have its parent among records that were not read, so
        // this waits for the complete scene file.
        if (isRoot && wholeTree) {
          c.Problem(file, label, At("Contents", e) + ".Name",
                    Quoted(entry.Name) +
                        " stands in a root scene, where rumours, bounties and special missions "
                        "never find people; place people in a child scene");
        }
        // The player's template is recognised by position, as the first person record. If a record
        // of NpcData were missing, another person could have moved to index 0, hence the
        // completeness test. The empty test must come before the indexing.
        if (!npcs.empty() && c.Complete(ContentFileId::NpcData) && entry.Name == npcs[0].Name) {
          c.Problem(
              file, label, At("Contents", e) + ".Name",
              "the player's own template " + Quoted(entry.Name) + " must not stand in a scene");
        }
      }
    }
  }

  void Required(CheckContext& c) const override {
    const auto file = ContentFileId::SceneData;
    const auto& scenes = c.Data().Scenes;
    if (!c.Complete(file)) return;  // what the unread scenes hold is unknown
    // On an empty scene list none_of is true, so a file without scenes is reported here as well.
    if (std::none_of(scenes.begin(), scenes.end(),
                     [](const SceneData& s) { return !s.Unlocked; })) {
      c.Problem(file, "", "Unlocked", "no locked scene");
    }
    const std::string hen(names::kHen);
    // Either kind of entry satisfies the requirement; it fails only when the name is placed
    // neither as an object nor as a person.
    if (c.PlacedObjects().count(hen) == 0 && c.PlacedPeople().count(hen) == 0) {
      c.Problem(file, hen, "Contents", "required: an object or person \"母鸡\" in a scene (eggs)");
    }
    if (std::none_of(scenes.begin(), scenes.end(), [](const SceneData& s) {
          return std::any_of(s.Contents.begin(), s.Contents.end(),
                             [](const SceneGridData& e) { return e.ShowTime.size() == 2; });
        })) {
      c.Problem(file, "", "ShowTime", "no entry with a ShowTime window");
    }
    // Where people stand.
    auto mustStand = [&](names::Name who) {
      // Only people who have a record are tested for a place. Someone FindNpc does not find is
      // passed over, so this reports a missing place and not a missing person.
      const std::string name(who);
      if (c.FindNpc(name) != nullptr && c.PlacedPeople().count(name) == 0) {
        c.Problem(file, name, "Contents", "required person stands in no scene");
      }
    };
    for (names::Name who : names::kNamedCharacters)
      mustStand(who);
    for (names::Name who : names::kPlacedLeaders)
      mustStand(who);
    // The list of visible people and the enemy test below depend on the person records, so a
    // partly read NpcData would give too low a result.
    if (!c.Complete(ContentFileId::NpcData)) return;
    const std::vector<std::string> sceneNpcs = c.VisibleSceneNpcs();
    // Names are counted once however often they appear: 7 is reported, 8 passes.
    if (sceneNpcs.size() < 8) {
      c.Problem(file, "", "Contents",
                std::to_string(sceneNpcs.size()) +
                    " distinct people in shown child scenes; the food bounty needs 8 or more");
    }
    if (std::none_of(sceneNpcs.begin(), sceneNpcs.end(),
                     [&c](const std::string& name) { return c.IsEnemyName(name); })) {
      c.Problem(file, "", "Contents",
                "no enemy stands in a shown child scene: battle bounties find nobody");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto file = ContentFileId::SceneData;
    const auto& scenes = c.Data().Scenes;
    std::map<std::string, std::string> parent;
    for (const SceneData& scene : scenes) {
      for (const SceneGridData& entry : scene.Contents) {
        // emplace keeps the first parent met and ignores later ones, which agrees with the
        // earliest parent that Rules climbs through.
        if (entry.Type == SceneGridType::Location) parent.emplace(entry.Name, scene.Name);
      }
    }
    int depth = 0, windows = 0, inDay = 0, overMidnight = 0, oneHour = 0;
    for (const SceneData& scene : scenes) {
      depth = std::max(depth, Depth(scene.Name, parent));
      for (const SceneGridData& entry : scene.Contents) {
        // Windows of another length have no start and end to compare. Those left fall into exactly
        // one of three groups: [8, 18] lies within a day, [22, 5] crosses midnight and [12, 12] is
        // a single hour, so the three counts add up to windows.
        if (entry.ShowTime.size() != 2) continue;
        ++windows;
        if (entry.ShowTime[0] < entry.ShowTime[1]) ++inDay;
        if (entry.ShowTime[0] > entry.ShowTime[1]) ++overMidnight;
        if (entry.ShowTime[0] == entry.ShowTime[1]) ++oneHour;
      }
    }
    Count(c, file, "scenes", static_cast<int>(scenes.size()), 40, asProblems);
    Count(c, file, "levels of the scene tree below a root", depth, 3, asProblems);
    Count(c, file, "entries with a ShowTime window", windows, 6, asProblems);
    Count(c, file, "ShowTime windows within a day", inDay, 1, asProblems);
    Count(c, file, "ShowTime windows across midnight", overMidnight, 1, asProblems);
    Count(c, file, "ShowTime windows of a single hour", oneHour, 1, asProblems);
    // A low number proves nothing while person records are missing, so it is treated as a problem
    // only once NpcData is complete.
    Count(c, file, "people in shown child scenes", static_cast<int>(c.VisibleSceneNpcs().size()), 8,
          asProblems && c.Complete(ContentFileId::NpcData));
    if (asProblems) CheckDescriptions(c, ViewOf(file, scenes, false));
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeSceneChecker() {
  return std::make_unique<SceneChecker>();
}

}  // namespace tolvarin
