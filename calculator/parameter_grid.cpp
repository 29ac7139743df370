/*
 * Shows the session's grid model as a table view on a scrolling canvas, with one widget per
 * kInputEditors entry, seven group caption labels and a line edit for the current value cell laid
 * over it. Refresh is the single path from model to screen: it resets the table model, sizes the
 * table to its rows, lays out editors and captions at the Top offsets the model holds, copies each
 * editor's visibility, items and choice, and shows the current row. The core reaches this widget
 * through the session's CellChanged and FocusRequested callbacks, which exist only while the
 * widget lives. Every resize of the canvas lays it out again.
 */
#include "parameter_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/tf_get_kt.h"
#include "grid_table.h"
#include "scrolling_area.h"

namespace ovalto {

namespace {

constexpr int kRowHeight = GridModel::kRowHeight;
constexpr int kGroupCaptionHeight = kRowHeight - 2;  // the row without its line, less one

// The editors that cover a whole value cell; the others sit at its right end.
bool CoversWholeCell(std::string_view name) { return name != "cbGW" && name != "cbWI" && name != "bbGetKT"; }

// Keeps the core's item order, so SyncEditors can compare the list with what the combo already
// holds.
QStringList ItemsOf(const EditorState& editor) {
  QStringList items;
  for (const std::string& item : editor.Items) items << QString::fromStdString(item);
  return items;
}

}  // namespace

ParameterGrid::ParameterGrid(CalcSession& session, QWidget* parent)
    : QWidget(parent), session_(session), canvas_(new QWidget) {
  // Rows the panel has no room for scroll; the grid keeps its row height.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_ = ScrollingArea(canvas_, this);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_);
  // The canvas is watched so that each of its resizes runs LayOut again.
  canvas_->installEventFilter(this);
  SG_ = new QTableView(canvas_);
  SG_->setObjectName(QStringLiteral("SG"));
  model_ = new GridTableModel(session.Grid, this);
  SG_->setModel(model_);
  SG_->setItemDelegate(new GridCellDelegate(session, SG_));
  SG_->horizontalHeader()->hide();
  SG_->verticalHeader()->hide();
  SG_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  SG_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  SG_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_->setSelectionMode(QAbstractItemView::NoSelection);
  // The view never opens an editor of its own; values are typed into cellEditor_, placed over the
  // current value cell.
  SG_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  SG_->setLineWidth(2);
  SG_->installEventFilter(this);
  // Clicks reach the core through CurrentCellChanged, which refuses header rows.
  connect(SG_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { CurrentCellChanged(current.row()); });

  // A child of the viewport, so the viewport coordinates from visualRect place it directly.
  cellEditor_ = new QLineEdit(SG_->viewport());
  cellEditor_->setFrame(false);
  cellEditor_->hide();
  cellEditor_->installEventFilter(this);
  // textEdited is not emitted by setText, so SyncCellEditor writing the model's text back does not
  // loop into Values.
  connect(cellEditor_, &QLineEdit::textEdited, this, &ParameterGrid::CellTextEdited);

  CreateEditors();
  // Seven labels, one per Txt_ slot, named Txt1 to Txt7, drawn in the highlight colours.
  for (int i = 0; i < 7; ++i) {
    Txt_[i] = new QLabel(canvas_);
    Txt_[i]->setObjectName(QStringLiteral("Txt%1").arg(i + 1));
    Txt_[i]->setAlignment(Qt::AlignCenter);
    Txt_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    Txt_[i]->setAutoFillBackground(true);
    QPalette palette = Txt_[i]->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    Txt_[i]->setPalette(palette);
    Txt_[i]->hide();
  }

  // When the core changes a row's value, the model row is redrawn, and the cell editor takes the
  // new text if that row is current.
  session_.Grid.CellChanged = [this](int row) {
    model_->CellChanged(row);
    if (row == session_.Grid.CurrentRow) SyncCellEditor();
  };
  // Refresh comes first so the target editor is visible and in place; a null editor means the
  // grid, reached through the cell editor when it is shown.
  session_.FocusRequested = [this](const EditorState* editor) {
    Refresh();
    QWidget* grid = cellEditor_->isVisible() ? static_cast<QWidget*>(cellEditor_) : SG_;
    QWidget* target = editor ? EditorWidget(*editor) : grid;
    if (target) target->setFocus();
  };
  connect(qApp, &QApplication::focusChanged, this, &ParameterGrid::FocusChanged);
}

// Cleared so the core never calls into a destroyed widget.
ParameterGrid::~ParameterGrid() {
  session_.Grid.CellChanged = nullptr;
  session_.FocusRequested = nullptr;
}

void ParameterGrid::CreateEditors() {
  for (std::size_t i = 0; i < kInputEditors.size(); ++i) {
    const InputEditor& editor = kInputEditors[i];
    const QString name = QString::fromUtf8(editor.Name.data(), static_cast<qsizetype>(editor.Name.size()));
    // bbGetKT is the single button; every other input editor is a combo box.
    if (editor.Name == "bbGetKT") {
      auto* button = new QPushButton(QStringLiteral("СП 41-103-2000"), canvas_);
      button->setToolTip(QStringLiteral("Выбрать коэффициент"));
      connect(button, &QPushButton::clicked, this, [this] {
        bbGetKTClick(window(), session_.Variables, SG_);
        Refresh();
      });
      editors_[i] = button;
    } else {
      auto* combo = new QComboBox(canvas_);
      // Only cbVD and cbTS take typing; NoInsert and no completer keep typed text out of the list,
      // and their line edits are watched for Tab and Enter.
      if (editor.Name == "cbVD" || editor.Name == "cbTS") {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->lineEdit()->installEventFilter(this);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, &editor](const QString& text) { EditorTextEdited(editor, text); });
      }
      if (editor.Name == "cbVV") combo->setMaxVisibleItems(11);
      // activated fires only on a pick by the user, not on setCurrentIndex, so SyncEditors never
      // runs a change handler.
      connect(combo, &QComboBox::activated, this, [this, &editor](int index) { EditorActivated(editor, index); });
      editors_[i] = combo;
    }
    // Reached through the grid, not by the window's Tab order.
    editors_[i]->setFocusPolicy(Qt::ClickFocus);
    editors_[i]->setObjectName(name);
    editors_[i]->installEventFilter(this);
    editors_[i]->hide();
  }
}

