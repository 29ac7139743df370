#include <gtest/gtest.h>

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

  // 20 mm given over 100 m at 100 kg/h: x = 0.438220, exponential end
  // 65.163, r = 70 / 45.163 < 2, linear: 64.8. The bare pipe's step follows
  // the same law: x = 1.923801, (180 - 173.142 + 76.952) / 3.923801 = 21.36
  // (not the exponential 30.22).
  HeadlessResult given = RunHeadless(Given(CoolingPipe("100", "100", "60"), "20"));
  EXPECT_DOUBLE_EQ(given.Values["T2"], 64.8);
  EXPECT_NEAR(given.Chart[0].Series1Value, 21.3594, 1e-4);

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

}  // namespace
}  // namespace ovalto
