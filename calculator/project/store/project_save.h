// Storing the project open in the editor: the checks of "Сохранить" in
// their order, the slot it goes to, and deleting a row; finding again a
// project this copy opened or listed, and telling the user what another copy
// did to it since.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/project_date.h"
#include "store/project_record.h"

namespace ovalto {

// The editor's fields as the user left them.
struct ProjectForm {
  std::string Number;                  // Edit1
  std::optional<CivilDate> Date;       // Date1; nothing when it holds no valid date
  std::string ProjectName;             // Edit3
  std::string Developer;               // Edit2
  std::vector<std::string> NoteLines;  // Memo1
  std::string TreeText;
  bool operator==(const ProjectForm&) const = default;
};

enum class FormField { None, Number, Developer, ProjectName, Date };

struct FormError {
  std::string Text;
  FormField Focus = FormField::None;
};

// Blanks separators and trims the number, developer and name in `form` (the
// editor shows them so) and checks them in order. `openRow` is the table row
// the editor opened, nothing for a new project.
std::optional<FormError> CheckProjectForm(ProjectForm& form, const ProjectTable& table, std::optional<size_t> openRow);

// Writes a checked form into the opened row, or into a new last row for a
// new project; returns the row.
size_t StoreProject(ProjectTable& table, std::optional<size_t> openRow, const ProjectForm& form);

// The memo lines of a note, and the note of memo lines (each line followed
// by a pilcrow; a pilcrow typed into a line becomes a blank).
std::vector<std::string> NoteLinesOf(const std::string& note);
std::string NoteOf(const std::vector<std::string>& lines);

// The memo's text for a note: each line followed by a line feed, so that
// empty lines at the end, and a note of one empty line, come back from
// MemoLines as they were.
std::string MemoTextOf(const std::string& note);

// A memo's text as lines: an empty memo has none, and a line feed at the
// very end starts no line of its own.
std::vector<std::string> MemoLines(const std::string& memoText);

// "Удалить проект "…" ?"
std::string DeleteProjectQuestion(const std::string& number);

// What another copy of the program did to a project since this one read it.
enum class ProjectChange { None, Changed, Renumbered, Deleted };

// Where a project read earlier stands in the table as the file holds it now.
struct ProjectPlace {
  ProjectChange Change = ProjectChange::None;
  std::optional<size_t> Row;  // nothing when deleted
};

// A project as the editor opened it or the list showed it, with the numbers
// the file held then: a save or a delete compares the file with it.
struct OpenedProject {
  ProjectRecord Record;
  std::vector<std::string> NumbersThen;
};
OpenedProject OpenProject(const ProjectTable& table, size_t row);

// The same record; else the record under its number when that is still
// alike in name, developer and date (changed); else the one such record
// under a number the file did not hold then (renumbered, and maybe edited);
// else the record under its number (changed); else nothing (deleted).
ProjectPlace FindProject(const ProjectTable& table, const OpenedProject& opened);

// What another copy of the program had done to a project this one opened or
// showed, as the user is told it: the user decides whether this copy's save
// or delete goes over it, and a "Да" stands only for what it was told.
struct OtherCopyChange {
  ProjectChange Change = ProjectChange::None;
  ProjectRecord Shown;                 // as this copy opened or showed it
  std::optional<ProjectRecord> Found;  // as the other copy left it; nothing when deleted
  bool operator==(const OtherCopyChange&) const = default;
};
// Nothing when the project is as it was opened.
std::optional<OtherCopyChange> OtherCopyChangeOf(const ProjectTable& table, const OpenedProject& opened,
                                                 const ProjectPlace& place);

// The questions show the project as this copy had it and as the file holds
// it now; `again` when the file changed again while the last one was open.
// The save's question: "Да", "Нет" or "Отмена".
std::string OtherCopyQuestion(const OtherCopyChange& change, bool again = false);
// The delete's question on a project changed or renumbered since the list
// showed it: "Да" or "Нет".
std::string OtherCopyDeleteQuestion(const OtherCopyChange& change, bool again = false);
// What opening a project from the list tells of a project changed or
// renumbered since the list showed it.
std::string OtherCopyOpenNote(const OtherCopyChange& change);
// A project the list showed that the file no longer holds.
std::string ProjectGoneMessage(const std::string& number);

}  // namespace ovalto