// Matched by the address of the state inside session_.Grid; a state that is not one of the grid's
// editors gives null.
QWidget* ParameterGrid::EditorWidget(const EditorState& editor) const {
  for (std::size_t i = 0; i < kInputEditors.size(); ++i) {
    if (&(session_.Grid.*kInputEditors[i].Editor) == &editor) return editors_[i];
  }
  return nullptr;
}

void ParameterGrid::Refresh() {
  model_->Reset();
  // The table is exactly as tall as its rows plus both frames, so it never scrolls itself; the
  // canvas minimum makes the surrounding area scroll instead.
  SG_->setFixedHeight(session_.Grid.RowCount() * kRowHeight + 2 * SG_->frameWidth());
  canvas_->setMinimumHeight(SG_->height());
  LayOut();
  SyncEditors();
  for (std::size_t i = 0; i < Txt_.size(); ++i) {
    const EditorState& caption = session_.Grid.GroupCaptions[i];
    Txt_[i]->setText(QString::fromStdString(caption.Text));
    Txt_[i]->setVisible(caption.Visible);
    Txt_[i]->raise();
  }
  ShowCurrentRow();
}

// The value column takes 45% of the grid; the editors follow it.
void ParameterGrid::LayOut() {
  const int width = canvas_->width();
  SG_->setGeometry(0, 0, width, SG_->height());
  // For a canvas 400 wide: valueWidth is qRound(180) + 2 = 182 and captionWidth is 400 - 182 - 6 =
  // 212.
  const int valueWidth = qRound(width * 0.45) + 2;
  const int captionWidth = width - valueWidth - 6;
  SG_->setColumnWidth(0, captionWidth);
  SG_->setColumnWidth(1, valueWidth);
  const int top = SG_->y() + SG_->frameWidth();
  for (std::size_t i = 0; i < kInputEditors.size(); ++i) {
    const InputEditor& editor = kInputEditors[i];
    QWidget* widget = editors_[i];
    // An editor's Top is its pixel offset below the inside of the table's frame.
    const int y = top + (session_.Grid.*editor.Editor).Top;
    if (CoversWholeCell(editor.Name)) {
      widget->setGeometry(SG_->x() + captionWidth + 2, y, valueWidth + 1, kRowHeight);
      continue;
    }
    // Right-end editors: cbGW is 60 wide and 3 from the right edge, cbWI 120 and 2, bbGetKT 100
    // and 5, two pixels short of a row; at width 400 cbGW starts at x 337.
    const int gap = editor.Name == "cbGW" ? 3 : editor.Name == "cbWI" ? 2 : 5;
    const int editorWidth = editor.Name == "cbGW" ? 60 : editor.Name == "cbWI" ? 120 : 100;
    const int height = editor.Name == "bbGetKT" ? kRowHeight - 2 : kRowHeight;
    widget->setGeometry(SG_->x() + width - editorWidth - gap, y, editorWidth, height);
  }
  for (std::size_t i = 0; i < Txt_.size(); ++i) {
    // Captions are measured from the table's top, not inside its frame, and inset 2 on each side
    // plus 2 more on the right.
    Txt_[i]->setGeometry(SG_->x() + 2, SG_->y() + session_.Grid.GroupCaptions[i].Top, width - 6, kGroupCaptionHeight);
  }
  // Column widths have moved, so the cell editor is placed again.
  SyncCellEditor();
}

