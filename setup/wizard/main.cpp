/*
 * Starts the installer's wizard: it builds a Qt application with an 8-point font and Russian Qt
 * texts, gathers the services the wizard uses (message boxes, the user data store, the built-in
 * payload, the home, data, config and desktop folders, a pause and a folder browse), hands them to
 * the window and runs the event loop.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QStandardPaths>
#include <QThread>

#include "desktop_folder.h"
#include "files.h"
#include "payload_resource.h"
#include "qt_translations.h"
#include "qt_user_data.h"
#include "setup_window.h"

namespace {

constexpr int kPauseMs = 1500;

}  // namespace

int main(int argc, char** argv) {
  ovalto::LetWritesFailPastTheSizeLimit();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Установка программы Ovalto 4"));
  QFont font = QApplication::font();
  font.setPointSize(8);
  QApplication::setFont(font);
  // The folder browse is Qt's own dialog: in Russian, like the rest of the window, wherever the
  // desktop has Qt's translations.
  ovalto::InstallRussianQtTexts();

  ovalto::QtMessageBoxes messages(setup::InstallerMessageTexts());
  ovalto::IniUserDataStore userData(ovalto::UserDataFilePath(), &messages);
  setup::SetupServices services{messages, userData, {}, {}, {}, {}, {}};
  services.Payload = setup::BuiltInPayload();
  services.Home = QDir::homePath().toStdString();
  services.Places.DataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  services.Places.ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
  services.Places.DesktopFolder = setup::DesktopFolder(services.Home, services.Places.ConfigHome);
  // Waits a little over kPauseMs while still handling events every 10 ms, so the window keeps
  // repainting and answering during the pause.
  services.Pause = [] {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() <= kPauseMs) {
      QApplication::processEvents();
      QThread::msleep(10);
    }
  };

  setup::TfMain* window = nullptr;
  // The pointer is captured by reference and stays null until the wizard exists, so a browse
  // before then opens a dialog with no parent.
  services.BrowseFolder = [&window]() -> std::string {
    return QFileDialog::getExistingDirectory(window, QStringLiteral("Выбор каталога программы Ovalto 4"),
                                             QDir::homePath())
        .toStdString();
  };
  setup::TfMain wizard(std::move(services));
  window = &wizard;
  messages.SetParent(&wizard);
  wizard.show();
  return application.exec();
}
