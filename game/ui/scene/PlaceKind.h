#pragma once

#include <string>
#include <vector>

namespace tolvarin {

// The kind of a place, for the backdrop painted behind its cards.
enum class PlaceKind { Campus, Street, Indoors, Hills, Coast, Island };

// From the words of the place's name, then of its parents' names (nearest first): 宿舍 and
// 图书馆 are indoors, 商业街 and 江湾镇 streets, 后山 hills, 码头 and 海滩 coast, 岛 an island;
// anything else is campus.
PlaceKind PlaceKindOf(const std::string& name, const std::vector<std::string>& parents = {});

}  // namespace tolvarin
