#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine_inputs.h"

namespace ovalto {
namespace {

using testing::Given;
using testing::PipeInputs;
using testing::StepOf;

// Water from 90 °C in the steel pipe of engine_inputs.h at 20 °C:
// x(d) = 1.2 * 3.6 * L / (4.182 * G * SumR(d)),
// exponential end 20 + 70 e^-x, linear (180 - 90x + 40x) / (x + 2).
HeadlessInputs CoolingPipe(const char* length, const char* flow, const char* end) {
  HeadlessInputs in = PipeInputs(11114);
  in.Texts.insert({{"L", length}, {"Vv_", "вода"}, {"Gm", flow}, {"T1", "90"}, {"T2", end}});
  return in;
}

TEST(TemperatureChange, OneLawForTheWholeRunThatNeverPassesTheAmbient) {
  // Required 54: r = 70 / 34 = 2.06, exponential for every step. Over 200 m
  // at 50 kg/h, 93 mm is the first to end at 54 or above (54.12); up the
  // series to 100 mm: SumR 5.963237, x = 0.692911, 20 + 70 e^-x = 55.008.
  // A law chosen step by step took the linear one there (70 / 35.008 < 2):
  // 53.98, below the requirement the shown thickness was to meet.
  HeadlessResult pipe = RunHeadless(CoolingPipe("200", "50", "54"));
  EXPECT_DOUBLE_EQ(pipe.Values["Wiz"], 100);
  EXPECT_NEAR(pipe.Chart[StepOf(100)].Series1Value, 55.0083, 1e-4);
  for (int i = 1; i < kThicknessStepCount; ++i) {
    EXPECT_GE(pipe.Chart[i].Series1Value, pipe.Chart[i - 1].Series1Value) << i;
  }

  // 20 mm given over 100 m at 100 kg/h: the bare pipe's exponential end,
  // x = 1.923801, 20 + 70 e^-x = 30.22, r = 70 / 10.22 >= 2, chooses the law
  // for every given thickness: 20 mm, x = 0.438220, 65.163 (its own end's
  // ratio, 70 / 45.163 < 2, chose the linear 64.8).
  HeadlessResult given = RunHeadless(Given(CoolingPipe("100", "100", "60"), "20"));
  EXPECT_DOUBLE_EQ(given.Values["T2"], 65.2);
  EXPECT_NEAR(given.Chart[0].Series1Value, 30.2236, 1e-4);

  // Required 60: r = 70 / 40 < 2, linear for every step. Over 200 m the bare
  // pipe's x = 3.847601 would carry the water to -2.12 °C; it ends at the
  // ambient. Under 20 mm x = 0.876440: (180 - 78.880 + 35.058) / 2.876440 = 47.34.
  HeadlessResult calculated = RunHeadless(CoolingPipe("200", "100", "60"));
  EXPECT_DOUBLE_EQ(calculated.Chart[0].Series1Value, 20);
  EXPECT_NEAR(calculated.Chart[StepOf(20)].Series1Value, 47.3426, 1e-4);

  // So does the air of a duct: 1000 kg/h from 40 °C over 100 m of a round
  // duct of 250 mm in air at -10, required 35 (r = 50 / 45, linear). Bare,
  // SumR = 1000 / (250 pi 20) + 1000 / (pi 14.3958 250) = 0.152107 and
  // x = 1.2 * 3.6 * 100 / (1.005 * 1000) / SumR = 2.825973 would carry it
  // to (80 - 40x - 20x) / (x + 2) = -18.56 °C.
  HeadlessInputs duct;
  duct.KindCode = 31224;
  duct.Texts = {{"Dv", "250"},  {"T1", "40"}, {"T2", "35"},   {"Tn", "-10"},   {"L", "100"},
                {"Gm", "1000"}, {"W", "5"},   {"Kdp", "1,2"}, {"Liz", "0,04"}, {"An", "20"}};
  HeadlessResult air = RunHeadless(duct);
  EXPECT_DOUBLE_EQ(air.Chart[0].Series1Value, -10);
}

TEST(TemperatureChange, GivenThicknessesKeepOrderAndMeetTheirOwnCalculation) {
  // A thicker given layer never ends nearer the ambient (51214 once ended
  // at 29.1 °C under 30 mm, 28.3 under 31), and a calculated thickness given
  // back meets its requirement, also where the outer coefficient (11114) or
  // the duct's conductivity (31224) followed the sought end.
  const std::pair<int, std::map<std::string, std::string>> cases[] = {
      {51214, {{"Dn", "219"}, {"L", "1570"}, {"T1", "100"}, {"T2", "29,9"}, {"Tn", "-40"}}},
      {11114, {{"Dn", "219"}, {"L", "1500"}, {"T1", "90"}, {"T2", "-1"}, {"Tn", "-40"}}},
      {31224, {{"Dv", "400"}, {"L", "300"}, {"T1", "40"}, {"T2", "16"}, {"Tn", "-40"}}},
      {31324, {{"Lv", "500"}, {"Hv", "300"}, {"L", "300"}, {"T1", "5"}, {"T2", "20"}, {"Tn", "35"}}}};
  for (const auto& [kind, texts] : cases) {
    HeadlessInputs in;
    in.KindCode = kind;
    in.Texts = texts;
    in.Texts.insert({{"Gm", kind / 10000 == 3 ? "3000" : "2000"}, {"W", "3"}});
    const HeadlessResult calculated = RunHeadless(in);
    ASSERT_TRUE(calculated.Messages.empty()) << kind;
    const double away = calculated.Values.at("T1") > calculated.Values.at("Tn") ? 1 : -1;
    double previous = -1e9;
    for (int mm = 1; mm <= 60; ++mm) {
      const double end = away * RunHeadless(Given(in, std::to_string(mm))).Values.at("T2");
      EXPECT_GE(end, previous) << kind << ", " << mm << " mm";
      previous = end;
    }
    const std::string back = std::to_string(static_cast<int>(calculated.Values.at("Wiz")));
    EXPECT_GE(away * RunHeadless(Given(in, back)).Values.at("T2"), away * calculated.Values.at("T2")) << kind;
  }
}

}  // namespace
}  // namespace ovalto
