// What the chosen calculation kind means for the rest of the screen: its
// scheme, sought variable and grid variables, where it stands and what shape
// it insulates, and its name.
#pragma once

#include <array>

#include "state/calc_session.h"

namespace ovalto {

// Derives CalcSchemeCode, SoughtVariable and VariableList from CalcKindCode.
// While a project object is sized (ObjectKind above 0) its size variables
// are put in front of the list.
void SetupCalcKind(CalcSession& session);

// What a run of the chosen kind fills rather than takes from the grid: the
// thickness while it is calculated (with the annual cost of the kinds that
// price it), else the kind's result (with the dew point of a humidity the
// run finds). The input check skips them. Table indices of the one or two,
// -1 for none.
std::array<int, 2> SoughtIndices(const CalcSession& session);

// The dew point of the humidity a condensation kind keeps dry: "Tr" of the
// surrounding air, "Trv" of the air a duct carries; -1 for the other kinds.
int DewPointIndex(const CalcSession& session);

// 1 for an indoor kind, else 0. Decided by the shown page, which is always
// the page of the chosen kind.
int IsIndoorKind(const CalcSession& session);

enum ObjectShapes { kShapePipe = 1, kShapeTank = 2, kShapeRoundDuct = 3, kShapeRectangularDuct = 4 };

// The shape the chosen kind insulates; a flat wall counts as a tank.
int ObjectShape(const CalcSession& session);

// Names the chosen kind in CalcKindName and KindCaption; a code that is not
// a kind leaves both as they are.
void ShowCalcKindName(CalcSession& session);

}  // namespace ovalto
