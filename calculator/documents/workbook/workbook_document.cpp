/*
 * Turns one document request into a workbook opened on the desktop. It refuses an empty or already
 * used project number, builds the bill of materials from the flat tree and fills either the
 * installation list or the materials schedule. It then writes that through its form into the
 * program's folder and asks the desktop to open it. Each failure shows its own message and returns
 * at once with its outcome. Only a written workbook reaches the left-out warning and the desktop.
 */
#include "workbook/workbook_document.h"

#include "materials/bill_of_materials.h"
#include "store/project_number.h"
#include "text_case.h"
#include "workbook/form_description.h"
#include "workbook/workbook_file_name.h"
#include "workbook/workbook_writer.h"

namespace ovalto {
namespace {

constexpr const char* kNumberTaken = "Укажите уникальный номер проекта !";

// Puts a carriage return between lines, none at either end: {"a", "b"} gives "a\rb", and an empty
// vector gives "".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r") + line;
  return text;
}

// Names each kind of line that did not all fit, with how many were written.
std::string LeftOutText(const FilledWorkbook& filled) {
  // Refers to the counts inside `filled`, so the table is only good while `filled` lives, which
  // covers this call.
  struct Kind {
    const WrittenCount& Count;
    const char* Counted;  // "записано систем 3 из 5"
    const char* Rest;     // "Остальные системы …"
  };
  const Kind kinds[] = {{filled.Systems, "систем", "системы"},
                        {filled.Objects, "объектов", "объекты"},
                        {filled.Positions, "позиций", "позиции"}};
  std::vector<const Kind*> leftOut;
  for (const Kind& kind : kinds) {
    if (!kind.Count.Complete()) leftOut.push_back(&kind);
  }
  std::string counts;
  std::string rest;
  // With systems 3 of 5 and positions 40 of 60 left out, counts becomes "систем 3 из 5, позиций 40
  // из 60" and rest "системы и позиции"; with all three left out, rest is "системы, объекты и
  // позиции".
  for (size_t i = 0; i < leftOut.size(); ++i) {
    counts.append(i == 0 ? "" : ", ").append(leftOut[i]->Counted).append(" ");
    counts.append(std::to_string(leftOut[i]->Count.Written))
        .append(" из ")
        .append(std::to_string(leftOut[i]->Count.Total));
    rest.append(i == 0 ? "" : i + 1 == leftOut.size() ? " и " : ", ").append(leftOut[i]->Rest);
  }
  return "Документ занял все " + std::to_string(kDocumentSheetLimit) + " листов формы: записано " + counts +
         ".\rОстальные " + rest + " в документ не вошли !";
}

}  // namespace

// Copies level, image and text of each node in the order Nodes() gives them.
std::vector<FlatTreeNode> FlatNodesOf(const ProjectTree& tree) {
  std::vector<FlatTreeNode> nodes;
  for (const TreeNode* node : tree.Nodes()) nodes.push_back({node->Level(), node->Image(), node->Text()});
  return nodes;
}

DocumentResult WriteSpreadsheetDocument(const DocumentRequest& request, const Catalogues& catalogues,
                                        DocumentServices& services) {
  DocumentResult result;
  // Trimmed before the check, so a field of only spaces counts as empty; a refused number leaves
  // Outcome at its default NumberRefused.
  result.Number = std::string(Trimmed(request.NumberText));
  if (result.Number.empty() || NumberTaken(result.Number, request.CurrentProjectNumber, request.OtherNumbers)) {
    services.Messages.ShowRaisedError(kNumberTaken);
    return result;
  }

  // Picks the empty-rows message, the filler and the form together.
  const bool list = request.Kind == DocumentKind::InstallationList;
  BillOfMaterials bill = BuildMaterialList(request.Tree, catalogues, request.Kind);
  // A build error stops before any of the build's warnings is shown.
  if (!bill.Error.empty()) {
    services.Messages.ShowRaisedError(bill.Error);
    result.Outcome = DocumentOutcome::BuildFailed;
    return result;
  }
  // Objects left without their materials first: they may be why there are
  // no rows at all.
  if (!bill.Warnings.empty()) services.Messages.Show(MessageType::Warning, Joined(bill.Warnings), kButtonOk);
  RaiseSmallLitres(bill.Rows);
  if (bill.Rows.empty()) {
    services.Messages.Show(MessageType::Warning,
                           list ? "Нет позиций для техномонтажной ведомости !" : "Нет позиций для спецификации !",
                           kButtonCancel);
    result.Outcome = DocumentOutcome::NoRows;
    return result;
  }

  // A missing "Компания" entry gives an empty company in the title.
  const DocumentTitle title{result.Number, request.ProjectName, request.Developer,
                            services.UserData.Read("Компания", "")};
  result.Filled = list ? FillInstallationList(bill.Rows, request.Tree, title) : FillMaterialSchedule(bill.Rows, title);
  // Set before writing, so both the file error message and the returned result name the path.
  result.Path = WorkbookPath(request.ProgramFolder, request.Kind, result.Number);
  const WorkbookWriteResult written =
      WriteWorkbook(list ? MontDotForm() : SpecDotForm(), result.Filled.Model, services.Output, result.Path);
  // Both failures return here; only Written goes on.
  switch (written.Outcome) {
    case WorkbookWriteOutcome::FormUnusable:
      services.Messages.ShowRaisedError("Ошибка распаковки ресурса шаблона !");
      result.Outcome = DocumentOutcome::FormUnusable;
      return result;
    case WorkbookWriteOutcome::FileFailed:
      services.Messages.Show(MessageType::Error,
                             "Ошибка создания файла !\r\"" + result.Path + "\":\r" + written.FileFailure,
                             kButtonCancel);
      result.Outcome = DocumentOutcome::FileFailed;
      return result;
    case WorkbookWriteOutcome::Written:
      break;
  }
  // Shown after the file exists; it does not change the outcome.
  if (result.Filled.LeftOut()) services.Messages.Show(MessageType::Warning, LeftOutText(result.Filled), kButtonOk);
  // When the desktop cannot open it, the written file stays, with Path set and the outcome
  // NotOpened.
  if (!services.Desktop.Open(result.Path)) {
    services.Messages.Show(MessageType::Error, "Ошибка инициализации OLE => Excel !", kButtonCancel);
    result.Outcome = DocumentOutcome::NotOpened;
    return result;
  }
  result.Outcome = DocumentOutcome::Opened;
  return result;
}

}  // namespace ovalto
