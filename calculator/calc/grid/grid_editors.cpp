// The small editors: zone, substance and the thickness mode.
#include "grid/grid_editors.h"

#include <cstdlib>
#include <string>

#include "kinds/calc_kind_setup.h"
#include "kinds/calc_kinds.h"
#include "state/variable_list.h"
#include "tables/reference_tables.h"

namespace ovalto {

int PermittedSurfaceTemperature(int zoneItem) { return zoneItem == 1 ? 35 : 75; }

void cbZNChange(CalcSession& session) {
  // The permitted surface temperature of the zone, kept as text until the
  // input check reads the cell. No zone taken into account leaves the cell.
  const int zone = session.Grid.cbZN.ItemIndex;
  if (zone != 1 && zone != 2) return;
  std::string forced = "!";  // appended: g++ 12 mistakes a prefix for an overlapping copy
  forced += std::to_string(PermittedSurfaceTemperature(zone));
  session.Variables.SetVariable("Tp", forced, 0);
}

std::vector<std::string> SubstanceItems(const CalcSession& session) {
  // Ducts carry air; freeze protection is about water.
  if (IsDuctKind(session.CalcKindCode)) return {std::string(SubstanceTable[0].SubstanceName)};
  if (ListHasVariable(session.VariableList, "Zt")) return {std::string(SubstanceTable[1].SubstanceName)};
  std::vector<std::string> items;
  for (std::size_t row = 1; row < SubstanceTable.size(); ++row) items.emplace_back(SubstanceTable[row].SubstanceName);
  return items;
}

void cbVVChange(CalcSession& session) {
  const SubstanceRecord* substance = FindSubstance(session.Grid.cbVV.Text);
  if (!substance) return;
  VariableTable& variables = session.Variables;
  const std::pair<const char*, double> properties[] = {
      {"Pb", substance->Density},
      {"Cp", substance->HeatCapacity},
      {"Rb", substance->FreezingHeat},
      {"Tz", substance->FreezingPoint},
  };
  for (const auto& [name, value] : properties) {
    if (variables.VariableRow(name) > 0) variables.SetVariable(name, "!", value);
  }
}

void cbWIChange(CalcSession& session) {
  // Negative while the thickness is calculated: the mark shows only on a
  // given thickness.
  GridModel& grid = session.Grid;
  EditorState& cbWI = grid.cbWI;
  cbWI.Tag = cbWI.ItemIndex == 0 ? -std::abs(cbWI.Tag) : std::abs(cbWI.Tag);
  // A calculated thickness is shown only as the result of a run of the kind
  // on screen. The kind's other result stays: in one of the modes it is the
  // norm the user typed. A given thickness starts from the one remembered,
  // as a run showed it.
  const VariableRecord& thickness = *session.Variables.Find("Wiz");
  if (cbWI.ItemIndex == 0) {
    grid.SetCell(thickness.GridRow, "");
  } else if (cbWI.ItemIndex == 1 && grid.Cell(thickness.GridRow).empty()) {
    grid.SetCell(thickness.GridRow, thickness.RememberedText);
  }
}

void ClearSoughtResults(CalcSession& session) {
  for (const int index : SoughtIndices(session)) {
    if (index >= 0) session.Grid.SetCell(session.Variables.Records()[static_cast<std::size_t>(index)].GridRow, "");
  }
}

}  // namespace ovalto
