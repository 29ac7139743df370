/*
 * Checks the editor's form and writes it into a table row, and converts notes between memo lines
 * and pilcrow-ended text. It also works out what another copy did to a project since this copy
 * read it. OpenProject snapshots a record with every number the file then held. FindProject later
 * matches that snapshot against a re-read table, OtherCopyChangeOf turns the match into what the
 * user is told, and the question builders word it. StoreProject dereferences the date, so
 * CheckProjectForm must pass first.
 */
#include "store/project_save.h"

#include <algorithm>

#include "cp1251.h"
#include "store/project_number.h"
#include "tree/field_text.h"
#include "tree/tree_text.h"

namespace ovalto {

namespace {

std::string CleanField(const std::string& typed) { return TrimBlanks(StorableText(typed)); }

// What tells a project apart to the user whatever its number, note or tree.
bool SameProject(const ProjectRecord& a, const ProjectRecord& b) {
  // Number, note and tree are left out, so a project still matches after another copy renumbered
  // or edited it.
  return a.ProjectName == b.ProjectName && a.Developer == b.Developer && a.DateText == b.DateText;
}

// "проект "P-2" от 01.01.2026: «Склад», разработчик Иванов"
std::string Described(const ProjectRecord& record) {
  return "проект \"" + record.Number + "\" от " + record.DateText + ": «" + record.ProjectName + "», разработчик " +
         record.Developer;
}

// "Проект "P-2" получил номер "P-2x" в другой копии программы после того,
// как был открыт здесь.", then the project as this copy had it and as the
// file holds it now, so the user sees whether it is still the same project.
std::string OtherCopyDone(const OtherCopyChange& change, const char* since, bool again) {
  // Found is dereferenced only for Renumbered, which FindProject always returns with a row.
  const std::string done = change.Change == ProjectChange::Deleted ? "удалён"
                           : change.Change == ProjectChange::Renumbered
                               ? "получил номер \"" + change.Found->Number + "\""
                               : "изменён";
  std::string text = again ? "Пока был открыт вопрос, другая копия программы снова изменила файл.\r\r" : "";
  text += "Проект \"" + change.Shown.Number + "\" " + done + " в другой копии программы после того, как " + since +
          ".\r\rЗдесь: " + Described(change.Shown) + ".";
  if (change.Found) text += "\rВ файле сейчас: " + Described(*change.Found) + ".";
  return text;
}

}  // namespace

std::optional<FormError> CheckProjectForm(ProjectForm& form, const ProjectTable& table, std::optional<size_t> openRow) {
  form.Number = CleanField(form.Number);
  if (form.Number.empty()) return FormError{"Укажите уникальный номер проекта !", FormField::Number};
  // The number is checked as StoreProject stores it, cut to kNumberLength, so two numbers alike up
  // to the cut count as one. An open project passes its row's number, so keeping that number is no
  // clash.
  if (NumberTaken(CutToLength(form.Number, kNumberLength), openRow ? table[*openRow].Number : std::string(),
                  OtherNumbers(table, openRow))) {
    return FormError{"Укажите уникальный номер проекта !", FormField::Number};
  }
  form.Developer = CleanField(form.Developer);
  if (form.Developer.empty()) return FormError{"Укажите разработчика !", FormField::None};
  form.ProjectName = CleanField(form.ProjectName);
  if (form.ProjectName.empty()) return FormError{"Укажите наименование !", FormField::None};
  // The date comes last, and StoreProject dereferences it unchecked.
  if (!form.Date) return FormError{"Укажите корректную дату !", FormField::None};
  return std::nullopt;
}

size_t StoreProject(ProjectTable& table, std::optional<size_t> openRow, const ProjectForm& form) {
  const size_t row = openRow ? *openRow : table.size();
  if (row == table.size()) table.emplace_back();
  // A new project gets an empty record appended first, and an open row must already be in range.
  // Number and developer are cut as the parser cuts them, and the tree goes through the code page
  // and back as a file write and read do, so the table matches what a re-read would give.
  table[row] = {CutToLength(form.Number, kNumberLength),
                FormatDateText(*form.Date),
                form.ProjectName,
                CutToLength(form.Developer, kDeveloperLength),
                NoteOf(form.NoteLines),
                Cp1251ToUtf8(Utf8ToCp1251(form.TreeText))};
  return row;
}

std::vector<std::string> NoteLinesOf(const std::string& note) { return SplitAtPilcrows(note); }

std::string NoteOf(const std::vector<std::string>& lines) {
  std::string note;
  for (const std::string& line : lines) {
    note += StorableText(line);
    // Every line, the last too, gets a pilcrow: {"a", ""} gives "a" and two pilcrows, and no lines
    // give an empty note.
    note += kPilcrow;
  }
  return note;
}

std::string MemoTextOf(const std::string& note) {
  std::string text;
  for (const std::string& line : NoteLinesOf(note)) text.append(line).append("\n");
  return text;
}

std::vector<std::string> MemoLines(const std::string& memoText) { return SplitPieces(memoText, "\n"); }

std::string DeleteProjectQuestion(const std::string& number) { return "Удалить проект \"" + number + "\" ?"; }

OpenedProject OpenProject(const ProjectTable& table, size_t row) {
  // at throws for a row out of range. NumbersThen includes the project's own number, so
  // FindProject never takes that number as a new one.
  OpenedProject opened{table.at(row), {}};
  for (const ProjectRecord& record : table) opened.NumbersThen.push_back(record.Number);
  return opened;
}

ProjectPlace FindProject(const ProjectTable& table, const OpenedProject& opened) {
  const ProjectRecord& record = opened.Record;
  // A file edited elsewhere may hold a number twice: the whole record tells
  // the rows apart.
  std::optional<size_t> sameNumber;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i] == record) return {ProjectChange::None, i};
    if (!sameNumber && table[i].Number == record.Number) sameNumber = i;
  }
  if (sameNumber && SameProject(table[*sameNumber], record)) return {ProjectChange::Changed, sameNumber};
  // Another copy may have renumbered it, edited it too, and given its old
  // number to a new project: it is the one project alike in name, developer
  // and date under a number the file did not hold then.
  std::optional<size_t> renumbered;
  size_t fits = 0;
  // Example: "P-2" was opened, and another copy renumbered it "P-2x" and gave "P-2" to an unlike
  // project. The first loop finds no equal row, and the "P-2" row fails SameProject. Here "P-2x"
  // is absent from NumbersThen and alike, so fits is 1.
  for (size_t i = 0; i < table.size(); ++i) {
    const bool newNumber =
        std::find(opened.NumbersThen.begin(), opened.NumbersThen.end(), table[i].Number) == opened.NumbersThen.end();
    if (newNumber && SameProject(table[i], record)) {
      ++fits;
      renumbered = i;
    }
  }
  // Two or more alike candidates are ambiguous, so none is picked, and the row under the old
  // number, if any, counts as changed.
  if (fits == 1) return {ProjectChange::Renumbered, renumbered};
  if (sameNumber) return {ProjectChange::Changed, sameNumber};
  return {ProjectChange::Deleted, std::nullopt};
}

