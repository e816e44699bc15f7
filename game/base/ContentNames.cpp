/*
 * Answers lookups over the constant name tables by linear search with exact matching, except that
 * effect keys may also match by containing kGemKey.
 */
#include "game/base/ContentNames.h"

namespace tolvarin::names {

std::string SuitPieceName(Name tier, Name piece) {
  std::string name(tier);
  name += piece;
  return name;
}

const std::vector<std::string>& SuitPieceNames() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SuitTier& tier : kSuitTiers) {
      for (Name piece : kSuitPieces)
        out.push_back(SuitPieceName(tier.Prefix, piece));
    }
    return out;
  }();
  return names;
}

bool IsSuitPiece(std::string_view name) {
  for (const std::string& piece : SuitPieceNames()) {
    if (piece == name) return true;
  }
  return false;
}

bool IsSuitTier(std::string_view prefix) {
  for (const SuitTier& tier : kSuitTiers) {
    if (tier.Prefix == prefix) return true;
  }
  return false;
}

// The result points into the constant table, so callers never free it, and must expect nullptr for
// an unknown title.
const Chore* FindChore(std::string_view title) {
  for (const Chore& chore : kChores) {
    if (chore.Title == title) return &chore;
  }
  return nullptr;
}

// The gem word may stand anywhere in the key.
bool IsItemEffectKey(std::string_view key) {
  return Contains(kItemEffectKeys, key) || key.find(kGemKey) != std::string_view::npos;
}

bool IsNumericEffectKey(std::string_view key) {
  return Contains(kNumericEffectKeys, key) || key.find(kGemKey) != std::string_view::npos;
}

bool IsAttributeEffectKey(std::string_view key) {
  return Contains(kAttributeEffectKeys, key);
}

}  // namespace tolvarin::names
