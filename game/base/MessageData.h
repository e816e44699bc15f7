#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/TimeData.h"

namespace tolvarin {

// One phone message.
struct MessageGridData {
  bool isNew = false;
  std::string Sender;
  std::string Message;
  TimeData Time;
  static void Describe(engine::RecordBuilder<MessageGridData>& r);
};

// The phone messages of one sender.
struct MessageData {
  std::vector<MessageGridData> DataList;

  // Unread state is not tracked; every sender counts as having news.
  bool HaveUnRead() const { return true; }

  static void Describe(engine::RecordBuilder<MessageData>& r);
};

}  // namespace tolvarin
