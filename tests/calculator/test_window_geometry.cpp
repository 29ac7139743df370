#include "window_geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "main_window.h"
#include "recording_message_boxes.h"
#include "recording_shell.h"

namespace ovalto {
namespace {

TEST(MainWindowGeometry, TheFrameIsPartOfTheLaidOutSize) {
  const QMargins openbox(1, 20, 1, 1);
  const WindowGeometry exact = MainWindowGeometry(QRect(0, 0, 1024, 768), openbox);
  EXPECT_EQ(exact.Frame, QRect(0, 0, 1024, 768));
  EXPECT_EQ(exact.Client, QRect(1, 20, 1022, 747));

  const WindowGeometry large = MainWindowGeometry(QRect(0, 0, 1920, 1050), openbox);
  EXPECT_EQ(large.Frame, QRect(448, 141, 1024, 768)) << "in the middle of the free area";

  // A laptop of 1366 × 768 with a panel of 32 pixels on top.
  const WindowGeometry lower = MainWindowGeometry(QRect(0, 32, 1366, 736), openbox);
  EXPECT_EQ(lower.Frame, QRect(171, 32, 1024, 736));
  EXPECT_EQ(lower.Client, QRect(172, 52, 1022, 715));
}

// The part of the widget that no widget it lies in cuts off, in the
// coordinates of the window's client area.
QRect UncutPart(const QWidget& widget, const QWidget& client) {
  QRect part = widget.rect();
  for (const QWidget* w = &widget; w != &client; w = w->parentWidget()) {
    part = part.translated(w->pos()) & w->parentWidget()->rect();
  }
  return part;
}

void ExpectWhollyShown(const TfMain& window, std::initializer_list<const char*> names) {
  const QWidget& client = *window.centralWidget();
  for (const char* name : names) {
    const auto* widget = window.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_TRUE(widget->isVisible()) << name;
    EXPECT_EQ(UncutPart(*widget, client).size(), widget->size()) << name;
  }
}

void Click(const TfMain& window, const char* name) { window.findChild<QAbstractButton*>(name)->click(); }

// The tests' desktop has a screen for each: the free areas of 1280 × 1024 and
// 1024 × 768 screens with a panel of 40 and 30 pixels, of a 1366 × 768 laptop
// with one of 32 and of a 1920 × 1080 laptop at 150 % with one of 30.
TEST(MainWindowOnTheScreensOfEngineers, TheWindowAndEveryButtonOfItsScreensAreInside) {
  for (const QSize area : {QSize(1280, 984), QSize(1024, 738), QSize(1366, 736), QSize(1280, 690)}) {
    SCOPED_TRACE(::testing::Message() << area.width() << " x " << area.height());
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
      if (candidate->availableSize() == area) screen = candidate;
    }
    ASSERT_NE(screen, nullptr) << "the tests' desktop lacks the screen";

    QTemporaryDir programFolder;
    testing::RecordingMessageBoxes messages;
    testing::RecordingShell shell;
    testing::MemoryUserData userData;
    TfMain window{{messages, shell, userData, programFolder.path()}};
    // The screens lie side by side on one desktop: a window is on the one
    // under it.
    window.move(screen->geometry().topLeft());
    window.show();
    QApplication::processEvents();
    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(window.frameGeometry().size(), QSize(1024, 768).boundedTo(area));

    ExpectWhollyShown(window, {"ImRR1", "ImRR2", "ImRR3"});
    window.ImMainMouseUp(1);
    ExpectWhollyShown(window, {"BackB"});
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(window.findChild<QLabel*>("L11125"), &click);  // the kind with the tallest grid
    QApplication::processEvents();
    ExpectWhollyShown(window, {"bbCalk", "bbDiag", "bbPrnt", "bbExcel", "tbDown"});
    window.bbDiagClick();
    QApplication::processEvents();
    ExpectWhollyShown(window, {"pnDIAG", "bbCalk", "bbDiag", "bbPrnt", "bbExcel", "tbDown"});
    window.bbDiagClick();
    Click(window, "tbDown");
    Click(window, "BackB");

    window.ImMainMouseUp(3);
    QApplication::processEvents();
    ExpectWhollyShown(window, {"bbOpen", "bbDelP", "ToolButton5"});
    Click(window, "ToolButton5");
    window.ImMainMouseUp(2);
    QApplication::processEvents();
    ExpectWhollyShown(window,
                      {"bbADS", "bb1", "bb2", "bb3", "bb4", "bbADD", "bbDEL", "bbVDM", "bbCLK", "bbSave", "bbOtm"});
    EXPECT_TRUE(messages.Shown.empty()) << messages.Shown[0].Text;
  }
}

}  // namespace
}  // namespace ovalto