std::optional<OtherCopyChange> OtherCopyChangeOf(const ProjectTable& table, const OpenedProject& opened,
                                                 const ProjectPlace& place) {
  if (place.Change == ProjectChange::None) return std::nullopt;
  // Found copies the row the project now stands in, and is empty for Deleted.
  return OtherCopyChange{place.Change, opened.Record, place.Row ? std::optional(table[*place.Row]) : std::nullopt};
}

std::string OtherCopyQuestion(const OtherCopyChange& change, bool again) {
  const bool deleted = change.Change == ProjectChange::Deleted;
  return OtherCopyDone(change, "был открыт здесь", again) + "\r\r" +
         (deleted ? "Записать его снова из этого редактора ?" : "Записать поверх него проект из этого редактора ?") +
         "\r\rДа — записать проект из этого редактора;\rНет — " +
         (deleted ? "оставить проект удалённым" : "оставить проект, сохранённый другой копией") +
         ", а изменения этого редактора не записывать;\rОтмена — вернуться в редактор, ничего не записывая.";
}

std::string OtherCopyDeleteQuestion(const OtherCopyChange& change, bool again) {
  // Found is dereferenced, so this takes only a Changed or Renumbered change.
  return OtherCopyDone(change, "был показан в списке здесь", again) + "\r\rУдалить его ?\r\rДа — удалить проект \"" +
         change.Found->Number + "\", сохранённый другой копией;\rНет — оставить его.";
}

std::string OtherCopyOpenNote(const OtherCopyChange& change) {
  return OtherCopyDone(change, "был показан в списке здесь", false) + "\r\rОткрыт проект \"" + change.Found->Number +
         "\" в том виде, в каком его сохранила другая копия.";
}

std::string ProjectGoneMessage(const std::string& number) {
  return "Проекта \"" + number + "\" больше нет в файле: другая копия программы удалила его или изменила его номер.";
}

}  // namespace ovalto
