// The yardstick of what a player meets: a plain Qt Widgets window, laid out as the game's, that
// answers the same inputs with the same changes on screen, each the plain Qt way, and nothing
// more. "Играть >" on a white panel over the board deals: 56 faces face up at once, then a 10 ms
// timer covers cells 1 to 56, one a step. A press on a cover shows its face (two that differ
// close after a second, or at the third press); the cover under the pointer is lighter; the
// arrow keys move a two-tone ring from cell to cell; Ctrl+N deals again. It runs until killed.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

namespace {

constexpr int kCells = 56;
constexpr int kPairs = 28;
constexpr int kNoCell = -1;

QRect CellRect(int cell) {
  return {32 * (cell % 8), 32 * (cell / 8), 32, 32};
}

QPixmap Solid(const QColor& colour, int side, qreal ratio) {
  QPixmap picture(QSize(side, side) * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(colour);
  return picture;
}

// A cover: lighter while the pointer is on it, and a press on it is the player's.
class Cover final : public QLabel {
 public:
  Cover(QWidget* parent, const QPixmap& normal, const QPixmap& hover, std::function<void()> press)
      : QLabel(parent), normal_(normal), hover_(hover), press_(std::move(press)) {
    setScaledContents(true);
    setPixmap(normal_);
  }

 protected:
  void enterEvent(QEnterEvent*) override { setPixmap(hover_); }
  void leaveEvent(QEvent*) override { setPixmap(normal_); }
  void mousePressEvent(QMouseEvent*) override { press_(); }

 private:
  QPixmap normal_;
  QPixmap hover_;
  std::function<void()> press_;
};

// The keyboard's ring: a dark and a light line, 2 px each, just around its cell.
class Ring final : public QWidget {
 public:
  explicit Ring(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  void Around(int cell) {
    setGeometry(CellRect(cell).adjusted(-2, -2, 2, 2) & parentWidget()->rect());
    raise();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const auto frame = [&painter](const QRect& r, const QColor& colour) {
      painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), colour);
      painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), colour);
      painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), colour);
      painter.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), colour);
    };
    frame(rect(), QColor(0x00, 0x08, 0x26));
    frame(rect().adjusted(2, 2, -2, -2), QColor(0xFF, 0xD2, 0x00));
  }
};

class Board final : public QWidget {
 public:
  explicit Board(QWidget* parent) : QWidget(parent), faceLayer_(new QWidget(this)) {
    setGeometry(0, 0, 257, 225);
    setFocusPolicy(Qt::StrongFocus);
    faceLayer_->setGeometry(rect());
    const qreal ratio = devicePixelRatioF();
    for (int pair = 0; pair < kPairs; ++pair)
      pictures_[pair] = Solid(QColor::fromHsv(pair * 360 / kPairs, 200, 230), 33, ratio);
    const QPixmap normal = Solid(QColor(0x30, 0x38, 0x80), 32, ratio);
    const QPixmap hover = Solid(QColor(0x50, 0x60, 0xC0), 32, ratio);
    for (int cell = 0; cell < kCells; ++cell) {
      faces_[cell] = new QLabel(faceLayer_);
      faces_[cell]->setGeometry(CellRect(cell).adjusted(0, 0, 1, 1));
      faces_[cell]->setScaledContents(true);
      faces_[cell]->hide();
    }
    for (int cell = 0; cell < kCells; ++cell) {
      covers_[cell] = new Cover(this, normal, hover, [this, cell] { Press(cell); });
      covers_[cell]->setGeometry(CellRect(cell));
      covers_[cell]->hide();
    }
    ring_ = new Ring(this);
    sweep_.setTimerType(Qt::PreciseTimer);
    sweep_.setInterval(10);
    QObject::connect(&sweep_, &QTimer::timeout, this, [this] { Step(); });
    wait_.setSingleShot(true);
    wait_.setInterval(1000);
    QObject::connect(&wait_, &QTimer::timeout, this, [this] { CoverOpenPair(); });
  }

