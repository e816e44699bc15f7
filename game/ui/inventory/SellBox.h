#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvarin {

// The amounts typed into the bag's sell box: what the prompt shows while typing and what a
// confirm does. A number is a strict 32-bit whole number of at least 1; totals are 64-bit.
class SellBox {
 public:
  static constexpr const char* Title = "出售窗口";
  static constexpr const char* FirstText = "1";
  static constexpr const char* TooManyText = "数量不能超过999！";
  static constexpr const char* NotANumberText = "请输入正确数值！";
  static constexpr const char* NotEnoughText = "超出最大数量，当前数量：";
  static constexpr int MaxAmount = 999;

  // The amount, when the text is a whole number of at least 1 that fits 32 bits.
  static std::optional<int> Parse(const std::string& text);
  static std::int64_t Total(int amount, int price) {
    return static_cast<std::int64_t>(amount) * price;
  }
  // "你确定要出售{name}*{amount}吗？\n你可以获得{total}金钱。"
  static std::string Prompt(const std::string& colouredName, int amount, int price);
  // The prompt for the text typed so far; nothing (keep the prompt) when it is no amount.
  static std::optional<std::string> PromptFor(const std::string& text,
                                              const std::string& colouredName, int price);

  enum class Verdict { Sell, NotANumber, TooMany, NotEnough };
  struct Decision {
    Verdict Outcome = Verdict::NotANumber;
    int Amount = 0;
    // What the player is told when the sale is refused.
    std::string Message;
  };
  static Decision Decide(const std::string& text, int held);
};

}  // namespace tolvarin
