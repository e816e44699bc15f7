#pragma once

#include "engine/base/Utf8.h"

namespace engine::ui {

using engine::DecodeUtf8;

}  // namespace engine::ui
