#include "window/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "assets/artwork.h"
#include "persistence/Registry.h"
#include "persistence/settings.h"
#include "persistence/store_read_batch.h"
#include "window/accessibility/window_reader.h"
#include "window/board/board.h"
#include "window/board/cover.h"
#include "window/board/face_pictures.h"
#include "window/keyboard/window_keys.h"
#include "window/panels/headings.h"
#include "window/panels/options_panel.h"
#include "window/panels/panel.h"
#include "window/panels/records_box.h"
#include "window/panels/result_panel.h"
#include "window/panels/status_bar.h"
#include "window/platform/first_frame.h"
#ifndef Q_OS_WIN
#include "window/platform/frame_hints.h"
#endif
#include "window/platform/ratio_watch.h"
#include "window/platform/visibility_watch.h"
#include "window/widgets/fonts.h"
#include "window/widgets/game_label.h"
#include "window/widgets/menu_bar.h"
#include "window/widgets/shape.h"
#include "window/widgets/stacking.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {

namespace {

constexpr int kClientWidth = 257;
constexpr int kClientHeight = 242;

}  // namespace

void EndProcessNow() {
  std::_Exit(EXIT_SUCCESS);
}

MainWindow::MainWindow(TimerFactory& timers, std::function<void()> endProcess,
                       UrlOpener openLink)
    : engineTimers_{
          timers.Make(QStringLiteral("timer"), 1000, [this] { game_.TimerTick(Timer::timer); }),
          timers.Make(QStringLiteral("wait"), 1000, [this] { game_.TimerTick(Timer::wait); }),
          timers.Make(QStringLiteral("starting"), 10,
                      [this] { game_.TimerTick(Timer::starting); }),
          timers.Make(QStringLiteral("finishing"), 10,
                      [this] { game_.TimerTick(Timer::finishing); }),
      },
      blinking_(timers.Make(QStringLiteral("blinking"), 500, [this] { records_.BlinkingTick(); })),
      game_(*this, *this, random_),
      records_(*this),
      endProcess_(std::move(endProcess)) {
  setObjectName(QStringLiteral("main"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Kestavon Twinlark"));
#ifndef Q_OS_WIN
  frameHints_ = std::make_unique<FrameHints>(*this);
#endif

  BuildMenus();
  BuildClient();
  RenderPictures(screen()->devicePixelRatio());
  BuildPanelContent(std::move(openLink));
  ratioWatch_ = std::make_unique<RatioWatch>(*this, pictureRatio_,
                                             [this](qreal ratio) { RatioChanged(ratio); });

  // The menu bar has its height only now that it holds its commands and font.
  setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);

  // The records highlight is on at creation; the first close of a panel switches it off. Its
  // blinking wakes the game only while the records panel is on screen.
  blinking_->SetUnseen(true);
  recordsSeen_ = std::make_unique<VisibilityWatch>(
      panel(kRecordsBox), [this](bool shown) { blinking_->SetUnseen(!shown); });
  blinking_->SetEnabled(true);

  Load();

  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));

  // A session that ends closes no window: store the settings and records as the close box does.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { Unload(); });

  keys_ = std::make_unique<WindowKeys>(
      *this, *board_, game_.state().cellShell, *panels_, *options_, *result_, *labels_[kLinkLabel],
      [this] { OpenLink(); }, *NewG_);
  reader_ = std::make_unique<WindowReader>(ReaderParts{
      *board_, *faces_, keys_->boardKeys(), game_.state(), *panels_, labels_, *options_, *result_,
      *recordsBox_, *status_, [this] { return blinking_->Enabled(); }, [this] { OpenLink(); }});
  connect(panels_, &PanelStack::Changed, this, &MainWindow::PanelsChanged);
  PanelsChanged();

  // The cells paint nothing until a deal, but their layer's show marks the whole board for a
  // paint: shown after the first frame, it painted the board and the about panel again.
  new FirstFrameWatch(
      *this, [this] { board_->ShowCells(); }, [this] { AfterFirstFrame(); });
}

// Torn down in this order before the widgets go: no panel change reaches the keys or the reader
// any more; the reader, which reads the keys and every element; the keys; then the watches, so
// that no ratio change or visibility reaches a window half torn down.
MainWindow::~MainWindow() {
  disconnect(panels_, nullptr, this, nullptr);
  reader_.reset();
  keys_.reset();
  ratioWatch_.reset();
  recordsSeen_.reset();
}

// The focus moves first, so that the reader tells a shown panel's news on the button that has
// the focus.
void MainWindow::PanelsChanged() {
  keys_->FocusFront();
  reader_->PanelsChanged();
}

// The covers' pictures, the link's cursor, the window icon's six sizes, a first start's default
// records table and the cache's copies of what was drawn are not part of the first frame: they
// follow it.
void MainWindow::AfterFirstFrame() {
  RenderUnseenPictures();
#ifndef Q_OS_WIN
  artwork::StoreRenderedCopies();
#endif
  if (std::exchange(defaultRecordsUnstored_, false))
    records_.PutScores();
  setWindowIcon(artwork::AppIcon());
  // Where Qt draws the title bar itself (Wayland), the bar is drawn again only with the window's
  // next paint: one pixel's repaint brings the icon and the title laid out beside it.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    update(QRect(0, 0, 1, 1));
}

