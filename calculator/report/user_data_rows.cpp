/*
 * Reads every user-data text by its field name, and writes back only the texts the user changed
 * against what was shown.
 */
#include "report/user_data_rows.h"

namespace ovalto {

UserDataValues ReadUserDataValues(const UserDataStore& store) {
  UserDataValues values;
  for (int row = 0; row < kUserDataRowCount; ++row) values[row] = store.Read(kUserDataFields[row].Name, "");
  return values;
}

void WriteUserDataChanges(UserDataStore& store, const UserDataValues& shown, const UserDataValues& values) {
  for (int row = 0; row < kUserDataRowCount; ++row) {
    if (values[row] != shown[row]) store.Write(kUserDataFields[row].Name, values[row]);
  }
}

}  // namespace ovalto
