/*
 * A dialog for editing the user data that is printed: a two-column grid of fields beside a
 * vertical bar with Apply and Cancel. Each time it is shown it centres on the primary screen,
 * splits the columns and loads the stored values. Apply commits the cell being typed, writes the
 * changes measured against what was loaded, and sets bbOKTag_. GetUserData runs the dialog modally
 * and returns the grid's values only after Apply.
 */
#include "dialogs/tf_get_data.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QToolBar>

#include "pictures.h"
#include "qt_user_data_grid.h"

namespace ovalto {

namespace {

constexpr int kRowHeight = 19;

// The button is parented to the bar and added to it, so the bar owns it; it shows a 24-pixel icon
// with its text underneath.
QToolButton* AddButton(QToolBar* bar, const char* name, const QString& text, Picture picture) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QLatin1String(name));
  button->setText(text);
  button->setToolTip(text);
  button->setIcon(QIcon(LoadPicture(picture)));
  button->setIconSize(QSize(24, 24));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  bar->addWidget(button);
  return button;
}

}  // namespace

TfGetData::TfGetData(UserDataStore& store, QWidget* parent) : QDialog(parent), store_(store) {
  setObjectName(QStringLiteral("fGetData"));
  setWindowTitle(QStringLiteral("Введите данные для печати"));
  setFixedSize(451, 124);
  // The captions' third of the grid holds "Наименование объекта" only in a
  // face as narrow as the one the dialog was laid out for.
  QFont narrow = font();
  narrow.setPixelSize(10);
  narrow.setStretch(88);
  setFont(narrow);

  SGD_ = new QTableWidget(this);
  SGD_->setObjectName(QStringLiteral("SGD"));
  SetUpUserDataGrid(*SGD_, kUserDataFields, kRowHeight);
  // Interactive lets the user drag the column border, while the starting widths are set in
  // FormShow.
  SGD_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  auto* bar = new QToolBar(this);
  bar->setOrientation(Qt::Vertical);
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bbOK_ = AddButton(bar, "bbOK", QStringLiteral("Применить"), Picture::ButtonApply);
  bbOtm_ = AddButton(bar, "bbOtm", QStringLiteral("Отменить"), Picture::ButtonCancel);
  connect(bbOK_, &QToolButton::clicked, this, &TfGetData::bbOKClick);
  connect(bbOtm_, &QToolButton::clicked, this, &TfGetData::bbOtmClick);

  // With no margins or spacing, the grid (stretch 1) takes all the width the bar leaves.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(SGD_, 1);
  layout->addWidget(bar);
}

void TfGetData::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The dialog is centred before the base event runs, and FormShow then reloads the grid on
    // every show.
    move(screen->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
  FormShow();
}

void TfGetData::FormShow() {
  // Activating the layout first gives the viewport its laid-out width before the columns are
  // split. Example: a 400-pixel viewport gives 133 to the captions and 261 to the values.
  layout()->activate();
  const int width = SGD_->viewport()->width();
  SGD_->setColumnWidth(0, width / 3);
  SGD_->setColumnWidth(1, width - width / 3 - 6);
  // shown_ keeps the loaded values, so bbOKClick can hand WriteUserDataChanges both the loaded and
  // the edited sets.
  shown_ = ReadUserDataValues(store_);
  for (int row = 0; row < kUserDataRowCount; ++row) SGD_->item(row, 1)->setText(QString::fromStdString(shown_[row]));
  SGD_->setFocus();
  SGD_->setCurrentCell(0, 1);
}

UserDataValues TfGetData::Values() const {
  UserDataValues values;
  for (int row = 0; row < kUserDataRowCount; ++row) values[row] = SGD_->item(row, 1)->text().toStdString();
  return values;
}

void TfGetData::bbOKClick() {
  // Leaving the cell hands a text still being typed to the grid.
  SGD_->setCurrentIndex(QModelIndex());
  WriteUserDataChanges(store_, shown_, Values());
  // GetUserData reads this tag after exec returns to tell Apply apart from any other way of
  // closing the dialog.
  bbOKTag_ = 1;
  accept();
}

void TfGetData::bbOtmClick() { reject(); }

std::optional<UserDataValues> GetUserData(QWidget* parent, UserDataStore& store) {
  TfGetData dialog(store, parent);
  dialog.exec();
  // Only a positive tag gives values, and they are read from the grid as the user left it at
  // Apply.
  if (dialog.bbOKTag() <= 0) return std::nullopt;
  return dialog.Values();
}

}  // namespace ovalto
