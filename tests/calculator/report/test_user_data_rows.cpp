#include "report/user_data_rows.h"

#include <map>

#include <gtest/gtest.h>

#include "recording_shell.h"

namespace ovalto {
namespace {

// Another copy of the program may have written a value since it was shown:
// only the values changed here are written, emptied ones as empty texts.
TEST(UserDataRows, OnlyTheChangedOnesAreWritten) {
  testing::MemoryUserData store;
  store.Values = {{"Компания", "Old Corp"}, {"Фамилия", "Иванов"}};
  const UserDataValues shown = ReadUserDataValues(store);
  EXPECT_EQ(shown[0], "Old Corp");
  EXPECT_EQ(shown[5], "");
  store.Values["Компания"] = "A Corp";  // another copy's
  store.Values["Должность"] = "инженер";
  UserDataValues changed = shown;
  changed[1] = "";
  changed[3] = "123";
  WriteUserDataChanges(store, shown, changed);
  const std::map<std::string, std::string> expected = {
      {"Компания", "A Corp"}, {"Фамилия", ""}, {"Должность", "инженер"}, {"Телефон", "123"}};
  EXPECT_EQ(store.Values, expected);
}

}  // namespace
}  // namespace ovalto
