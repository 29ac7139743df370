/*
 * Tests how MakeChartData turns the session's chosen calculation kind, the engine's thickness
 * table and its chart mode into chart titles and three series. The fixture's ChartAfterRun picks a
 * kind on the screen and lets a test set the variables a run would leave. It then fills every
 * thickness step with values that encode the series number and the thickness, and builds the
 * chart. Xs pulls the thickness axis out of a series so tests can compare step lists. The tests
 * then read titles, active flags and points for each kind and mode.
 */
#include "report/chart_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "kind_session.h"
#include "kinds/calc_kinds.h"

namespace ovalto {
namespace {

class ChartDataTest : public testing::KindScreenTest {
 protected:
  // A run's chart values: line n holds n * 1000 + the thickness.
  // `set` stands for what the run wrote into the variable table.
  ChartData ChartAfterRun(
      int kind, std::uint8_t mode, const std::function<void()>& set = [] {}) {
    screen.Choose(kind);
    set();
    // Every step gets all three values whatever the kind, so a point's Y alone tells its series
    // and thickness: the 20 mm step gives 1020, 2020 and 3020.
    for (ThicknessStep& step : engine.StdThicknessTable) {
      step.Series1Value = 1000 + step.ThicknessMm;
      step.Series2Value = 2000 + step.ThicknessMm;
      step.Series3Value = 3000 + step.ThicknessMm;
    }
    engine.ChartMode = mode;
    return MakeChartData(session, engine);
  }

  static std::vector<double> Xs(const ChartSeriesData& series) {
    std::vector<double> xs;
    for (const ChartPoint& point : series.Points) xs.push_back(point.X);
    return xs;
  }

  // Kept across the runs of one test; each ChartAfterRun overwrites the series values but leaves
  // anything else a test set on it.
  EngineState engine;
};

// The steps expected for pipe and tank kinds: twenty values, matching the 20 points every non-duct
// kind must produce.
const std::vector<double> kPipeSteps = {0,  6,  9,  13, 20, 23, 26,  30,  33,  40,
                                        50, 53, 60, 69, 80, 90, 100, 110, 113, 120};

TEST_F(ChartDataTest, EnergyEfficiencyShowsTheLegendAndStartsTheInsulationCostAtZero) {
  const ChartData chart = ChartAfterRun(11110, 7);
  EXPECT_TRUE(chart.LegendVisible);
  EXPECT_EQ(chart.Title, "АНАЛИЗ ЗАТРАТ, руб./м");  // a metre of pipe
  EXPECT_EQ(chart.LeftAxisTitle, "Суммарная стоимость, руб./м");
  EXPECT_EQ(chart.Series[0].Title, "суммарная стоимость затрат");
  EXPECT_EQ(chart.Series[1].Title, "стоимость изоляционной конструкции");
  EXPECT_EQ(chart.Series[2].Title, "стоимость тепловых потерь");
  for (const ChartSeriesData& series : chart.Series) EXPECT_TRUE(series.Active);

  EXPECT_EQ(Xs(chart.Series[0]), kPipeSteps);
  EXPECT_EQ(Xs(chart.Series[2]), kPipeSteps);
  // The insulation-cost line gets one extra unlabelled point at the origin ahead of the steps, so
  // its first step sits at index 1 with Y 2000, which is 2000 plus 0 mm.
  ASSERT_EQ(chart.Series[1].Points.size(), kPipeSteps.size() + 1);
  const ChartPoint& origin = chart.Series[1].Points[0];
  EXPECT_EQ(origin.X, 0);
  EXPECT_EQ(origin.Y, 0);
  EXPECT_EQ(origin.Text, "");
  EXPECT_EQ(chart.Series[1].Points[1].Y, 2000);
  // Index 4 of kPipeSteps is 20 mm, so the label reads "20" and Y is 1000 + 20.
  EXPECT_EQ(chart.Series[0].Points[4].Text, "20");
  EXPECT_EQ(chart.Series[0].Points[4].Y, 1020);

  const ChartData tank = ChartAfterRun(11220, 7);  // the whole tank
  EXPECT_EQ(tank.Title, "АНАЛИЗ ЗАТРАТ, руб.");
  EXPECT_EQ(tank.LeftAxisTitle, "Суммарная стоимость, руб.");
}

TEST_F(ChartDataTest, DuctKindsPlotTheDuctStepsOnly) {
  const ChartData chart = ChartAfterRun(31211, 5, [&] { session.Variables.SetVariable("QL", "!", -12.5); });
  EXPECT_FALSE(chart.LegendVisible);
  const std::vector<double> xs = Xs(chart.Series[0]);
  // Duct kinds plot their own 37 steps, with 3 and 5 as the second and third and 120 as the last,
  // and neither 0.1 nor the pipe step 6 among them.
  ASSERT_EQ(xs.size(), 37u);
  EXPECT_EQ(xs[1], 3);
  EXPECT_EQ(xs[2], 5);
  EXPECT_EQ(xs.back(), 120);
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 0.1), 0);
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 6), 0) << "a pipe-only step";
  EXPECT_FALSE(chart.Series[1].Active);
  EXPECT_TRUE(chart.Series[1].Points.empty());

  // The required heat flow titles the reference line, from the variable.
  EXPECT_EQ(chart.Title, "ТЕПЛОВОЙ ПОТОК, Вт/м");
  // The QL value set as -12.5 comes out as "-12,5 Вт/м", with a comma for the decimal point and
  // the per-metre unit.
  EXPECT_EQ(chart.Series[2].Title, "-12,5 Вт/м");
  EXPECT_FALSE(chart.Series[1].Title) << "not set: the line keeps its earlier title";
}

