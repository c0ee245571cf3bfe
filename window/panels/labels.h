#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "window/panels/label_names.h"
#include "window/widgets/game_label.h"

namespace twinlark {

class Panel;

// The panels' label array lbl(0..22), each in its panel with its first caption, place and look.
// panels are about_box, result_box, param_box and records_box. Within a panel the labels are
// created, not stacked: each panel orders its elements front to back itself.
std::array<GameLabel*, kLabels> MakeLabels(const std::array<Panel*, 4>& panels);

// The unit beside the minutes box for a limit of timeLimit seconds: "минут" after any number, as
// the game is written; a language whose words change with the number takes the form that the
// minutes need, a part of a minute counting as a whole one.
QString MinutesCaption(int16_t timeLimit);

// The address of the game's page on the about panel, the same in every language.
inline constexpr char kPageAddress[] = "www.example.org/twinlark";

}  // namespace twinlark
