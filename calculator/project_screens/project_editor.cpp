/*
 * Shows one project record for editing: its number, date, name, developer, note, and the tree of
 * its objects with the bar that edits it. LoadProject fills the fields, or clears them for a new
 * project, and keeps the form as loaded so that Changed() can compare the current form against it.
 * Form() cleans the memo before it reads the fields. TreeTextToStore() chooses between a tree that
 * did not read whole and the edited one. Selecting a tree node enables the buttons that node
 * allows.
 */
#include "project_editor.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFormLayout>
#include <QLocale>
#include <QTextDocument>
#include <QVBoxLayout>

#include "message_box.h"
#include "store/project_date.h"
#include "tool_button.h"
#include "tree/field_text.h"
#include "tree/tree_editing.h"

namespace ovalto {

namespace {

// A line field whose text is cut back to what can be stored once editing ends; a maxLength of 0
// leaves the field's default limit.
QLineEdit* FieldEdit(const char* name, int maxLength, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  // A TAB or a pilcrow pasted in would split the stored line, and the user
  // should see now what the file will give back.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
    const QString clean = QString::fromStdString(StorableText(edit->text().toStdString()));
    // Setting the text only when cleaning changed it leaves the cursor and undo history alone
    // otherwise.
    if (clean != edit->text()) edit->setText(clean);
  });
  return edit;
}

QDate ToQDate(CivilDate date) { return QDate(date.Year, date.Month, date.Day); }

}  // namespace

