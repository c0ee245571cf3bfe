#include "window/panels/headings.h"

#include <QLabel>
#include <algorithm>
#include <string_view>
#include <utility>

#include "window/panels/label_names.h"
#include "window/widgets/clicks.h"

namespace twinlark {
namespace {

struct Step {
  int label;
  std::u16string_view from;
  std::u16string_view to;
};

// Every arrow of the five cycles. The options heading never comes back to its first caption,
// and the about cycle's second text starts with a Latin O.
constexpr Step kSteps[] = {
    {kAboutHeading, u"Kestavon Twinlark", u"O Kestavon Twinlark"},
    {kAboutHeading, u"O Kestavon Twinlark", u"Добро пожаловать!!!"},
    {kAboutHeading, u"Добро пожаловать!!!", u"Здрасте..."},
    {kAboutHeading, u"Здрасте...", u"Привет, странник!"},
    {kAboutHeading, u"Привет, странник!", u"Приветствую!!!"},
    {kAboutHeading, u"Приветствую!!!", u"Игра начинается..."},
    {kAboutHeading, u"Игра начинается...", u"Kestavon Twinlark"},
    {kResultHeading, u"Вы победили!!!", u"Победитель!!!"},
    {kResultHeading, u"Победитель!!!", u"Поздравляю!!!"},
    {kResultHeading, u"Поздравляю!!!", u"Вы победили!!!"},
    {kResultHeading, u"Вы проиграли...", u"Игра проиграна..."},
    {kResultHeading, u"Игра проиграна...", u"Время вышло!!!"},
    {kResultHeading, u"Время вышло!!!", u"Попробуйте выиграть!!!"},
    {kResultHeading, u"Попробуйте выиграть!!!", u"Вы проиграли..."},
    {kOptionsHeading, u"Параметры игры", u"Настройки игры"},
    {kOptionsHeading, u"Настройки игры", u"Опции игры"},
    {kOptionsHeading, u"Опции игры", u"Установки игры"},
    {kOptionsHeading, u"Установки игры", u"Настройки игры"},
    {kRecordsHeading, u"Лучшие из лучших", u"Самые лучшие"},
    {kRecordsHeading, u"Самые лучшие", u"Рекордсмены"},
    {kRecordsHeading, u"Рекордсмены", u"Таблица рекордов"},
    {kRecordsHeading, u"Таблица рекордов", u"Рекорды"},
    {kRecordsHeading, u"Рекорды", u"Чемпионы"},
    {kRecordsHeading, u"Чемпионы", u"Лучшие игроки"},
    {kRecordsHeading, u"Лучшие игроки", u"Лучшие из лучших"},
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
