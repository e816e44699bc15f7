#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/activities/QualityWalk.h"
#include "game/activities/XuanShangData.h"
#include "game/base/ObjectQuality.h"

namespace tolvarin {

struct EquipmentBase;

// The rules of the bounty board: the templates, drawing a board, its texts and the hand-ins.
// Works on the running game (ActivityState, PeopleState, WorldState, ItemCatalogue).
class XuanShangBoard {
 public:
  struct Template {
    const char* Name;
    ObjectQuality Quality;
    XuanShangType Type;
    int TimeMin;  // hours, before doubling, [TimeMin, TimeMax)
    int TimeMax;
  };

  static constexpr int RefreshHours = 48;
  static constexpr int OverdueFame = -5;

  static const std::vector<Template>& Templates();
  static const QualityWalk::Weights& QualityWeights();

  // The board size for a world level (a draw).
  static int GetXuanShangCount(int worldLevel);
  // One new bounty for world level w, beside the bounties already drawn (food givers stay
  // distinct). Nothing when the template cannot be filled (no enemies, goods or free giver).
  static std::optional<XuanShangData> GetRandomThing(int w,
                                                     const std::vector<XuanShangData>& board);
  // A whole new board at once: 5 fame lost per bounty still ACCEPTED, the next refresh in 48
  // hours, then the drawn bounties ("委托已刷新"). The number drawn caps the attempts.
  static void RefreshXuanShang();
  // Refreshes when due (the refresh time is not after now). Whether it refreshed.
  static bool RefreshIfDue();
  // "委托板(刷新时间:{0}小时)" with the whole hours left until the next refresh.
  static std::string Title();

  static std::string GetDescription(const XuanShangData& bounty);
  // The deadline has passed: EndTime < now by the game's time comparison, so the deadline hour
  // itself counts as passed.
  static bool IsOverdue(const XuanShangData& bounty);
  static bool IsOverdue(const XuanShangData& bounty, const TimeData& now);

  // Accepting starts the limit.
  static void Accept(XuanShangData& bounty);
  // The remaining time, "已超时" (in red) once overdue, "已完成" when completed.
  static std::string RemainText(const XuanShangData& bounty);
  // "时限:\n" + the limit as a game duration.
  static std::string LimitText(const XuanShangData& bounty);
  // "目标:\n" + description + "\n奖励:\n" + reward message.
  static std::string DetailText(const XuanShangData& bounty);

  // Whether this bounty takes a hand-in from the board (an ACCEPTED charity or equipment bounty
  // before its deadline).
  static bool HasHandIn(const XuanShangData& bounty);
  // Pays the whole charity target when the player has it ("金钱不足！" otherwise). Whether paid.
  static bool DonateMoney(XuanShangData& bounty);
  // The unworn pieces of the player's bag whose quality still has a target above 0.
  static std::vector<const EquipmentBase*> DonatableEquips(const XuanShangData& bounty);
  // One piece handed in (the picker already took it out of the bag): 1 for its quality.
  static void DonateEquip(XuanShangData& bounty, ObjectQuality quality);

  // The food hand-in of the dialogue: when the giver has an open food bounty (accepted, before
  // its deadline) and the bag holds num of the item, takes them and counts them for it. Whether
  // anything was taken.
  static bool XuanShangMin(const std::string& itemName, int num, const std::string& giver);

  // Reports for the bounties of the running game, by name.
  static void Report(const char* bountyName, const std::string& key, int value);
};

}  // namespace tolvarin