void MainWindow::BuildMenus() {
  auto* bar = new MenuBar(this);
  setMenuBar(bar);
  bar->setFont(PanelFont());
  const auto add = [bar](const char* name, const char* caption, auto handler, auto* window) {
    QAction* action = bar->addAction(QCoreApplication::translate("Menu", caption));
    action->setObjectName(QString::fromUtf8(name));
    connect(action, &QAction::triggered, window, handler);
    return action;
  };
  NewG_ = add("NewG", QT_TRANSLATE_NOOP("Menu", "Новая игра"), &MainWindow::NewGClick, this);
  Options_ = add("Options", QT_TRANSLATE_NOOP("Menu", "Опции"), &MainWindow::OptionsClick, this);
  Records_ = add("Records", QT_TRANSLATE_NOOP("Menu", "Рекорды"), &MainWindow::RecordsClick, this);
  ExitGame_ = add("ExitGame", QT_TRANSLATE_NOOP("Menu", "Выход"), &MainWindow::ExitGameClick, this);
  DisableElements();
}

void MainWindow::BuildClient() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setAutoFillBackground(true);
  QPalette grey = client->palette();
  grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  client->setPalette(grey);
  setCentralWidget(client);

  board_ = new Board(client);
  faces_ = new FacePictures(*board_, this);
  for (int16_t cell = 1; cell <= kCells; ++cell)
    connect(board_->cover(cell), &Cover::MouseDown, this,
            [this](int16_t pressed) { game_.CoverMouseDown(pressed); });

  std::array<Panel*, 4> panels{};
  panels[kAboutBox] =
      new Panel(kAboutBox, QStringLiteral("about_box"),
                QCoreApplication::translate("Panels", "Играть >"), {160, 192, 81, 17}, client);
  panels[kResultBox] =
      new Panel(kResultBox, QStringLiteral("result_box"),
                QCoreApplication::translate("Panels", "Играть заного"), {144, 192, 97, 17}, client);
  panels[kParamBox] = new Panel(kParamBox, QStringLiteral("param_box"),
                                QCoreApplication::translate("Panels", "Закрыть и сохранить"),
                                {56, 192, 169, 17}, client);
  status_ = new StatusBar(client);
  panels[kRecordsBox] =
      new Panel(kRecordsBox, QStringLiteral("records_box"),
                QCoreApplication::translate("Panels", "Закрыть"), {168, 200, 81, 17}, client);
  StackFrontToBack({panels[kRecordsBox], status_, panels[kParamBox], panels[kResultBox],
                    panels[kAboutBox], board_});
  for (Panel* panel : panels)
    connect(panel->closeButton(), &xpcmdbutton::Click, this, &MainWindow::CloseClick);
  panels_ = new PanelStack(panels, this);

  labels_ = MakeLabels(panels);

  Panel& about = panel(kAboutBox);
  StackFrontToBack({about.closeButton(), labels_[kSiteInvite], labels_[kLinkLabel],
                    labels_[kCreditLabel], labels_[kAboutText], labels_[kAboutHeading],
                    about.icon()});

  result_ = std::make_unique<ResultPanel>(panel(kResultBox), *labels_[kResultHeading],
                                          *labels_[kResultMessage], *labels_[kNamePrompt]);
  connect(result_->recordsButton(), &xpcmdbutton::Click, this, &MainWindow::RecClick);

  recordsBox_ = std::make_unique<RecordsBox>(panel(kRecordsBox));
}

// The panels' pictures, which the first frame shows; the rest follow it.
void MainWindow::RenderPictures(qreal ratio) {
  pictureRatio_ = ratio;
  faces_->SetRatio(ratio);
  const QPixmap background = artwork::Background(ratio);
  const QPixmap icon = artwork::PanelIcon(ratio);
  for (Panel* panel : panels_->panels())
    panel->SetPictures(background, icon);
  if (unseenRendered_)
    RenderUnseenPictures(true);
}

// The covers, on the board and as the options' previews, and the link's cursor: rendered after
// the first frame, or before it if a deal or the options panel come first; then at every new
// ratio when forced. The board's cells come on screen with them, if the first frame has not
// brought them.
void MainWindow::RenderUnseenPictures(bool force) {
  if (std::exchange(unseenRendered_, true) && !force)
    return;
  board_->ShowCells();
  for (int style = 0; style < kCellStyles; ++style) {
    coverPictures_.normal[style] = artwork::Cover(style, false, pictureRatio_);
    coverPictures_.hover[style] = artwork::Cover(style, true, pictureRatio_);
  }
  options_->ShowPreviews();
  hover_->Refresh();
  labels_[kLinkLabel]->setCursor(artwork::LinkCursor(pictureRatio_));
}

