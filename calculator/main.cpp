#include <QApplication>
#include <QIcon>

#include "files.h"
#include "main_window.h"
#include "qt_message_box.h"
#include "qt_shell.h"
#include "qt_translations.h"
#include "qt_user_data.h"

int main(int argc, char** argv) {
  ovalto::LetWritesFailPastTheSizeLimit();
  QApplication application(argc, argv);
  // The application's name, not its display name: that would be appended to
  // every window caption.
  QApplication::setApplicationName(QStringLiteral("Ovalto 4"));
  QFont font = QApplication::font();
  font.setPointSize(8);
  QApplication::setFont(font);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/program_icon.png")));
  // Qt's standard pieces (the text fields' context menu, the calendar) speak
  // Russian like the rest of the window.
  ovalto::InstallRussianQtTexts();

  ovalto::QtMessageBoxes messages;
  ovalto::QtShell shell;
  ovalto::IniUserDataStore userData(ovalto::UserDataFilePath(), &messages);
  ovalto::TfMain window({messages, shell, userData});
  messages.SetParent(&window);
  window.show();
  return application.exec();
}
