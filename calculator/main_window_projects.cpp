// The window's project screens: the list, the editor's save and back, and
// the question and the write at close. The rules live in the project
// library; here they meet the widgets.
#include <QCloseEvent>
#include <QCoreApplication>

#include "main_window.h"
#include "project_editor.h"
#include "project_list.h"

namespace ovalto {

namespace {

constexpr const char* kSaveChangesQuestion = "В программе открыт проект !\r\rСохранить все изменения ?";

}  // namespace

bool ProjectOpenAtClose(int viewMode, double projectContext) {
  return viewMode == kProjectEditor || projectContext >= 0;
}

void TfMain::FillProjectList() {
  RefreshProjects();
  pnLST->Fill(projects_.Table(), openProject_);
}

void TfMain::RefreshProjects() {
  const ProjectTable& table = projects_.Table();
  const std::optional<OpenedProject> open =
      openProject_ && *openProject_ < table.size() ? std::optional(OpenProject(table, *openProject_)) : std::nullopt;
  if (const std::optional<std::string> report = projects_.Refresh()) {
    services_.Messages.Show(MessageType::Error, *report, kButtonOk);
  }
  openProject_ = open ? FindProject(projects_.Table(), *open).Row : std::nullopt;
}

void TfMain::LoadProjectIntoEditor() {
  const ProjectTable& table = projects_.Table();
  const bool stored = openProject_ && *openProject_ < table.size();
  openedProject_ = stored ? std::optional(OpenProject(table, *openProject_)) : std::nullopt;
  const std::string error = pnPRJ->LoadProject(stored ? &table[*openProject_] : nullptr, programFolder_.toStdString());
  if (!error.empty()) services_.Messages.ShowRaisedError(error);
}

void TfMain::bbOpenClick() {
  const std::optional<size_t> row = pnLST->SelectedRow();
  if (!row) return;
  // The list may be older than the file: the project opens as the file holds
  // it now, found as a save finds it, or not at all when another copy took
  // it away.
  const OpenedProject shown = OpenProject(projects_.Table(), *row);
  openProject_.reset();
  RefreshProjects();
  const ProjectPlace place = FindProject(projects_.Table(), shown);
  const std::optional<OtherCopyChange> change = OtherCopyChangeOf(projects_.Table(), shown, place);
  if (!place.Row) {
    services_.Messages.Show(MessageType::Warning, ProjectGoneMessage(shown.Record.Number), kButtonOk);
    FillProjectList();
    return;
  }
  if (change) services_.Messages.Show(MessageType::Information, OtherCopyOpenNote(*change), kButtonOk);
  openProject_ = place.Row;
  viewMode_ = kProjectEditor;
  pnPRJ->Lprj->setText(QStringLiteral("Редакция проекта"));
  SwitchView(true);
}

void TfMain::bbDelPClick() {
  const std::optional<size_t> row = pnLST->SelectedRow();
  if (!row) return;
  const OpenedProject shown = OpenProject(projects_.Table(), *row);
  const std::string question = DeleteProjectQuestion(shown.Record.Number);
  if (services_.Messages.Show(MessageType::Confirmation, question, kButtonYes | kButtonNo) != kButtonYes) return;
  // The table may have changed under the list either way: another copy's
  // changes come in with every change of this one.
  ProjectStore::DeleteResult deleted = projects_.Delete(shown);
  bool asked = false;
  for (;;) {
    if (deleted.ReadReport) services_.Messages.Show(MessageType::Error, *deleted.ReadReport, kButtonOk);
    if (!deleted.OtherCopy) break;
    if (deleted.OtherCopy->Change == ProjectChange::Deleted) {
      services_.Messages.Show(MessageType::Warning, ProjectGoneMessage(shown.Record.Number), kButtonOk);
      break;
    }
    // Asked again when the file changed again while the question was open.
    if (services_.Messages.Show(MessageType::Confirmation, OtherCopyDeleteQuestion(*deleted.OtherCopy, asked),
                                kButtonYes | kButtonNo) != kButtonYes) {
      break;
    }
    asked = true;
    deleted = projects_.Delete(shown, deleted.OtherCopy);
  }
  if (deleted.WriteError) services_.Messages.Show(MessageType::Error, *deleted.WriteError, kButtonOk);
  openProject_.reset();
  SwitchView(true);
}

void TfMain::ToolButton5Click() {
  openProject_.reset();
  viewMode_ = kStartScreen;
  session_.CalcKindCode = 0;
  SwitchView(true);
  QCoreApplication::processEvents();
}

bool TfMain::bbSaveClick() {
  ProjectForm form = pnPRJ->Form();
  const auto refuse = [&](const FormError& failed) {
    pnPRJ->ShowChecked(form, failed.Focus);
    services_.Messages.ShowRaisedError(failed.Text);
    return false;
  };
  if (const std::optional<FormError> failed = CheckProjectForm(form, projects_.Table(), openProject_)) {
    return refuse(*failed);
  }
  pnPRJ->ShowChecked(form, FormField::None);
  form.TreeText = pnPRJ->TreeTextToStore();
  // The store tells of a file that does not read whole once: each report as
  // it comes.
  const auto save = [&](const std::optional<OtherCopyChange>& accepted) {
    ProjectStore::SaveResult saved = projects_.Save(form, openedProject_, accepted);
    if (saved.ReadReport) services_.Messages.Show(MessageType::Error, *saved.ReadReport, kButtonOk);
    return saved;
  };
  ProjectStore::SaveResult saved = save(std::nullopt);
  // Asked again when the file changed again while the question was open: a
  // "Да" goes over only what it was asked about.
  for (bool again = false; saved.OtherCopy; again = true) {
    const MessageButton answer = services_.Messages.Show(
        MessageType::Confirmation, OtherCopyQuestion(*saved.OtherCopy, again), kButtonYes | kButtonNo | kButtonCancel);
    if (answer == kButtonNo) return ShowStoredProject();
    if (answer != kButtonYes) return false;
    saved = save(saved.OtherCopy);
  }
  // Checked again on the file as it is: another copy may have taken the number.
  if (saved.Check) return refuse(*saved.Check);
  if (saved.WriteError) {
    services_.Messages.Show(MessageType::Error, *saved.WriteError, kButtonOk);
    return false;
  }
  viewMode_ = kProjectList;
  openProject_ = saved.Row;
  SwitchView(true);
  return true;
}

bool TfMain::ShowStoredProject() {
  // The editor's version is dropped: the list shows the project as the other
  // copy left it, selected where it still is.
  RefreshProjects();
  openProject_ = openedProject_ ? FindProject(projects_.Table(), *openedProject_).Row : std::nullopt;
  viewMode_ = kProjectList;
  SwitchView(true);
  return true;
}

void TfMain::bbOtmClick() {
  // "Назад" drops the editor's edits; changed ones are offered for saving first, as at close.
  if (pnPRJ->Changed()) {
    const MessageButton answer = services_.Messages.Show(MessageType::Confirmation, kSaveChangesQuestion,
                                                         kButtonYes | kButtonNo | kButtonCancel);
    if (answer != kButtonYes && answer != kButtonNo) return;
    if (answer == kButtonYes && !bbSaveClick()) return;
  }
  viewMode_ = kStartScreen;
  session_.CalcKindCode = 0;
  SwitchView(true);
  QCoreApplication::processEvents();
}

bool TfMain::FormCloseQuery() {
  // Sizing an object hides the editor, but its project is open all the same.
  if (!ProjectOpenAtClose(viewMode_, projectContext_)) return true;
  const MessageButton answer =
      services_.Messages.Show(MessageType::Confirmation, kSaveChangesQuestion, kButtonYes | kButtonNo | kButtonCancel);
  if (answer == kButtonYes) return bbSaveClick();
  return answer == kButtonNo;
}

void TfMain::FormClose() {
  if (const std::optional<std::string> error = projects_.Write()) {
    services_.Messages.Show(MessageType::Error, *error, kButtonOk);
  }
}

void TfMain::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

}  // namespace ovalto
