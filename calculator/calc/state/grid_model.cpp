/*
 * Keeps the grid's plain-data editors and cells consistent: SelectText sets an editor's text from
 * the item it selects or clears it, rows outside the grid are ignored on write and read as empty,
 * and each stored cell is reported to the view through CellChanged.
 */
#include "state/grid_model.h"

namespace ovalto {

// The match is exact and case-sensitive, and with duplicate items the first wins. No match clears
// Text as well as the index, so an old text never outlives its selection.
int EditorState::SelectText(const std::string& text) {
  ItemIndex = -1;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (Items[i] == text) {
      ItemIndex = static_cast<int>(i);
      break;
    }
  }
  Text = ItemIndex >= 0 ? Items[static_cast<std::size_t>(ItemIndex)] : std::string();
  return ItemIndex;
}

const std::string& EditorState::SelectedText() const {
  static const std::string kNone;
  // An index outside the list, such as -1 or one left over after Items shrank, reads as the shared
  // empty string instead of indexing past the end.
  if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size())) return kNone;
  return Items[static_cast<std::size_t>(ItemIndex)];
}

void GridModel::HideInputEditors() {
  for (EditorState* editor : {&cbZN, &cbMS, &cbVD, &cbVV, &cbTS, &cbTI, &cbTP, &cbWI, &cbRG, &cbNP, &cbGW, &bbGetKT}) {
    editor->Visible = false;
  }
  for (EditorState& caption : GroupCaptions) caption.Visible = false;
}

void GridModel::Resize(int rows) {
  // Every old caption and value is dropped, and all rows come back empty.
  Captions.assign(static_cast<std::size_t>(rows), std::string());
  Values.assign(static_cast<std::size_t>(rows), std::string());
}

void GridModel::SetCell(int row, const std::string& text) {
  if (row < 0 || row >= RowCount()) return;
  Values[static_cast<std::size_t>(row)] = text;
  // The callback fires only for a row that exists, and only after the value is stored, so a
  // repaint reads the new text.
  if (CellChanged) CellChanged(row);
}

std::string GridModel::Cell(int row) const {
  return row >= 0 && row < RowCount() ? Values[static_cast<std::size_t>(row)] : std::string();
}

}  // namespace ovalto