TEST_F(ChartDataTest, TanksAndRectangularDuctsPlotTheHeatFlowPerSquareMetre) {
  const ChartData tank = ChartAfterRun(11221, 5, [&] { session.Variables.SetVariable("Qf", "!", 17.3); });
  EXPECT_EQ(tank.Title, "ПЛОТНОСТЬ ТЕПЛОВОГО ПОТОКА, Вт/м2");
  EXPECT_EQ(tank.LeftAxisTitle, "Плотность теплового потока, Вт/м2");
  EXPECT_EQ(tank.Series[0].Title, "плотность теплового потока, Вт/м2");
  EXPECT_EQ(tank.Series[2].Title, "17,3 Вт/м2") << "the tank's norm, not the pipe's";

  // A rectangular duct's side is a flat wall; its norm is named "QL".
  const ChartData duct = ChartAfterRun(31311, 5, [&] { session.Variables.SetVariable("QL", "!", 25); });
  EXPECT_EQ(duct.Title, "ПЛОТНОСТЬ ТЕПЛОВОГО ПОТОКА, Вт/м2");
  EXPECT_EQ(duct.Series[2].Title, "25 Вт/м2");

  // The heat-flow kinds measured per square metre; every other kind ending in 1 is expected per
  // metre, both in the axis title and in the reference line's unit.
  const std::vector<int> perSquareMetre = {11211, 11221, 31311, 31321, 52111, 52121, 52211};
  for (const CalcKind& kind : CalcKinds()) {
    if (kind.Code % 10 != 1) continue;  // the heat-flow kinds
    const bool flat = std::count(perSquareMetre.begin(), perSquareMetre.end(), kind.Code) > 0;
    const ChartData chart = ChartAfterRun(kind.Code, 5);
    EXPECT_EQ(chart.LeftAxisTitle, flat ? "Плотность теплового потока, Вт/м2" : "Тепловой поток, Вт/м") << kind.Code;
    EXPECT_TRUE(chart.Series[2].Title->ends_with(flat ? " Вт/м2" : " Вт/м")) << kind.Code;
  }
}

TEST_F(ChartDataTest, TanksUseThePipeAndTankSteps) {
  const ChartData chart = ChartAfterRun(11211, 5);
  EXPECT_EQ(Xs(chart.Series[0]), kPipeSteps);
}

TEST_F(ChartDataTest, CondensationTitlesFollowTheShownHumidity) {
  // Each condensation kind reads its own humidity variable, Vla for air and Vlv for the substance,
  // and prints it followed by ", %".
  ChartData air = ChartAfterRun(21123, 5, [&] { session.Variables.SetVariable("Vla", "!", 75); });
  EXPECT_EQ(air.Title, "Относительная влажность воздуха, %");
  EXPECT_EQ(air.LeftAxisTitle, air.Title);
  EXPECT_EQ(air.Series[0].Title, air.Title);
  EXPECT_EQ(air.Series[1].Title, "75, %");

  ChartData substance = ChartAfterRun(31226, 5, [&] { session.Variables.SetVariable("Vlv", "!", 90); });
  EXPECT_EQ(substance.Title, "Относительная влажность вещества, %");
  EXPECT_EQ(substance.Series[1].Title, "90, %");

  // The rectangular ducts: outside the air's humidity, inside the substance's.
  EXPECT_EQ(ChartAfterRun(31313, 5).Title, "Относительная влажность воздуха, %");
  EXPECT_EQ(ChartAfterRun(31326, 5).Title, "Относительная влажность вещества, %");
}