  // The faces are shown inside their hidden layer, which is then shown once: showing 56
  // widgets one by one under the pointer would ask the X server where it is 56 times.
  void Deal() {
    std::array<int, kCells> pairs{};
    std::iota(pairs.begin(), pairs.end(), 0);
    std::shuffle(pairs.begin(), pairs.end(), *QRandomGenerator::global());
    wait_.stop();
    first_ = second_ = kNoCell;
    faceLayer_->hide();
    for (int cell = 0; cell < kCells; ++cell) {
      pair_[cell] = pairs[cell] / 2;
      faces_[cell]->setPixmap(pictures_[pair_[cell]]);
      faces_[cell]->show();
      covers_[cell]->hide();
    }
    faceLayer_->show();
    step_ = 0;
    sweep_.start();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    int column = cursor_ % 8;
    int row = cursor_ / 8;
    switch (event->key()) {
      case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
      case Qt::Key_Right:
        column = std::min(column + 1, 7);
        break;
      case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
      case Qt::Key_Down:
        row = std::min(row + 1, 6);
        break;
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    cursor_ = row * 8 + column;
    ring_->Around(cursor_);
    ring_->show();
  }

 private:
  void Step() {
    if (++step_ == kCells + 1) {
      sweep_.stop();
      return;
    }
    covers_[step_ - 1]->show();
    faces_[step_ - 1]->hide();
  }

  void Press(int cell) {
    cursor_ = cell;
    ring_->hide();
    if (second_ != kNoCell)
      CoverOpenPair();
    covers_[cell]->hide();
    faces_[cell]->show();
    if (first_ == kNoCell) {
      first_ = cell;
    } else if (pair_[first_] == pair_[cell]) {
      first_ = kNoCell;
    } else {
      second_ = cell;
      wait_.start();
    }
  }

  void CoverOpenPair() {
    wait_.stop();
    for (int cell : {first_, second_}) {
      covers_[cell]->show();
      faces_[cell]->hide();
    }
    first_ = second_ = kNoCell;
  }

  QWidget* faceLayer_;
  std::array<QPixmap, kPairs> pictures_;
  std::array<QLabel*, kCells> faces_{};
  std::array<Cover*, kCells> covers_{};
  std::array<int, kCells> pair_{};
  Ring* ring_ = nullptr;
  QTimer sweep_;
  QTimer wait_;
  int step_ = 0;
  int cursor_ = 0;
  int first_ = kNoCell;
  int second_ = kNoCell;
};

}  // namespace

int main(int argc, char** argv) {
  // Painted as the game paints, by plain image requests: the pair then compares what each
  // program does, not two roads to the screen.
  qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare game window"));

  auto* client = new QWidget(&window);
  client->setFixedSize(257, 242);
  client->setAutoFillBackground(true);
  QPalette grey = client->palette();
  grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  client->setPalette(grey);
  auto* board = new Board(client);
  auto* status = new QLabel(QStringLiteral("0"), client);
  status->setGeometry(0, 225, 257, 17);

  auto* panel = new QWidget(client);
  panel->setGeometry(0, 0, 257, 225);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  auto* play = new QPushButton(QStringLiteral("Играть >"), panel);
  play->setGeometry(160, 192, 81, 17);
  QObject::connect(play, &QPushButton::clicked, board, [panel, board] {
    panel->hide();
    board->setFocus();
    board->Deal();
  });
  play->setFocus();

  QAction* newGame = window.menuBar()->addAction(QStringLiteral("Новая игра"));
  newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  QObject::connect(newGame, &QAction::triggered, board, [board] { board->Deal(); });
  for (const char* caption : {"Опции", "Рекорды", "Выход"})
    window.menuBar()->addAction(QString::fromUtf8(caption));

  window.setCentralWidget(client);
  window.setFixedSize(257, window.menuBar()->sizeHint().height() + 242);
  window.show();
  return app.exec();
}
