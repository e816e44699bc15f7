#pragma once

namespace tolvarin {

// What a picture shows; a painted icon takes its tile colour from it.
enum class IconKind : int { Item, Equipment, Skill, GongFa, Scene, Object, Person };

}  // namespace tolvarin
