/*
 * Judges the loaded missions and reports each fault under a record label and a field path, leaving
 * the data as it is. Records looks at a mission by itself, References looks up the names and ids
 * it mentions in other tables, and Rules tests whether its conditions and talks can take effect in
 * play. Required and Counts then ask what the table must hold as a whole. The class has no fields,
 * so what the passes share comes from the CheckContext. A claim that no mission does something
 * waits for c.Complete(kFile), since a record that failed to read might be the one that does.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// MissionData: missions, their steps, the talks that move them on and their rewards.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::MissionData;

// Compares the whole name. The form with a scene's name joined on belongs to the keys of
// NeedSpecials, which are tested with StartsWith instead.
bool IsSceneTalk(const std::string& name) {
  return name == names::kSceneSwitch || name == names::kSceneEntry;
}

// Matches the key in full and ignores the entry's value, so it suits fixed keys such as kTimeLimit
// and kRefreshTime. A key that carries an id or a scene name after its prefix is not found this
// way.
bool HasSpecial(const Mission& mission, names::Name key) {
  const auto& specials = mission.Conditions.NeedSpecials;
  return std::any_of(specials.begin(), specials.end(),
                     [&](const StringToInt& s) { return s.Key == key; });
}

class MissionChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "missions"; }

  void Records(CheckContext& c) const override {
    const auto& missions = c.Data().Missions;
    const TableView table = ViewOf(kFile, missions, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, missions);
    for (std::size_t i = 0; i < missions.size(); ++i) {
      const Mission& mission = missions[i];
      const std::string label = table.Label(i);
      // Targets also sets the range of talk steps below: without a target, every talk with Step 0
      // or higher is reported as well, and only offers pass.
      if (mission.Targets.empty()) {
        c.Problem(kFile, label, "Targets", "a mission needs at least one step target");
      }
      for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
        const MissionTalk& talk = mission.Talks[t];
        const std::string at = At("Talks", t);
        if (talk.Name.empty()) c.Problem(kFile, label, at + ".Name", "no person, object or scene");
        // With three targets the steps -1, 0, 1 and 2 pass and 3 is reported. The cast keeps the
        // comparison signed; against an unsigned size, -1 would turn into a huge number and every
        // offer would be refused.
        if (talk.Step < -1 || talk.Step >= static_cast<int>(mission.Targets.size())) {
          c.Problem(kFile, label, at + ".Step",
                    std::to_string(talk.Step) + " is no step of the mission (-1 offers it)");
        }
      }
      for (std::size_t q = 0; q < mission.Rewards.Equipments.size(); ++q) {
        // Value is read as a number of ObjectQuality and not as an amount. The equipment's name,
        // in Key, is looked up later by CheckRewards.
        c.CheckNamedNumber<ObjectQuality>(kFile, label, At("Rewards.Equipments", q) + ".Value",
                                          mission.Rewards.Equipments[q].Value);
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& missions = c.Data().Missions;
    for (std::size_t i = 0; i < missions.size(); ++i) {
      const Mission& mission = missions[i];
      const std::string label = ContentSet::Label(mission.Name, i);
      CheckConditions(c, mission, label);
      CheckTalks(c, mission, label);
      CheckRewards(c, mission, label);
      CheckPlaceholders(c, kFile, label, "Description", mission.Description);
      for (std::size_t t = 0; t < mission.Targets.size(); ++t) {
        CheckPlaceholders(c, kFile, label, At("Targets", t) + ".Description",
                          mission.Targets[t].Description);
      }
      // CheckTalks passes over names holding a '{', so their placeholders are checked here.
      // Whether such a name can become a person's is a separate question, answered in Rules.
      for (std::size_t t = 0; t < mission.Talks.size(); ++t)
        CheckPlaceholders(c, kFile, label, At("Talks", t) + ".Name", mission.Talks[t].Name);
    }
  }

  void Rules(CheckContext& c) const override {
    const auto& missions = c.Data().Missions;
    for (std::size_t i = 0; i < missions.size(); ++i) {
      const Mission& mission = missions[i];
      const std::string label = ContentSet::Label(mission.Name, i);
      const auto& specials = mission.Conditions.NeedSpecials;
      for (std::size_t n = 0; n < specials.size(); ++n) {
        const std::string& key = specials[n].Key;
        // Three keys count only in full. The scene-entry key needs something after it, because
        // alone it names no scene. The mission-done prefixes pass here even with nothing behind
        // them; CheckConditions reports a missing or malformed id, so the same key is not reported
        // twice.
        const bool known = key == names::kTimeLimit || key == names::kRefreshTime ||
                           key == names::kSceneSwitch ||
                           (StartsWith(key, names::kSceneEntry) && key != names::kSceneEntry) ||
                           std::any_of(std::begin(names::kMissionDonePrefixes),
                                       std::end(names::kMissionDonePrefixes),
                                       [&](names::Name p) { return StartsWith(key, p); });
        if (!known) {
          c.Problem(kFile, label, At("Conditions.NeedSpecials", n) + ".Key",
                    "unknown condition " + Quoted(key));
        }
      }
      // A talk appears where its expanded name equals a person's: of the placeholders only the
      // random targets of "使命必达" expand to a name; the others give coloured text or proofs.
      const std::string aimed = "{" + std::string(names::kDeliveryMission);
      for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
        const std::string& name = mission.Talks[t].Name;
        if (name.find('{') == std::string::npos) continue;
        // The brace must open the name and close it: text before or after the placeholder would
        // stay in the expanded name and match nobody. Calling back() needs a name that is not
        // empty, which the '{' found above guarantees.
        if (!StartsWith(name, aimed) || name.back() != '}') {
          c.Problem(kFile, label, At("Talks", t) + ".Name",
                    Quoted(name) +
                        " never expands to a person's name, so the talk appears nowhere; "
                        "only {使命必达n} aims a talk at someone");
        }
      }
      // The scene-entry check looks only at the first talk of the current step.
      std::set<int> stepsSeen;
      // The second part of insert's result is true only for the first talk of a step in list
      // order, even when the steps are not grouped: with steps 0, 1, 0 the third talk is not
      // first. Every talk has to be inserted, ordinary ones too, or a scene talk behind one would
      // pass as the first. Offers, at Step -1, are exempt.
      for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
        const MissionTalk& talk = mission.Talks[t];
        const bool first = stepsSeen.insert(talk.Step).second;
        if (!first && talk.Step >= 0 && IsSceneTalk(talk.Name)) {
          c.Problem(kFile, label, At("Talks", t) + ".Name",
                    "a scene-entry talk works only as the first talk of its step");
        }
      }
      // This leaves the rest of the current mission only, so checks that do not depend on scenes
      // belong above it.
      if (!c.Complete(ContentFileId::SceneData)) continue;  // an unread scene may place them
      for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
        const std::string& name = mission.Talks[t].Name;
        if (IsSceneTalk(name) || name.find('{') != std::string::npos) continue;
        const bool placed = c.PlacedPeople().count(name) != 0 || c.PlacedObjects().count(name) != 0;
        // A name known neither as a person nor as an object is left out, because CheckTalks
        // already reports it. For the others one placement is enough, whether the name stands in a
        // scene as a person or as an object.
        if ((c.FindNpc(name) != nullptr || c.FindObject(name) != nullptr) && !placed) {
          c.Problem(
              kFile, label, At("Talks", t) + ".Name",
              "talks to " + Quoted(name) + ", who stands in no scene; the talk is never offered");
        }
      }
    }
  }

  void Required(CheckContext& c) const override {
    for (names::Name special : {names::kDeliveryMission, names::kThugsMission}) {
      const std::string name(special);
      const Mission* mission = c.FindMission(name);
      // A null record does not yet mean a missing mission: HasMission may still know the name.
      // Such a mission is neither reported as missing nor examined further.
      if (mission == nullptr) {
        if (!c.HasMission(name)) c.Problem(kFile, name, "", "required mission is missing");
        continue;
      }
      const std::string label = c.MissionLabel(name);
      if (mission->MissionType != MissionType::SPECIAL) {
        c.Problem(kFile, label, "MissionType", "must be SPECIAL (3)");
      }
      if (!HasSpecial(*mission, names::kTimeLimit)) {
        c.Problem(kFile, label, "Conditions.NeedSpecials",
                  "needs a \"完成时限\" entry: its triggers are read from position 1");
      }
    }
    // These missions need only exist; unlike the two above, their type and conditions are not
    // examined here.
    std::vector<std::string> started;
    for (const names::Chore& chore : names::kChores)
      started.emplace_back(chore.Mission);
    started.emplace_back(names::kRumourMission);
    for (const std::string& name : started) {
      if (!c.HasMission(name)) c.Problem(kFile, name, "", "required mission is missing");
    }
    if (!c.Complete(kFile)) return;  // an unread mission may be the one
    const auto& missions = c.Data().Missions;
    // The two helpers nest: this one picks a mission and the next one tests its talks. Conditions
    // joined inside one call must therefore hold for the same mission, not for two different ones.
    auto any = [&missions](const std::function<bool(const Mission&)>& test) {
      return std::any_of(missions.begin(), missions.end(), test);
    };
    auto talk = [](const Mission& m, const std::function<bool(const MissionTalk&)>& test) {
      return std::any_of(m.Talks.begin(), m.Talks.end(), test);
    };
    // The offer and the step talk are necessarily different talks, since one Step cannot be both
    // -1 and 0 or higher, but they must sit in the same MAIN mission. One that can be accepted but
    // has no talk for its steps does not count.
    const bool main = any([&](const Mission& m) {
      return m.MissionType == MissionType::MAIN &&
             talk(m, [](const MissionTalk& t) { return t.Step == -1; }) &&
             talk(m, [](const MissionTalk& t) { return t.Step >= 0; });
    });
    if (!main) {
      c.Problem(kFile, "", "Talks", "no main mission with an offer (Step -1) and step talks");
    }
    // Either a talk or a condition will do. The prefix test on the keys accepts the bare
    // scene-switch key as well as a scene-entry key with a scene's name behind it.
    const bool sceneTalk = any([&](const Mission& m) {
      return talk(m, [](const MissionTalk& t) { return IsSceneTalk(t.Name); }) ||
             std::any_of(m.Conditions.NeedSpecials.begin(), m.Conditions.NeedSpecials.end(),
                         [](const StringToInt& s) {
                           return StartsWith(s.Key, names::kSceneSwitch) ||
                                  StartsWith(s.Key, names::kSceneEntry);
                         });
    });
    if (!sceneTalk) {
      c.Problem(kFile, "", "Talks", "no mission starts or moves on entering a scene");
    }
    // Type and key must meet in one mission: a DAILY mission without the key and another type with
    // it do not add up.
    if (!any([](const Mission& m) {
          return m.MissionType == MissionType::DAILY && HasSpecial(m, names::kRefreshTime);
        })) {
      c.Problem(kFile, "", "Conditions.NeedSpecials", "no daily mission with \"刷新时间\"");
    }
    // Only the prefix matters here. Whether the id behind it exists is checked for each mission in
    // CheckConditions.
    if (!any([](const Mission& m) {
          return std::any_of(m.Conditions.NeedSpecials.begin(), m.Conditions.NeedSpecials.end(),
                             [](const StringToInt& s) {
                               return std::any_of(
                                   std::begin(names::kMissionDonePrefixes),
                                   std::end(names::kMissionDonePrefixes),
                                   [&](names::Name p) { return StartsWith(s.Key, p); });
                             });
        })) {
      c.Problem(kFile, "", "Conditions.NeedSpecials",
                "no mission waits on another (\"任务完成阶段\" or \"任务完成时间\")");
    }
  }

  // A player finds at least two missions asking for their level in every band of five levels
  // (0-4, 5-9, ... 55-60): the story never leaves a stretch of levels empty.
  static int BandsWithTwo(const std::vector<Mission>& missions) {
    // Dividing by 5 puts level 4 in band 0, level 5 in band 1 and level 59 in band 11. Level 60
    // would give 12, one past the array, so the clamp pulls it into the last band, which therefore
    // covers six levels. Negative levels end in band 0.
    constexpr int kBands = 12;
    int perBand[kBands] = {};
    for (const Mission& m : missions)
      ++perBand[std::clamp(m.Conditions.NeedLevel / 5, 0, kBands - 1)];
    return static_cast<int>(
        std::count_if(std::begin(perBand), std::end(perBand), [](int n) { return n >= 2; }));
  }

  // With asProblems false only the two Count calls run; everything after them reports problems
  // outright.
  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& missions = c.Data().Missions;
    Count(c, kFile, "missions", static_cast<int>(missions.size()), 58, asProblems);
    // The 12 equals kBands, the most BandsWithTwo can return, so the two have to change together.
    Count(c, kFile, "level bands of five to 60 with two missions", BandsWithTwo(missions), 12,
          asProblems);
    if (!asProblems) return;
    // Descriptions are checked before the completeness test because each record that was read can
    // be judged alone. What follows speaks about the whole table.
    CheckDescriptions(c, ViewOf(kFile, missions, true));
    if (!c.Complete(kFile)) return;
    // The loop follows the enum's own table, so a type added there is asked for without a change
    // here. Each type with no mission gets its own problem.
    for (const auto& type : engine::EnumTableFor<MissionType>()) {
      if (std::none_of(missions.begin(), missions.end(),
                       [&](const Mission& m) { return m.MissionType == type.Value; })) {
        c.Problem(kFile, "", "MissionType",
                  "no mission of type " + std::to_string(static_cast<int>(type.Value)));
      }
    }
    if (std::none_of(missions.begin(), missions.end(),
                     [](const Mission& m) { return !m.Conditions.NeedMissions.empty(); })) {
      c.Problem(kFile, "", "Conditions.NeedMissions", "no mission follows on from another");
    }
    // Has is a plain function pointer, so the table below can hold only lambdas that capture
    // nothing. Name is the field's path after "Rewards.".
    struct RewardKind {
      const char* Name;
      bool (*Has)(const MissionReward&);
    };
    // Lists count when they have an entry and numbers when they are not zero, so a negative amount
    // counts as given too. A new reward field is covered only once it has a row here.
    const RewardKind kinds[] = {
        {"Items", [](const MissionReward& r) { return !r.Items.empty(); }},
        {"Equipments", [](const MissionReward& r) { return !r.Equipments.empty(); }},
        {"Feelings", [](const MissionReward& r) { return !r.Feelings.empty(); }},
        {"EXP", [](const MissionReward& r) { return r.EXP != 0; }},
        {"Money", [](const MissionReward& r) { return r.Money != 0; }},
        {"Fame", [](const MissionReward& r) { return r.Fame != 0; }},
        {"Good", [](const MissionReward& r) { return r.Good != 0; }}};
    for (const RewardKind& kind : kinds) {
      if (std::none_of(missions.begin(), missions.end(),
                       [&](const Mission& m) { return kind.Has(m.Rewards); })) {
        c.Problem(kFile, "", std::string("Rewards.") + kind.Name, "no mission gives this reward");
      }
    }
  }

 private:
  static void CheckConditions(CheckContext& c, const Mission& mission, const std::string& label) {
    const MissionCondition& conditions = mission.Conditions;
    for (std::size_t n = 0; n < conditions.NeedMissions.size(); ++n) {
      if (!c.HasMission(conditions.NeedMissions[n])) {
        c.Problem(kFile, label, At("Conditions.NeedMissions", n),
                  "no mission named " + Quoted(conditions.NeedMissions[n]));
      }
    }
    for (std::size_t n = 0; n < conditions.NeedSpecials.size(); ++n) {
      const std::string& key = conditions.NeedSpecials[n].Key;
      const std::string field = At("Conditions.NeedSpecials", n) + ".Key";
      for (names::Name done : names::kMissionDonePrefixes) {
        const std::string prefix(done);
        if (!StartsWith(key, prefix)) continue;
        const std::string rest = key.substr(prefix.size());
        char* end = nullptr;
        // strtol leaves end at the first character it did not read: "12" ends at the terminator
        // and passes, while "12a" stops at 'a' and is reported. An empty rest also ends at the
        // terminator, hence its own test; otherwise it would be taken for id 0.
        const long id = std::strtol(rest.c_str(), &end, 10);
        if (rest.empty() || *end != '\0') {
          c.Problem(kFile, label, field,
                    Quoted(key) + " needs a mission id after " + Quoted(prefix));
        } else if (!c.HasMissionId(static_cast<int>(id))) {
          c.Problem(kFile, label, field, "no mission with id " + rest);
        }
      }
      const std::string scenePrefix(names::kSceneEntry);
      // A key that is the prefix and nothing more is reported by Rules, so it is skipped here
      // instead of being looked up as a scene with an empty name.
      if (StartsWith(key, scenePrefix) && key.size() > scenePrefix.size() &&
          !c.HasScene(key.substr(scenePrefix.size()))) {
        c.Problem(kFile, label, field, "no scene named " + Quoted(key.substr(scenePrefix.size())));
      }
    }
  }

  static void CheckTalks(CheckContext& c, const Mission& mission, const std::string& label) {
    for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
      const MissionTalk& talk = mission.Talks[t];
      const std::string at = At("Talks", t);
      if (talk.Name == names::kSceneSwitch) continue;
      // A scene-entry talk names its scene in Str, while Name holds only the fixed word. It must
      // be handled before the lookup below, which would take that word for a person or an object.
      if (talk.Name == names::kSceneEntry) {
        if (!c.HasScene(talk.Str)) {
          c.Problem(kFile, label, at + ".Str", "no scene named " + Quoted(talk.Str));
        }
        continue;
      }
      if (talk.Name.find('{') != std::string::npos) continue;  // filled in while playing
      if (!c.HasNpc(talk.Name) && !c.HasObject(talk.Name)) {
        c.Problem(kFile, label, at + ".Name",
                  "no person or scene object named " + Quoted(talk.Name) + " to talk to");
      }
    }
  }

  // Looks up each list's Key in its own table: items, equipment templates and people. The plain
  // numbers of a reward refer to nothing, so they are not handled here. All unknown names are
  // reported, not just the first.
  static void CheckRewards(CheckContext& c, const Mission& mission, const std::string& label) {
    const MissionReward& rewards = mission.Rewards;
    const std::string lost = "; the rest of the reward is lost";
    for (std::size_t r = 0; r < rewards.Items.size(); ++r) {
      if (!c.HasItem(rewards.Items[r].Key)) {
        c.Problem(kFile, label, At("Rewards.Items", r) + ".Key",
                  "no item named " + Quoted(rewards.Items[r].Key) + lost);
      }
    }
    for (std::size_t r = 0; r < rewards.Equipments.size(); ++r) {
      if (!c.HasEquip(rewards.Equipments[r].Key)) {
        c.Problem(kFile, label, At("Rewards.Equipments", r) + ".Key",
                  "no equipment template named " + Quoted(rewards.Equipments[r].Key) + lost);
      }
    }
    for (std::size_t r = 0; r < rewards.Feelings.size(); ++r) {
      if (!c.HasNpc(rewards.Feelings[r].Key)) {
        c.Problem(kFile, label, At("Rewards.Feelings", r) + ".Key",
                  "no person named " + Quoted(rewards.Feelings[r].Key) + lost);
      }
    }
  }
};

}  // namespace

// The class sits in an unnamed namespace, so other sources can get one only through this function.
// The caller owns the result.
std::unique_ptr<FileChecker> MakeMissionChecker() {
  return std::make_unique<MissionChecker>();
}

}  // namespace tolvarin