ProjectEditor::ProjectEditor(MessageBoxes& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
  setObjectName(QStringLiteral("pnPRJ"));
  auto* layout = new QVBoxLayout(this);
  Lprj = new QLabel(this);
  Lprj->setObjectName(QStringLiteral("Lprj"));
  layout->addWidget(Lprj);

  auto* fields = new QFormLayout;
  // Number and developer are bounded by the stored lengths; the name field has no bound of its
  // own.
  Edit1 = FieldEdit("Edit1", static_cast<int>(kNumberLength), this);
  Date1 = new QDateEdit(this);
  Date1->setObjectName(QStringLiteral("Date1"));
  Date1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  Date1->setCalendarPopup(true);
  // The calendar names months and days in Russian whatever the desktop's
  // language; it is a window of its own and takes no locale from the field.
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  Date1->setLocale(russian);
  Date1->calendarWidget()->setLocale(russian);
  Edit3 = FieldEdit("Edit3", 0, this);
  Edit2 = FieldEdit("Edit2", static_cast<int>(kDeveloperLength), this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setTabChangesFocus(true);
  Memo1->setMaximumHeight(80);
  // The filter cleans the memo each time it loses focus.
  Memo1->installEventFilter(this);
  // The bounded fields as wide as their 32 characters, the date as its text.
  Edit1->setMaximumWidth(320);
  Edit2->setMaximumWidth(320);
  Date1->setMaximumWidth(140);
  fields->addRow(QStringLiteral("Проект №"), Edit1);
  fields->addRow(QStringLiteral("Дата"), Date1);
  fields->addRow(QStringLiteral("Наименование"), Edit3);
  fields->addRow(QStringLiteral("Разработчик"), Edit2);
  fields->addRow(QStringLiteral("Примечание"), Memo1);
  layout->addLayout(fields);

  TreeBar = new QToolBar(this);
  TreeBar->setObjectName(QStringLiteral("TreeBar"));
  bbADS = AddToolButton(TreeBar, "bbADS", QStringLiteral("Система"), QStringLiteral("Добавить систему"));
  bb1 = AddToolButton(TreeBar, "bb1", QStringLiteral("Трубо..."), QStringLiteral("Добавить трубопровод"));
  bb2 = AddToolButton(TreeBar, "bb2", QStringLiteral("Ёмкость"), QStringLiteral("Добавить ёмкость"));
  bb3 = AddToolButton(TreeBar, "bb3", QStringLiteral("Воздух..."), QStringLiteral("Добавить воздуховод прямоугольный"));
  bb4 =
      AddToolButton(TreeBar, "bb4", QStringLiteral("Воздух..."), QStringLiteral("Добавить воздуховод цилиндрический"));
  bbADD = AddToolButton(TreeBar, "bbADD", QStringLiteral("Добавить"), QStringLiteral("Добавить деталь"));
  bbDEL = AddToolButton(TreeBar, "bbDEL", QStringLiteral("Удалить"));
  TreeBar->addSeparator();
  bbVDM = AddToolButton(TreeBar, "bbVDM", QStringLiteral("Ведомость"),
                        QStringLiteral("Сформировать техномонтажную ведомость"));
  bbCLK = AddToolButton(TreeBar, "bbCLK", QStringLiteral("Специфи..."), QStringLiteral("Сформировать спецификацию"));
  TreeBar->addSeparator();
  bbSave = AddToolButton(TreeBar, "bbSave", QStringLiteral("Сохранить"), QStringLiteral("Сохранить проект"));
  bbOtm = AddToolButton(TreeBar, "bbOtm", QStringLiteral("Назад"));
  layout->addWidget(TreeBar);

  TV = new ProjectTreeView(this);
  layout->addWidget(TV, 1);

  connect(TV, &ProjectTreeView::NodeSelected, this, &ProjectEditor::TVChange);
  connect(bbADS->defaultAction(), &QAction::triggered, TV, &ProjectTreeView::bbADSClick);
  connect(bbDEL->defaultAction(), &QAction::triggered, this, [this] { TV->bbDELClick(messages_); });
  connect(bbSave->defaultAction(), &QAction::triggered, this, &ProjectEditor::SaveClicked);
  connect(bbOtm->defaultAction(), &QAction::triggered, this, &ProjectEditor::BackClicked);
  // Starts with no node selected, so only the buttons ButtonsFor allows without a node are
  // enabled.
  TVChange(nullptr);
}

// Only the tree's edit buttons follow the node; the report, save and back buttons keep their
// state.
void ProjectEditor::TVChange(const TreeNode* node) {
  const TreeButtons buttons = ButtonsFor(node);
  bbADS->defaultAction()->setEnabled(buttons.bbADS);
  bbDEL->defaultAction()->setEnabled(buttons.bbDEL);
  bbADD->defaultAction()->setEnabled(buttons.bbADD);
  bb1->defaultAction()->setEnabled(buttons.bb1);
  bb2->defaultAction()->setEnabled(buttons.bb2);
  bb3->defaultAction()->setEnabled(buttons.bb3);
  bb4->defaultAction()->setEnabled(buttons.bb4);
}

std::string ProjectEditor::LoadProject(const ProjectRecord* record, const std::string& folder) {
  std::string error = ShowRecord(record, folder);
  // The baseline is read back from the fields after ShowRecord, so defaults set while loading
  // (today's date, a cleaned memo) do not count as changes.
  loaded_ = Form();
  return error;
}

// Form() cleans the memo, so asking may rewrite the memo's text.
bool ProjectEditor::Changed() { return Form() != loaded_; }

std::string ProjectEditor::ShowRecord(const ProjectRecord* record, const std::string& folder) {
  // Forgets the unread tree of the project shown before, so TreeTextToStore does not ask about it.
  unreadTree_.reset();
  Memo1->clear();
  // A null record gets today's date, empty fields and a fresh tree.
  Date1->setDate(QDate::currentDate());
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
  if (!record) {
    TV->NewProjectTree();
    return {};
  }
  Edit1->setText(QString::fromStdString(record->Number));
  Edit2->setText(QString::fromStdString(record->Developer));
  Edit3->setText(QString::fromStdString(record->ProjectName));
  // A date that does not read back leaves today; the rest of the project
  // loads all the same.
  if (const std::optional<CivilDate> date = ParseDateText(record->DateText)) Date1->setDate(ToQDate(*date));
  Memo1->setPlainText(QString::fromStdString(MemoTextOf(record->Note)));
  std::string error = TV->LoadTreeText(record->TreeText, folder);
  // For a tree that did not read whole, its full stored text is kept so that a save can keep it
  // untouched; the error goes back to the caller.
  if (!error.empty()) unreadTree_ = record->TreeText;
  return error;
}

ProjectForm ProjectEditor::Form() {
  CleanMemo();
  ProjectForm form;
  form.Number = Edit1->text().toStdString();
  const QDate date = Date1->date();
  // An invalid date leaves form.Date unset.
  if (date.isValid()) form.Date = CivilDate{date.year(), date.month(), date.day()};
  form.ProjectName = Edit3->text().toStdString();
  form.Developer = Edit2->text().toStdString();
  form.NoteLines = MemoLines(MemoText().toStdString());
  form.TreeText = TV->BuildTreeText();
  return form;
}

std::string ProjectEditor::TreeTextToStore() {
  // Asks only when the tree did not read whole; any answer but Yes keeps the stored text, since
  // the editor holds only its beginning.
  if (unreadTree_ && messages_.Show(MessageType::Confirmation,
                                    "Дерево проекта было прочитано не полностью, и в редакторе только его начало.\r"
                                    "Заменить им сохранённое дерево ?\r\r"
                                    "«Нет» сохраняет прежнее дерево целиком, без изменений дерева в редакторе.",
                                    kButtonYes | kButtonNo) != kButtonYes) {
    return *unreadTree_;
  }
  return TV->BuildTreeText();
}

// Only the three text fields are written back; the date and note stay as they are, and only
// FormField::Number moves the focus.
void ProjectEditor::ShowChecked(const ProjectForm& form, FormField focus) {
  Edit1->setText(QString::fromStdString(form.Number));
  Edit2->setText(QString::fromStdString(form.Developer));
  Edit3->setText(QString::fromStdString(form.ProjectName));
  if (focus == FormField::Number) Edit1->setFocus();
}

bool ProjectEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::FocusOut) CleanMemo();
  // The event still goes on; the filter never swallows it.
  return QWidget::eventFilter(watched, event);
}

void ProjectEditor::CleanMemo() {
  // The memo's own line breaks become pilcrows when stored; any other
  // separator in a line would split the stored record.
  const QString memo = MemoText();
  QStringList clean;
  // Each line is made storable on its own and the lines are joined again with '\n', so the user's
  // own breaks survive while separators inside a line do not.
  for (const QString& line : memo.split(QLatin1Char('\n'))) {
    clean << QString::fromStdString(StorableText(line.toStdString()));
  }
  const QString text = clean.join(QLatin1Char('\n'));
  // Only a changed text is set back, since setting it resets the cursor and undo history.
  if (text != memo) Memo1->setPlainText(text);
}

QString ProjectEditor::MemoText() const {
  // toPlainText() would give a no-break space as a plain blank.
  QString text = Memo1->document()->toRawText();
  // The raw text marks paragraphs with U+2029 and line breaks with U+2028; both become '\n', the
  // one break CleanMemo splits on.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace ovalto
