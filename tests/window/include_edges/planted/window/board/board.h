#pragma once

// Planted for the include check's own test: board/ may not include panels/.
#include "window/panels/panel.h"
