#pragma once

#include <string>
#include <vector>

#include "game/base/InstalledPort.h"

namespace tolvarin {

struct XuanShangData;
struct GuaJiCardData;
struct TimeData;
struct TradeData;

// What the bounty board, the gathering and fishing spots and the idle board keep in the running
// game, as the game session holds it. Installed by the session for its lifetime; a test may point
// one at values of its own.
class ActivityState : public InstalledPort<ActivityState> {
 public:
  static constexpr const char* PortName = "the activities of the game";

  virtual ~ActivityState() = default;

  std::vector<XuanShangData>* XuanShangs = nullptr;
  // When the board next refreshes.
  TimeData* XuanShangTime = nullptr;
  // The chosen tools by name; empty for none.
  std::string* ShovelName = nullptr;
  std::string* RodName = nullptr;
  std::vector<GuaJiCardData>* GuaJiCards = nullptr;
  // The shop templates of the content, which the food bounty draws its goods from.
  const std::vector<TradeData>* TradeTemplates = nullptr;

  virtual int WorldLevel() const { return 0; }
};

}  // namespace tolvarin
