/*
 * Checks that a tool bar too narrow for its buttons moves the overflow behind its extension
 * button, and that the popup this opens lists the hidden actions with their enabled state and runs
 * the one chosen from it.
 */
#include "tool_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace ovalto {
namespace {

TEST(ToolButton, ThoseABarHasNoRoomForAreOfferedBehindMoreAndWork) {
  QWidget panel;
  auto* bar = new QToolBar(&panel);
  (new QVBoxLayout(&panel))->addWidget(bar);
  QStringList pressed, offered;
  for (const char* text : {"Расчет", "Диаграмма", "Печать", "MS Excel", "Назад"}) {
    QAction* action = AddToolButton(bar, text, QString::fromUtf8(text))->defaultAction();
    QObject::connect(action, &QAction::triggered, [&pressed, action] { pressed << action->text(); });
  }
  bar->actions()[2]->setEnabled(false);
  panel.resize(220, 80);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // Queued before the click, this zero-delay timer runs while the popup is open, so it can read
  // the menu. It marks a disabled entry with a trailing " -" and triggers the last entry.
  QTimer::singleShot(0, [&offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* item : menu->actions()) offered << item->text() + (item->isEnabled() ? "" : " -");
    menu->actions().last()->trigger();
    menu->close();
  });
  QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")), Qt::LeftButton);
  EXPECT_EQ(offered, QStringList({"Печать -", "MS Excel", "Назад"}));
  EXPECT_EQ(pressed, QStringList({"Назад"}));
}

}  // namespace
}  // namespace ovalto