// The window is now on a screen of another scale: every picture again, rendered for it, and
// the button faces from the strip that fits it.
void MainWindow::RatioChanged(qreal ratio) {
  RenderPictures(ratio);
  for (xpcmdbutton* button : findChildren<xpcmdbutton*>())
    button->DrawRestFace();
}

// The options panel's previews and time box, the cover hover, and the labels' Click.
void MainWindow::BuildPanelContent(UrlOpener openLink) {
  Panel& param = panel(kParamBox);
  const GameState& settings = game_.state();
  options_ =
      std::make_unique<OptionsPanel>(param, coverPictures_, settings.timeLimit, settings.cellShell);
  connect(options_.get(), &OptionsPanel::StyleChosen, this,
          [this](int16_t style) { game_.SetCellShell(style); });
  connect(options_.get(), &OptionsPanel::LimitChosen, this, [this](int16_t seconds) {
    game_.SetTimeLimit(seconds);
    labels_[kMinutesCaption]->setText(MinutesCaption(seconds));
  });
  options_->op_ttime()->setFont(PanelFont());
  StackFrontToBack({options_->op_ttime(), param.closeButton(), labels_[kMinutesCaption],
                    labels_[kLimitCaption], options_->cell(2), options_->cell(1), options_->cell(0),
                    param.icon(), labels_[kOptionsHeading], labels_[kStyleCaption],
                    options_->cellselect()});

  std::array<QLabel*, kCells> covers{};
  std::copy(board_->covers().begin(), board_->covers().end(), covers.begin());
  hover_ = std::make_unique<CoverHover>(covers, coverPictures_, settings.cellShell);

  link_ = std::make_unique<LinkOpener>(*labels_[kLinkLabel], std::move(openLink));
  std::array<QLabel*, kLabels> labels{};
  std::copy(labels_.begin(), labels_.end(), labels.begin());
  labelClicks_ = std::make_unique<PanelLabels>(labels, [this] { OpenLink(); });
}

// A link that no browser took says so beneath it, as its tool tip, until a browser takes it;
// and to a reader on the link.
void MainWindow::OpenLink() {
  GameLabel* link = labels_[kLinkLabel];
  if (link_->Open()) {
    link->setToolTip({});
    return;
  }
  link->setToolTip(LinkFailedText());
  // After the click's own events, which hide a tip shown during them.
  QTimer::singleShot(0, link, [link] {
    QToolTip::showText(link->mapToGlobal(QPoint(0, link->height())), link->toolTip(), link);
  });
  if (reader_)
    reader_->LinkFailed(LinkFailedText());
}

// The start-up, in its order, before the window is first shown.
void MainWindow::Load() {
  const StoreReadBatch batch;
  int16_t timeLimit = game_.timeLimit();
  int16_t cellShell = game_.cellShell();
  ReadSettings(timeLimit, cellShell);
  game_.SetTimeLimit(timeLimit);
  game_.SetCellShell(cellShell);
  options_->ShowStoredStyle();
  options_->ShowStoredLimit();
  labels_[kMinutesCaption]->setText(MinutesCaption(game_.timeLimit()));
  defaultRecordsUnstored_ = records_.ReadScores();
  hover_->ShowNormalCovers();
}

void MainWindow::Unload() {
  records_.StoreAtShutDown(SettingsValues(game_.timeLimit(), game_.cellShell()), kShutDownLockWait);
#ifndef Q_OS_WIN
  artwork::StoreRenderedCopies();
#endif
}

void MainWindow::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
}

BoardKeys& MainWindow::boardKeys() const {
  return keys_->boardKeys();
}

Cover& MainWindow::cover(int16_t cell) const {
  return *board_->cover(cell);
}

// A deal's faces drawn afresh go to the cache once the sweep is over.
void MainWindow::NewGClick() {
  RenderUnseenPictures();
  game_.NewGame();
#ifndef Q_OS_WIN
  if (artwork::HasUnstoredCopies())
    QTimer::singleShot(1000, this, [] { artwork::StoreRenderedCopies(); });
#endif
}

void MainWindow::OptionsClick() {
  RenderUnseenPictures();
  game_.Paused(1);
  panels_->Show(kParamBox);
  DisableElements();
}

void MainWindow::RecordsClick() {
  game_.Paused(1);
  panels_->Show(kRecordsBox);
  DisableElements();
}

void MainWindow::ExitGameClick() {
  endProcess_();
}

void MainWindow::CloseClick() {
  EnableElements();
  HidePanels();
  blinking_->SetEnabled(false);
  recordsBox_->highlight().hide();
  game_.Paused(0);
  if (!game_.gameRunning())
    NewGClick();
}

// A time that does not enter the table would leave the player with only "Выход": uncover
// "Играть заного" beneath the button instead.
void MainWindow::RecClick() {
  if (!records_.WriteScore(result_->Name(), game_.state().elapsed)) {
    result_->HideRecordsButton();
    panels_->ControlsChanged();
  }
}

}  // namespace twinlark