TEST_F(ChartDataTest, SurfaceTemperatureAndStandstillTitles) {
  // The chart title has a blank before the degrees, the axis and the line not.
  const ChartData surface = ChartAfterRun(11212, 3, [&] { session.Variables.SetVariable("Tp", "!", 45); });
  EXPECT_EQ(surface.Title, "Температура поверхности, \u00B0\u0421");
  EXPECT_EQ(surface.LeftAxisTitle, "Температура поверхности,\u00B0\u0421");
  EXPECT_EQ(surface.Series[0].Title, "Температура поверхности,\u00B0\u0421");
  EXPECT_EQ(surface.Series[1].Title, "45, \u00B0\u0421");
  EXPECT_FALSE(surface.Series[2].Title);

  const ChartData standstill = ChartAfterRun(11125, 5, [&] { session.Variables.SetVariable("Zt", "!", 2.5); });
  EXPECT_EQ(standstill.Title, "Время приостановки движения вещества, ч");
  EXPECT_EQ(standstill.LeftAxisTitle, "Время приостановки, ч");
  EXPECT_EQ(standstill.Series[0].Title, "Время приостановки, ч");
  EXPECT_EQ(standstill.Series[1].Title, "2,5, ч");
}

TEST_F(ChartDataTest, TemperatureTitlesWriteDegreesWithTheCyrillicEs) {
  const ChartData chart = ChartAfterRun(11114, 3, [&] { session.Variables.SetVariable("T2", "!", 55.5); });
  EXPECT_EQ(chart.Title, "Изменение температуры вещества");
  EXPECT_EQ(chart.Series[0].Title, "Температура вещества, \u00B0\u0421");
  EXPECT_EQ(chart.Series[1].Title, "55,5, \u00B0\u0421");
  EXPECT_TRUE(chart.Series[1].Active);
  EXPECT_FALSE(chart.Series[2].Active);
}

TEST_F(ChartDataTest, ValuesAreRoundedToTwoDecimalsHalvesToEven) {
  screen.Choose(11111);
  engine.ChartMode = 5;
  // 0.125 and 0.375 are exact binary fractions, so rounding to two decimals must settle the tie on
  // the even hundredth: 0.12 and 0.38.
  engine.StdThicknessTable[0].Series1Value = 0.125;  // exactly half a hundredth
  engine.StdThicknessTable[0].Series3Value = 0.375;
  // Points[1] reads table entry 7 at X 6, so entries 1 to 6 are steps this kind leaves out;
  // 12.3456 rounds to 12.35.
  engine.StdThicknessTable[7].Series1Value = 12.3456;  // 6 mm
  const ChartData chart = MakeChartData(session, engine);
  EXPECT_EQ(chart.Series[0].Points[0].Y, 0.12);
  EXPECT_EQ(chart.Series[2].Points[0].Y, 0.38);
  EXPECT_EQ(chart.Series[0].Points[1].X, 6);
  EXPECT_EQ(chart.Series[0].Points[1].Y, 12.35);
}

TEST_F(ChartDataTest, EveryKindHasItsTitlesAndItsObjectsSteps) {
  for (const CalcKind& kind : CalcKinds()) {
    const ChartData chart = ChartAfterRun(kind.Code, 5);
    EXPECT_FALSE(chart.Title.empty()) << kind.Code;
    EXPECT_FALSE(chart.LeftAxisTitle.empty()) << kind.Code;
    EXPECT_TRUE(chart.Series[0].Title) << kind.Code;
    // A duct kind yields 37 points; any other kind yields the 20 pipe and tank steps.
    EXPECT_EQ(chart.Series[0].Points.size(), IsDuctKind(kind.Code) ? 37u : 20u) << kind.Code;
  }
}

TEST_F(ChartDataTest, BeforeTheFirstRunNoLineIsShown) {
  // Mode 0 leaves all three series inactive and without points, even though the table holds
  // values.
  const ChartData chart = ChartAfterRun(11111, 0);
  for (const ChartSeriesData& series : chart.Series) {
    EXPECT_FALSE(series.Active);
    EXPECT_TRUE(series.Points.empty());
  }
}

}  // namespace
}  // namespace ovalto
