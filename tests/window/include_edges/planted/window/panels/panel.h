#pragma once

#include "window/widgets/game_label.h"
