/*
 * Tests checking and storing the project form against the table of stored projects, the text forms
 * of notes and dates, and finding an opened project again after another copy of the program
 * changed the table. CheckProjectForm returns the first problem it finds, or nothing, and trims
 * the number and developer in the form it is given. StoreProject then appends a new project or
 * overwrites the opened project's row, and returns that row's index. The optional row passed to
 * both is the opened project's, and it is absent for a new project.
 */
#include "store/project_save.h"

#include <gtest/gtest.h>

namespace ovalto {
namespace {

ProjectForm Form(std::string number) {
  // Gives a form that passes every check but for the number it is given.
  return {std::move(number), CivilDate{2026, 12, 9}, "Котельная", "Иванов", {}, "00СИСТЕМЫ¶"};
}

TEST(ProjectSave, ChecksInTheirOrderWithTheirFocus) {
  const ProjectTable table{{"A", "", "", "", "", ""}};
  ProjectForm form{"  ", std::nullopt, "", "", {}, ""};
  // Checks run in a fixed order: number, its uniqueness, developer, project name, date. Each step
  // below fills in only the field just reported.
  EXPECT_EQ(CheckProjectForm(form, table, std::nullopt)->Text, "Укажите уникальный номер проекта !");
  form.Number = "A";
  const auto used = CheckProjectForm(form, table, std::nullopt);
  EXPECT_EQ(used->Text, "Укажите уникальный номер проекта !");
  EXPECT_EQ(used->Focus, FormField::Number);
  form.Number = " B ";
  const auto developer = CheckProjectForm(form, table, std::nullopt);
  EXPECT_EQ(developer->Text, "Укажите разработчика !");
  // A missing developer sets no focus, unlike a refused number.
  EXPECT_EQ(developer->Focus, FormField::None);
  EXPECT_EQ(form.Number, "B") << "blanks around the number stay removed";
  form.Developer = "\tИванов ";
  EXPECT_EQ(CheckProjectForm(form, table, std::nullopt)->Text, "Укажите наименование !");
  EXPECT_EQ(form.Developer, "Иванов");
  form.ProjectName = "Котельная";
  EXPECT_EQ(CheckProjectForm(form, table, std::nullopt)->Text, "Укажите корректную дату !");
  form.Date = CivilDate{2026, 1, 31};
  EXPECT_FALSE(CheckProjectForm(form, table, std::nullopt));
}

TEST(ProjectSave, NewProjectAppendsAndOpenedProjectOverwritesItsOwnRow) {
  ProjectTable table{{"A", "", "", "", "", ""}, {"B", "", "", "", "", ""}};
  ProjectForm form = Form("C");
  ASSERT_FALSE(CheckProjectForm(form, table, std::nullopt));
  // A new project is appended as row 2, and its date is written as day, month and year with dots.
  EXPECT_EQ(StoreProject(table, std::nullopt, form), 2u);
  EXPECT_EQ(table[2].DateText, "09.12.2026");

  ProjectForm own = Form("B");
  // With row 1 open, its own number "B" is not taken.
  ASSERT_FALSE(CheckProjectForm(own, table, 1)) << "saving under its own number";
  EXPECT_EQ(StoreProject(table, 1, own), 1u);
  EXPECT_EQ(table.size(), 3u);

  ProjectForm renumbered = Form("A");
  // Row 1 cannot take "A", the number of row 0.
  EXPECT_TRUE(CheckProjectForm(renumbered, table, 1)) << "into another project's number";
  ProjectForm free = Form("D");
  ASSERT_FALSE(CheckProjectForm(free, table, 1));
  EXPECT_EQ(StoreProject(table, 1, free), 1u);
  EXPECT_EQ(table[1].Number, "D");
  EXPECT_EQ(table.size(), 3u);
}

TEST(ProjectSave, DuplicateNumbersEachReachTheirOwnRow) {
  ProjectTable table{{"A", "", "first", "", "", ""}, {"A", "", "second", "", "", ""}};
  ProjectForm form = Form("A");
  // With two rows numbered "A", the opened row 1 is checked free and overwritten, while row 0
  // keeps its name.
  ASSERT_FALSE(CheckProjectForm(form, table, 1));
  StoreProject(table, 1, form);
  EXPECT_EQ(table[0].ProjectName, "first");
  EXPECT_EQ(table[1].ProjectName, "Котельная");
}

TEST(ProjectSave, NumberAndDeveloperAreCutAndCompareCut) {
  ProjectTable table;
  ProjectForm form = Form(std::string(32, '1') + "X");
  form.Developer = std::string(40, 'D');
  ASSERT_FALSE(CheckProjectForm(form, table, std::nullopt));
  StoreProject(table, std::nullopt, form);
  // Number and developer are both stored cut to 32 characters.
  EXPECT_EQ(table[0].Number, std::string(32, '1'));
  EXPECT_EQ(table[0].Developer.size(), 32u);
  ProjectForm same = Form(std::string(32, '1') + "Y");
  // "Y" differs only past the cut, so the number is taken.
  EXPECT_TRUE(CheckProjectForm(same, table, std::nullopt)) << "equal after the cut";
}

// Numbers that name the same workbook are one number.
TEST(ProjectSave, ANumberWhoseWorkbookAnotherProjectsNumberNamesIsRefused) {
  const ProjectTable table{{"P~9", "", "", "", "", ""}, {"a/b", "", "", "", "", ""}};
  // ":" and "/" both name the workbook that "P~9" and "a/b" name. "P?9" clashes with row 0 even
  // with row 1 open, "a|b" with row 1 open is that row's own, and "P-9" keeps its dash and is
  // free.
  const struct {
    const char* Number;
    std::optional<size_t> Open;
    bool Taken;
  } cases[] = {{"P:9", std::nullopt, true},
               {"a:b", std::nullopt, true},
               {"P?9", 1, true},
               {"a|b", 1, false},
               {"P-9", std::nullopt, false}};
  for (const auto& [number, open, taken] : cases) {
    ProjectForm form = Form(number);
    EXPECT_EQ(CheckProjectForm(form, table, open).has_value(), taken) << number;
  }
}

TEST(ProjectSave, NoteKeepsItsLinesAndTheirText) {
  EXPECT_EQ(NoteOf({}), "");
  // Each note line ends with ¶.
  EXPECT_EQ(NoteOf({"a", "b"}), "a¶b¶");
  EXPECT_EQ(NoteLinesOf("a¶b¶"), (std::vector<std::string>{"a", "b"}));
  // A last line without ¶ is still read.
  EXPECT_EQ(NoteLinesOf("a¶tail"), (std::vector<std::string>{"a", "tail"}));
  // ¶ and tab inside a line become blanks, so the line count is kept.
  EXPECT_EQ(NoteOf({"x¶y\tz"}), "x y z¶");
  EXPECT_EQ(MemoLines(""), std::vector<std::string>{});
  EXPECT_EQ(MemoLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
  // Empty middle lines are kept, while a final newline adds no line.
  EXPECT_EQ(MemoLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(DeleteProjectQuestion("П-1"), "Удалить проект \"П-1\" ?");
}

// Another copy's change is told by the whole record; projects alike but for
// their number are not taken for one another.
TEST(ProjectSave, WhatAnotherCopyDidToAProjectIsToldApartFromALookalike) {
  const ProjectTable then{{"P-1", "d", "n", "x", "", ""}, {"P-2", "d", "n", "x", "", ""}};
  // OpenProject keeps the whole record of row 0 as it was at opening.
  const OpenedProject opened = OpenProject(then, 0);
  // With the rows swapped, the project is found unchanged at its new row 1.
  const ProjectPlace moved = FindProject({then[1], then[0]}, opened);
  EXPECT_EQ(moved.Change, ProjectChange::None);
  EXPECT_EQ(moved.Row, 1u);
  // P-2 was in the table at opening, so it is not taken for the missing P-1.
  EXPECT_EQ(FindProject({then[1]}, opened).Change, ProjectChange::Deleted) << "P-2 was there before";
  ProjectTable renumbered = then;
  // The same record under a new number is reported Renumbered at the same row.
  renumbered[0].Number = "P-1x";
  const ProjectPlace found = FindProject(renumbered, opened);
  EXPECT_EQ(found.Change, ProjectChange::Renumbered);
  EXPECT_EQ(found.Row, 0u);
  ProjectTable changed = then;
  // The same number with another field changed is reported Changed.
  changed[0].Developer = "y";
  EXPECT_EQ(FindProject(changed, opened).Change, ProjectChange::Changed);

  // Renumbered and edited, its number given to a new project: found while it
  // is the one such record.
  ProjectTable edited = renumbered;
  edited[0].Note = "другое¶";
  edited.push_back({"P-1", "d", "новый", "x", "", ""});
  EXPECT_EQ(FindProject(edited, opened).Row, 0u);
  edited.push_back({"P-1y", "d", "n", "x", "", ""});
  EXPECT_EQ(FindProject(edited, opened).Row, 2u) << "two fit: the record under its number";
}

TEST(ProjectDate, WrittenAndReadAsDayMonthYear) {
  EXPECT_EQ(FormatDateText({2026, 3, 7}), "07.03.2026");
  // Dates are written with two-digit day and month and read with or without leading zeros.
  EXPECT_EQ(ParseDateText("07.03.2026"), (CivilDate{2026, 3, 7}));
  EXPECT_EQ(ParseDateText("7.3.2026"), (CivilDate{2026, 3, 7}));
  EXPECT_EQ(ParseDateText("29.02.2024"), (CivilDate{2024, 2, 29}));
  // Days a month does not have, other field orders and two-digit years are refused.
  for (const char* bad : {"29.02.2026", "2026-03-07", "03/07/2026", "", "31.04.2026", "07.03.26"}) {
    EXPECT_FALSE(ParseDateText(bad)) << bad;
  }
}

}  // namespace
}  // namespace ovalto
