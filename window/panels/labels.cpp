/*
 * Builds the labels of the four panels from one table of places, captions and looks. MakeLabels
 * walks the table, creates each label in its panel, translates its caption, applies its font and
 * colour, and files it under the label's own number. The ten rank labels are computed from their
 * row instead of being written out. The minutes unit is set last, because its wording depends on a
 * number; MinutesCaption gives it for any limit.
 */
#include "window/panels/labels.h"

#include <QCoreApplication>
#include <QRect>

#include "window/panels/panel.h"
#include "window/widgets/fonts.h"

namespace twinlark {

namespace {

enum class Look { plain, bold, heading, link, rank };

struct LabelLayout {
  int16_t index;
  int panel;  // 0 about, 1 result, 2 options, 3 records
  QRect place;
  const char* caption;  // in the source language, translated as the label is made
  Look look;
  // False keeps the label hidden even when its panel opens.
  bool shown;
};

// Rows 2, 6 and 8 have smaller rank labels.
QRect RankPlace(int row) {
  const bool small = row == 2 || row == 6 || row == 8;
  // Rows start 16 pixels apart from y 40: row 2 is at y 72 and 24 by 13, row 3 at y 88 and 25 by
  // 17.
  return {48, 40 + 16 * row, small ? 24 : 25, small ? 13 : 17};
}

const char* RankCaption(int row) {
  static constexpr std::array<const char*, 10> kCaptions = {"1.", "2.", "3.", "4.", "5.",
                                                            "6.", "7.", "8.", "9.", "10."};
  return kCaptions[row];
}

std::array<LabelLayout, kLabels> Layouts() {
  std::array<LabelLayout, kLabels> layouts = {{
      {kAboutHeading,
       0,
       {56, 16, 193, 25},
       QT_TRANSLATE_NOOP("Panels", "Kestavon Twinlark"),
       Look::heading,
       true},
      {kAboutText,
       0,
       {56, 40, 193, 89},
       QT_TRANSLATE_NOOP("Panels",
                         "Замечательная игра для развития памяти: нужно отрыть два "
                         "повторяющихся рисунка. Включайте память, запоминайте рисунки и "
                         "вперед!!!"),
       Look::plain,
       true},
      {kCreditLabel,
       0,
       {56, 160, 201, 17},
       QT_TRANSLATE_NOOP("Panels", "© Студия Kestavon, 2026"),
       Look::bold,
       true},
      {kLinkLabel, 0, {56, 136, 200, 13}, kPageAddress, Look::link, true},
      {kSiteInvite,
       0,
       {56, 120, 201, 17},
       QT_TRANSLATE_NOOP("Panels", "Заходите также на мой сайт:"),
       Look::plain,
       true},
      {kNamePrompt,
       1,
       {56, 104, 201, 17},
       QT_TRANSLATE_NOOP("Panels", "Введите Ваше имя:"),
       Look::plain,
       false},
      {kLimitCaption,
       2,
       {56, 120, 121, 17},
       QT_TRANSLATE_NOOP("Panels", "Играть на время:"),
       Look::plain,
       true},
      {kMinutesCaption, 2, {104, 136, 57, 17}, "", Look::plain, true},
      {kResultMessage, 1, {56, 40, 193, 145}, "", Look::plain, true},
      {kResultHeading,
       1,
       {56, 16, 193, 25},
       QT_TRANSLATE_NOOP("Panels", "Вы победили!!!"),
       Look::heading,
       true},
      {kStyleCaption,
       2,
       {56, 40, 193, 17},
       QT_TRANSLATE_NOOP("Panels", "Вид ячейки:"),
       Look::plain,
       true},
      {kOptionsHeading,
       2,
       {56, 16, 193, 25},
       QT_TRANSLATE_NOOP("Panels", "Параметры игры"),
       Look::heading,
       true},
      {kRecordsHeading,
       3,
       {56, 16, 193, 25},
       QT_TRANSLATE_NOOP("Panels", "Лучшие из лучших"),
       Look::heading,
       true},
  }};
  // The entries written out above fill slots 0 to 12, the ranks 13 to 22. A slot is not a label
  // number: row 0 goes to slot 13 but carries index 15. An entry added above must shift the 13
  // too.
  for (int row = 0; row < 10; ++row) {
    layouts[13 + row] = {kRankLabels[row], 3, RankPlace(row), RankCaption(row), Look::rank, true};
  }
  return layouts;
}

void ApplyLook(GameLabel& label, Look look) {
  switch (look) {
    case Look::plain:
      label.setFont(PanelFont());
      break;
    case Look::bold:
      label.setFont(PanelBoldFont());
      break;
    case Look::heading:
      label.setFont(HeadingFont());
      break;
    case Look::link: {
      QFont font = PanelBoldFont();
      font.setUnderline(true);
      label.setFont(font);
      // Changing a copy of the label's palette keeps its other colours.
      QPalette palette = label.palette();
      palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
      label.setPalette(palette);
      break;
    }
    case Look::rank:
      label.setFont(PanelBoldFont());
      // Right alignment lines up the dots of "1." and "10.", whose labels are equally wide.
      label.setAlignment(Qt::AlignRight | Qt::AlignTop);
      break;
  }
}

}  // namespace

QString MinutesCaption(int16_t timeLimit) {
  // Rounds a started minute up: 60 seconds give 1, 61 give 2, and 0 stays 0. The number only picks
  // the plural form and does not appear in the text.
  const int minutes = timeLimit / 60 + (timeLimit % 60 > 0 ? 1 : 0);
  //: The unit after the minutes box's digit, which counts it.
  return QCoreApplication::translate("Panels", "минут", nullptr, minutes);
}

std::array<GameLabel*, kLabels> MakeLabels(const std::array<Panel*, 4>& panels) {
  std::array<GameLabel*, kLabels> labels{};
  for (const LabelLayout& layout : Layouts()) {
    auto* label = new GameLabel(panels[layout.panel]);
    label->setObjectName(QStringLiteral("lbl_%1").arg(layout.index));
    label->setGeometry(layout.place);
    // kPageAddress has no translation mark, and translate returns a text without a translation
    // unchanged.
    label->setText(QCoreApplication::translate("Panels", layout.caption));
    ApplyLook(*label, layout.look);
    label->setVisible(layout.shown);
    // The table's indices cover 0 to 22 once each, so no entry of labels stays null.
    labels[layout.index] = label;
  }
  labels[kMinutesCaption]->setText(MinutesCaption(0));
  return labels;
}

}  // namespace twinlark
