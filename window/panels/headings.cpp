#include "window/panels/headings.h"

#include <QLabel>
#include <algorithm>
#include <string_view>
#include <utility>

#include "window/widgets/clicks.h"

namespace twinlark {
namespace {

constexpr int kLinkLabel = 3;

struct Step {
  int label;
  std::u16string_view from;
  std::u16string_view to;
};

// Every arrow of the five cycles. The options heading never comes back to its first caption,
// and the about cycle's second text starts with a Latin O.
constexpr Step kSteps[] = {
    {0, u"Kestavon Twinlark", u"O Kestavon Twinlark"},
    {0, u"O Kestavon Twinlark", u"Добро пожаловать!!!"},
    {0, u"Добро пожаловать!!!", u"Здрасте..."},
    {0, u"Здрасте...", u"Привет, странник!"},
    {0, u"Привет, странник!", u"Приветствую!!!"},
    {0, u"Приветствую!!!", u"Игра начинается..."},
    {0, u"Игра начинается...", u"Kestavon Twinlark"},
    {9, u"Вы победили!!!", u"Победитель!!!"},
    {9, u"Победитель!!!", u"Поздравляю!!!"},
    {9, u"Поздравляю!!!", u"Вы победили!!!"},
    {9, u"Вы проиграли...", u"Игра проиграна..."},
    {9, u"Игра проиграна...", u"Время вышло!!!"},
    {9, u"Время вышло!!!", u"Попробуйте выиграть!!!"},
    {9, u"Попробуйте выиграть!!!", u"Вы проиграли..."},
    {12, u"Параметры игры", u"Настройки игры"},
    {12, u"Настройки игры", u"Опции игры"},
    {12, u"Опции игры", u"Установки игры"},
    {12, u"Установки игры", u"Настройки игры"},
    {16, u"Лучшие из лучших", u"Самые лучшие"},
    {16, u"Самые лучшие", u"Рекордсмены"},
    {16, u"Рекордсмены", u"Таблица рекордов"},
    {16, u"Таблица рекордов", u"Рекорды"},
    {16, u"Рекорды", u"Чемпионы"},
    {16, u"Чемпионы", u"Лучшие игроки"},
    {16, u"Лучшие игроки", u"Лучшие из лучших"},
};

QStringView View(std::u16string_view text) {
  return QStringView(text.data(), text.size());
}

}  // namespace

std::optional<QString> NextHeading(int label, const QString& caption) {
  const auto* step = std::find_if(std::begin(kSteps), std::end(kSteps), [&](const Step& s) {
    return s.label == label && View(s.from) == caption;
  });
  if (step == std::end(kSteps))
    return std::nullopt;
  return View(step->to).toString();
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
