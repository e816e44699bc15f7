/*
 * Checks the amount typed for a sale and words the answer. PromptFor serves the typing and Decide
 * the confirm; both go through Parse and the same upper limit, so they agree on what an amount is.
 */
#include "game/ui/inventory/SellBox.h"

#include "engine/base/NumberText.h"

namespace tolvarin {

std::optional<int> SellBox::Parse(const std::string& text) {
  int value = 0;
  if (!engine::NumberText::ParseInt32(text, value) || value < 1) return std::nullopt;
  return value;
}

// Total widens before multiplying: 999 at 3000000 is 2997000000, more than an int holds.
std::string SellBox::Prompt(const std::string& colouredName, int amount, int price) {
  return "你确定要出售" + colouredName + "*" + std::to_string(amount) + "吗？\n你可以获得" +
         std::to_string(Total(amount, price)) + "金钱。";
}

std::optional<std::string> SellBox::PromptFor(const std::string& text,
                                              const std::string& colouredName, int price) {
  const std::optional<int> amount = Parse(text);
  if (!amount) return std::nullopt;
  if (*amount > MaxAmount) return std::string(TooManyText);
  return Prompt(colouredName, *amount, price);
}

SellBox::Decision SellBox::Decide(const std::string& text, int held) {
  const std::optional<int> amount = Parse(text);
  if (!amount) return {Verdict::NotANumber, 0, NotANumberText};
  if (*amount > MaxAmount) return {Verdict::TooMany, *amount, TooManyText};
  // The limit is checked first, so 1000 with 5 held reports TooMany, not NotEnough.
  if (held < *amount) {
    return {Verdict::NotEnough, *amount, NotEnoughText + std::to_string(held)};
  }
  return {Verdict::Sell, *amount, {}};
}

}  // namespace tolvarin
