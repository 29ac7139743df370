/*
 * Adds a new action to a bar with a text-only, framed, at least 70-pixel-wide button, names both
 * the action and its button, and returns that button.
 */
#include "tool_button.h"

namespace ovalto {

QToolButton* AddToolButton(QToolBar* bar, const char* name, const QString& text, const QString& hint) {
  QAction* action = bar->addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setIconText(text);  // as written: the bar would drop a trailing "..."
  if (!hint.isEmpty()) action->setToolTip(hint);
  auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
  button->setObjectName(QLatin1String(name));
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(false);
  button->setMinimumWidth(70);
  return button;
}

}  // namespace ovalto
