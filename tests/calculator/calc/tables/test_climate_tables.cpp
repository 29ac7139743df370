/*
 * Exercises the climate and wind tables from climate_tables.h: their sizes, how the rows are
 * grouped by region, the values of chosen rows, which optional columns stay empty, and the
 * exact-match lookups FindClimateRow, FindWindRow and ClimateRowsOfRegion. The lookups return
 * pointers into the tables, so tests compare them with the addresses of table elements and use
 * pointer order to show that wind rows follow climate rows.
 */
#include "tables/climate_tables.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace ovalto {
namespace {

// Returns the region's position in ClimateRegions, or the list's size when it is absent, since
// std::find then yields end.
std::ptrdiff_t RegionIndex(std::string_view region) {
  const auto regions = ClimateRegions();
  return std::distance(regions.begin(), std::find(regions.begin(), regions.end(), region));
}

TEST(ClimateRegionsTest, FollowTheRegionListOrder) {
  const auto regions = ClimateRegions();
  // 76 regions, from Адыгея first to Ярославская область last.
  ASSERT_EQ(regions.size(), 76u);
  EXPECT_EQ(regions.front(), "Республика Адыгея");
  EXPECT_EQ(regions.back(), "Ярославская область");
  const std::ptrdiff_t chita = RegionIndex("Читинская область");
  // Читинская область sits right after Чеченская Республика and right before Чувашская Республика.
  EXPECT_EQ(chita, RegionIndex("Чеченская Республика") + 1);
  EXPECT_EQ(chita, RegionIndex("Чувашская Республика") - 1);
  // Республика Крым is not in the list, so RegionIndex gives the size, 76.
  EXPECT_EQ(RegionIndex("Республика Крым"), 76);
}

// The region list on the screen is built from the table's rows, so both
// must name the same regions in the same order, each as one block of rows.
TEST(ClimateTableTest, RowsAreGroupedByRegionInListOrder) {
  // 460 rows in all.
  const auto rows = ClimateTable();
  ASSERT_EQ(rows.size(), 460u);
  std::vector<std::string_view> blocks;
  for (const ClimateRecord& row : rows) {
    // Runs of rows with the same region collapse to one entry, so a region split into two runs
    // would appear twice and make the comparison below fail.
    if (blocks.empty() || blocks.back() != row.Region) blocks.push_back(row.Region);
  }
  const auto regions = ClimateRegions();
  EXPECT_TRUE(std::equal(blocks.begin(), blocks.end(), regions.begin(), regions.end()));
}

TEST(ClimateTableTest, FirstAndLastRowsCarryTheDataValues) {
  // The optional columns are compared with plain numbers, which succeeds only when a value is
  // present and equal.
  const ClimateRecord& maykop = ClimateTable().front();
  EXPECT_EQ(maykop.Region, "Республика Адыгея");
  EXPECT_EQ(maykop.Settlement, "Майкоп");
  EXPECT_EQ(maykop.AnnualMeanTemp, 10.9);
  EXPECT_EQ(maykop.HeatingMeanTemp, 2.3);
  EXPECT_EQ(maykop.WinterDesignTemp, -19);
  EXPECT_EQ(maykop.SummerTemp, 29);
  EXPECT_EQ(maykop.AbsMinTemp, -34);
  EXPECT_EQ(maykop.AbsMaxTemp, 41);

  const ClimateRecord& yaroslavl = ClimateTable().back();
  EXPECT_EQ(yaroslavl.Settlement, "Ярославль");
  EXPECT_EQ(yaroslavl.HeatingMeanTemp, -4);
  EXPECT_EQ(yaroslavl.WinterDesignTemp, -31);
  EXPECT_EQ(yaroslavl.AbsMinTemp, -46);
}

TEST(ClimateTableTest, AnnualMeansOfTheAltaiStationsAreTheRevisedOnes) {
  // The revised Барнаул station, not the older edition's 1,3.
  const ClimateRecord* barnaul = FindClimateRow("Республика Алтай", "Барнаул");
  ASSERT_NE(barnaul, nullptr);
  EXPECT_EQ(barnaul->AnnualMeanTemp, 2.2);
  EXPECT_EQ(barnaul->HeatingMeanTemp, -7.5);
  EXPECT_EQ(barnaul->WinterDesignTemp, -36);
  // Кош-Агач, in the same region, has an annual mean below zero.
  const ClimateRecord* koshAgach = FindClimateRow("Республика Алтай", "Кош-Агач");
  ASSERT_NE(koshAgach, nullptr);
  EXPECT_EQ(koshAgach->AnnualMeanTemp, -4.4);
}

// Column by column: Барнаул keeps its 2012 annual mean (above) and takes the
// later edition's warm-season values, which 2012 lacks.
TEST(ClimateTableTest, TheLaterEditionFillsEachColumnWhereItIsEmpty) {
  const ClimateRecord* barnaul = FindClimateRow("Республика Алтай", "Барнаул");
  ASSERT_NE(barnaul, nullptr);
  EXPECT_EQ(barnaul->SummerTemp, 26.7);
  EXPECT_EQ(barnaul->AbsMaxTemp, 38);
  // Doubted by its record, Воркута takes nothing (annual mean -5,2 there).
  const ClimateRecord* vorkuta = FindClimateRow("Республика Коми", "Воркута");
  ASSERT_NE(vorkuta, nullptr);
  EXPECT_FALSE(vorkuta->AnnualMeanTemp.has_value());
  EXPECT_FALSE(vorkuta->SummerTemp.has_value());
}

TEST(ClimateTableTest, ValuesTheSourcesLackStayMissing) {
  // The later edition gives Алейск an annual mean only.
  const ClimateRecord* aleysk = FindClimateRow("Республика Алтай", "Алейск");
  ASSERT_NE(aleysk, nullptr);
  EXPECT_EQ(aleysk->AnnualMeanTemp, 1.7);
  EXPECT_FALSE(aleysk->SummerTemp.has_value());
  EXPECT_FALSE(aleysk->AbsMaxTemp.has_value());

  // Новомосковский АО has a heating-period mean but no winter design temperature; since 459 of 460
  // rows have that column, it is the only row without one.
  const ClimateRecord* novomoskovsky = FindClimateRow("Московская область", "Новомосковский АО");
  ASSERT_NE(novomoskovsky, nullptr);
  EXPECT_FALSE(novomoskovsky->WinterDesignTemp.has_value());
  EXPECT_EQ(novomoskovsky->HeatingMeanTemp, -2.4);

  const auto rows = ClimateTable();
  // count takes a pointer to an optional member and counts the rows where it holds a value. Only
  // HeatingMeanTemp and AbsMinTemp are filled in every row.
  const auto count = [&](auto field) {
    return std::count_if(rows.begin(), rows.end(), [&](const ClimateRecord& row) { return (row.*field).has_value(); });
  };
  EXPECT_EQ(count(&ClimateRecord::AnnualMeanTemp), 237);
  EXPECT_EQ(count(&ClimateRecord::SummerTemp), 187);
  EXPECT_EQ(count(&ClimateRecord::AbsMaxTemp), 187);
  EXPECT_EQ(count(&ClimateRecord::WinterDesignTemp), 459);
  EXPECT_EQ(count(&ClimateRecord::HeatingMeanTemp), 460);
  EXPECT_EQ(count(&ClimateRecord::AbsMinTemp), 460);
}

TEST(ClimateTableTest, RenamedRegionsJoinTheirProgramRegion) {
  // Twelve rows come back for Республика Алтай, Катанда first and Алейск fourth. Алтайский край
  // and Республика Крым return none, and Ялта is not found.
  const auto altai = ClimateRowsOfRegion("Республика Алтай");
  ASSERT_EQ(altai.size(), 12u);
  EXPECT_EQ(altai.front()->Settlement, "Катанда");
  EXPECT_EQ(altai[3]->Settlement, "Алейск");
  EXPECT_NE(FindClimateRow("Читинская область", "Чита"), nullptr);
  EXPECT_TRUE(ClimateRowsOfRegion("Алтайский край").empty());
  EXPECT_TRUE(ClimateRowsOfRegion("Республика Крым").empty());
  EXPECT_EQ(FindClimateRow("Республика Крым", "Ялта"), nullptr);
}

TEST(ClimateTableTest, LookupsAreExact) {
  // A hit returns the address of the table element itself.
  EXPECT_EQ(FindClimateRow("Республика Адыгея", "Майкоп"), &ClimateTable().front());
  // The match is case-sensitive, the region text must match exactly, and a settlement under the
  // wrong region is not found.
  EXPECT_EQ(FindClimateRow("Республика Адыгея", "майкоп"), nullptr);
  EXPECT_EQ(FindClimateRow("Республика Адыгея (Адыгея)", "Майкоп"), nullptr);
  EXPECT_EQ(FindClimateRow("Республика Алтай", "Майкоп"), nullptr);
  // An empty region name yields no rows.
  EXPECT_TRUE(ClimateRowsOfRegion("").empty());
}

// The settlements whose transport share and wages are fixed for the
// calculator.
TEST(ClimateTableTest, TransportAndWagesKeepTheGivenRows) {
  // The transport percentage and wages expected for four settlements, looked up by region and
  // settlement.
  const struct {
    const char *Region, *Settlement;
    double TransportPercent, Wages;
  } kFixed[] = {{"Республика Адыгея", "Майкоп", 5, 30000},
                {"Республика Алтай", "Барнаул", 20, 30000},
                {"Ненецкий АО", "Коткино", 25, 50000},
                {"Ярославская область", "Ярославль", 5, 30000}};
  for (const auto& fixed : kFixed) {
    const ClimateRecord* row = FindClimateRow(fixed.Region, fixed.Settlement);
    ASSERT_NE(row, nullptr) << fixed.Settlement;
    // Comparing the two values as a pair reports both of them in one failure message.
    EXPECT_EQ(std::pair(row->TransportPercent, row->Wages), std::pair(fixed.TransportPercent, fixed.Wages));
  }
}

TEST(WindTableTest, RowsCarryTheDataValues) {
  // The wind table has 413 rows, fewer than the climate table's 460.
  ASSERT_EQ(WindTable().size(), 413u);
  const WindRecord& maykop = WindTable().front();
  EXPECT_EQ(maykop.Settlement, "Майкоп");
  EXPECT_EQ(maykop.WindSpeed1, 5.7);
  EXPECT_EQ(maykop.WindSpeed2, 3);
  EXPECT_EQ(FindWindRow("Республика Адыгея", "Майкоп"), &maykop);

  const WindRecord& yaroslavl = WindTable().back();
  EXPECT_EQ(yaroslavl.Settlement, "Ярославль");
  EXPECT_EQ(yaroslavl.WindSpeed1, 5.5);
  EXPECT_EQ(yaroslavl.WindSpeed2, 4.3);

  // Ерофей Павлович has a wind row whose WindSpeed1 is empty while WindSpeed2 is 2.
  const WindRecord* yerofey = FindWindRow("Амурская область", "Ерофей Павлович");
  ASSERT_NE(yerofey, nullptr);
  EXPECT_FALSE(yerofey->WindSpeed1.has_value());
  EXPECT_EQ(yerofey->WindSpeed2, 2);
}

TEST(WindTableTest, SettlementsWithoutTheHeatingPeriodSpeedHaveNoRow) {
  // Тогул has a climate row but no wind row.
  ASSERT_NE(FindClimateRow("Республика Алтай", "Тогул"), nullptr);
  EXPECT_EQ(FindWindRow("Республика Алтай", "Тогул"), nullptr);
  // Алейск gives only the January speed, which the calculation never uses.
  EXPECT_EQ(FindWindRow("Республика Алтай", "Алейск"), nullptr);
  EXPECT_EQ(FindWindRow("Республика Крым", "Керчь"), nullptr);
}

TEST(WindTableTest, EveryRowHasAClimateRowInTheSameOrder) {
  // The wind rows are walked in order. Each must find a climate row, and since the climate rows
  // lie in one table, a higher address than the previous one shows the same order.
  const ClimateRecord* previous = nullptr;
  for (const WindRecord& wind : WindTable()) {
    const ClimateRecord* climate = FindClimateRow(wind.Region, wind.Settlement);
    ASSERT_NE(climate, nullptr) << wind.Settlement;
    if (previous != nullptr) {
      EXPECT_LT(previous, climate) << wind.Settlement;
    }
    previous = climate;
  }
}

}  // namespace
}  // namespace ovalto
