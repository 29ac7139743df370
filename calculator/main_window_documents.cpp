// The editor's two documents: the tree and the fields as the user left them,
// saved or not, go to the documents' one entry; the window shows what the
// check did to the number.
#include "main_window.h"
#include "project_editor.h"
#include "store/project_number.h"
#include "workbook/workbook_document.h"

namespace ovalto {

void TfMain::ShowDocumentButtons() {
  const bool visible = DocumentButtonsVisible(catalogues_);
  pnPRJ->bbVDM->defaultAction()->setVisible(visible);
  pnPRJ->bbCLK->defaultAction()->setVisible(visible);
}

void TfMain::bbVDMClick() { WriteSpreadsheetDocument(DocumentKind::InstallationList); }

void TfMain::bbCLKClick() { WriteSpreadsheetDocument(DocumentKind::MaterialSchedule); }

void TfMain::WriteSpreadsheetDocument(DocumentKind kind) {
  // The number is checked against the file as it is now, as another copy
  // that stored a project since would check it: the workbook is named by the
  // number, and another project's would be replaced. The editor's own
  // project is the one it opened, found as a save finds it.
  RefreshProjects();
  const ProjectTable& table = projects_.Table();
  DocumentRequest request;
  request.Kind = kind;
  request.NumberText = pnPRJ->Edit1->text().toStdString();
  const std::optional<size_t> row = openedProject_ ? FindProject(table, *openedProject_).Row : std::nullopt;
  if (row) request.CurrentProjectNumber = table[*row].Number;
  request.OtherNumbers = OtherNumbers(table, row);
  request.ProjectName = pnPRJ->Edit3->text().toStdString();
  request.Developer = pnPRJ->Edit2->text().toStdString();
  request.Tree = FlatNodesOf(pnPRJ->TV->Tree());
  request.ProgramFolder = programFolder_.toStdString();

  DocumentServices services{services_.Messages, services_.Desktop, services_.UserData, spreadsheet_};
  const DocumentResult result = ovalto::WriteSpreadsheetDocument(request, catalogues_, services);
  pnPRJ->Edit1->setText(QString::fromStdString(result.Number));
  if (result.Outcome == DocumentOutcome::NumberRefused) pnPRJ->Edit1->setFocus();
}

}  // namespace ovalto