void ParameterGrid::SyncEditors() {
  for (std::size_t i = 0; i < kInputEditors.size(); ++i) {
    const EditorState& state = session_.Grid.*kInputEditors[i].Editor;
    editors_[i]->setVisible(state.Visible);
    editors_[i]->raise();
    auto* combo = qobject_cast<QComboBox*>(editors_[i]);
    if (!combo) continue;
    // The combo's signals stay silent while its list and choice are rebuilt.
    const QSignalBlocker quiet(combo);
    const QStringList items = ItemsOf(state);
    QStringList shown;
    for (int item = 0; item < combo->count(); ++item) shown << combo->itemText(item);
    // The list is rebuilt only when it differs, so a combo being used is not reset by each
    // refresh.
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    if (!combo->isEditable()) {
      combo->setCurrentIndex(state.ItemIndex);
      continue;
    }
    // The user may be typing here: the text and its cursor stay where they are.
    const int cursor = combo->lineEdit()->cursorPosition();
    if (combo->currentIndex() != state.ItemIndex) combo->setCurrentIndex(state.ItemIndex);
    const QString text = QString::fromStdString(state.Text);
    if (combo->currentText() != text) {
      combo->setEditText(text);
      // The old cursor is clamped to the new text: a cursor at 5 in a 3-character text goes to 3.
      combo->lineEdit()->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }
    // Sizes of a material without a table are typed: no list to open.
    const QString look =
        state.HasList ? QString() : QStringLiteral("QComboBox::drop-down { width: 0px; border: none; }");
    if (combo->styleSheet() != look) combo->setStyleSheet(look);
  }
}

// The cell editor is never shown on row 0, past the last row, on a group header row, or on a row a
// visible whole-cell editor covers.
bool ParameterGrid::CellEditorBelongsOnCurrentRow() const {
  const int row = session_.Grid.CurrentRow;
  if (row <= 0 || row >= model_->rowCount()) return false;
  for (const GroupHeaderRecord& group : session_.Variables.GroupHeaders()) {
    if (group.HeaderRow == row) return false;
  }
  for (std::size_t i = 0; i < kInputEditors.size(); ++i) {
    const EditorState& state = session_.Grid.*kInputEditors[i].Editor;
    if (CoversWholeCell(kInputEditors[i].Name) && state.Visible && state.Top == row * kRowHeight) return false;
  }
  return true;
}

void ParameterGrid::SyncCellEditor() {
  if (!CellEditorBelongsOnCurrentRow()) {
    cellEditor_->hide();
    cellEditorRow_ = -1;
    return;
  }
  const int row = session_.Grid.CurrentRow;
  // One pixel narrower and shorter than the cell's rectangle.
  cellEditor_->setGeometry(SG_->visualRect(model_->index(row, 1)).adjusted(0, 0, -1, -1));
  // The row is within Values, since CellEditorBelongsOnCurrentRow refused rows past the model's
  // count.
  const QString text = QString::fromStdString(session_.Grid.Values[static_cast<std::size_t>(row)]);
  if (cellEditor_->text() != text) cellEditor_->setText(text);
  // Arriving in a cell selects its value, so typing replaces it.
  if (row != cellEditorRow_) {
    cellEditor_->selectAll();
    cellEditorRow_ = row;
  }
  cellEditor_->show();
}

void ParameterGrid::ShowCurrentRow() {
  // Setting the view's current index here does not call back into CurrentCellChanged.
  const QSignalBlocker quiet(SG_->selectionModel());
  const int row = session_.Grid.CurrentRow;
  if (row < model_->rowCount()) {
    SG_->selectionModel()->setCurrentIndex(model_->index(row, 1), QItemSelectionModel::NoUpdate);
    const QPoint cell = SG_->viewport()->mapTo(canvas_, SG_->visualRect(model_->index(row, 1)).center());
    // A margin of one row height brings the whole row into view, not just its centre.
    scroll_->ensureVisible(cell.x(), cell.y(), 0, kRowHeight);
  }
  SyncCellEditor();
  SG_->viewport()->update();
}

}  // namespace ovalto
