#include "window/panels/link_opener.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <array>
#include <vector>

#include "window/panels/headings.h"

namespace twinlark {
namespace {

TEST(LinkUrl, AddressWithoutASchemeOpensAsHttps) {
  struct Case {
    const char* caption;
    const char* url;
  };
  const Case cases[] = {
      {"www.example.org/twinlark", "https://www.example.org/twinlark"},
      {"example.org", "https://example.org"},
      {"https://www.example.org/twinlark", "https://www.example.org/twinlark"},
      {"http://example.org/a?b=c", "http://example.org/a?b=c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LinkUrl(QString::fromLatin1(c.caption)), QUrl(QString::fromLatin1(c.url)))
        << c.caption;
  }
}

// The about panel's labels with the link among them; the opener only records.
class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kPanelLabels; ++i)
      labels_[i] = new QLabel(&panel_);
    labels_[3]->setText(QStringLiteral("www.example.org/twinlark"));
    opener_ = std::make_unique<LinkOpener>(*labels_[3], [this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    });
    clicks_ = std::make_unique<PanelLabels>(labels_, [this] { opener_->Open(); });
  }

  QWidget panel_;
  std::array<QLabel*, kPanelLabels> labels_{};
  std::unique_ptr<LinkOpener> opener_;
  std::unique_ptr<PanelLabels> clicks_;
  std::vector<QUrl> opened_;
};

// The link opens what its caption reads at the click, not at the start; the caption as the
// about panel starts with is opened by the window's own test, and the other labels' clicks are
// the headings' test.
TEST_F(LinkTest, LeftClickOnTheLinkOpensWhatItsCaptionReadsThen) {
  labels_[3]->setText(QStringLiteral("http://example.org/other"));
  QTest::mouseClick(labels_[3], Qt::RightButton);
  EXPECT_TRUE(opened_.empty()) << "only the left button clicks";
  QTest::mouseClick(labels_[3], Qt::LeftButton);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], QUrl(QStringLiteral("http://example.org/other")));
}

}  // namespace
}  // namespace twinlark
