#include "window/panels/headings.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "window/panels/label_names.h"
#include "window/widgets/clicks.h"

namespace twinlark {
namespace {

// A heading's cycle in the source language, compared and shown translated: each text leads to
// the next, the last back to texts[loopTo].
struct Cycle {
  int label;
  std::span<const char* const> texts;
  std::size_t loopTo;
};

// In every language each text of a heading's cycles differs from the others, or a cycle is cut
// short there, and fits the heading's one line.
constexpr const char* kAboutCycle[] = {
    QT_TRANSLATE_NOOP("Panels", "Kestavon Twinlark"),
    //: "About Kestavon Twinlark", its first letter a Latin O; one line of the heading.
    QT_TRANSLATE_NOOP("Panels", "O Kestavon Twinlark"),
    QT_TRANSLATE_NOOP("Panels", "Добро пожаловать!!!"),
    QT_TRANSLATE_NOOP("Panels", "Здрасте..."),
    QT_TRANSLATE_NOOP("Panels", "Привет, странник!"),
    QT_TRANSLATE_NOOP("Panels", "Приветствую!!!"),
    QT_TRANSLATE_NOOP("Panels", "Игра начинается..."),
};
constexpr const char* kWonCycle[] = {
    QT_TRANSLATE_NOOP("Panels", "Вы победили!!!"),
    QT_TRANSLATE_NOOP("Panels", "Победитель!!!"),
    QT_TRANSLATE_NOOP("Panels", "Поздравляю!!!"),
};
constexpr const char* kLostCycle[] = {
    QT_TRANSLATE_NOOP("Panels", "Вы проиграли..."),
    QT_TRANSLATE_NOOP("Panels", "Игра проиграна..."),
    QT_TRANSLATE_NOOP("Panels", "Время вышло!!!"),
    QT_TRANSLATE_NOOP("Panels", "Попробуйте выиграть!!!"),
};
constexpr const char* kOptionsCycle[] = {
    QT_TRANSLATE_NOOP("Panels", "Параметры игры"),
    QT_TRANSLATE_NOOP("Panels", "Настройки игры"),
    QT_TRANSLATE_NOOP("Panels", "Опции игры"),
    QT_TRANSLATE_NOOP("Panels", "Установки игры"),
};
constexpr const char* kRecordsCycle[] = {
    QT_TRANSLATE_NOOP("Panels", "Лучшие из лучших"),
    QT_TRANSLATE_NOOP("Panels", "Самые лучшие"),
    QT_TRANSLATE_NOOP("Panels", "Рекордсмены"),
    QT_TRANSLATE_NOOP("Panels", "Таблица рекордов"),
    QT_TRANSLATE_NOOP("Panels", "Рекорды"),
    QT_TRANSLATE_NOOP("Panels", "Чемпионы"),
    QT_TRANSLATE_NOOP("Panels", "Лучшие игроки"),
};

// The options heading never comes back to its first caption, and the about cycle's second text
// starts with a Latin O.
constexpr Cycle kCycles[] = {
    {kAboutHeading, kAboutCycle, 0},     {kResultHeading, kWonCycle, 0},
    {kResultHeading, kLostCycle, 0},     {kOptionsHeading, kOptionsCycle, 1},
    {kRecordsHeading, kRecordsCycle, 0},
};

QString Shown(const char* text) {
  return QCoreApplication::translate("Panels", text);
}

}  // namespace

std::optional<QString> NextHeading(int label, const QString& caption) {
  for (const Cycle& cycle : kCycles) {
    if (cycle.label != label)
      continue;
    const auto& texts = cycle.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (Shown(texts[i]) == caption)
        return Shown(texts[i + 1 < texts.size() ? i + 1 : cycle.loopTo]);
    }
  }
  return std::nullopt;
}

PanelLabels::PanelLabels(std::span<QLabel* const, kPanelLabels> labels,
                         std::function<void()> openLink, QObject* parent)
    : QObject(parent), openLink_(std::move(openLink)) {
  std::copy(labels.begin(), labels.end(), labels_.begin());
  auto* clicks = new ClickWatcher(this);
  for (int i = 0; i < kPanelLabels; ++i)
    clicks->Watch(labels_[i], i);
  connect(clicks, &ClickWatcher::clicked, this, &PanelLabels::Click);
}

void PanelLabels::Click(int label) {
  if (label == kLinkLabel) {
    openLink_();
    return;
  }
  if (label < 0 || label >= kPanelLabels)
    return;
  if (const auto next = NextHeading(label, labels_[label]->text()))
    labels_[label]->setText(*next);
}

}  // namespace twinlark
