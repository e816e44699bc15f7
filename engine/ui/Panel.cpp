#include "engine/ui/Panel.h"
