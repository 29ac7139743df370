/*
 * Checks the INI store of user values: values written under the [SoftWare] section are read back
 * by a new store on the same file. A file that a rewrite would partly lose is first copied to
 * Ovalto4.damaged.ini, and a warning naming both files is shown. It also checks that the file's
 * path follows XDG_CONFIG_HOME.
 */
#include "qt_user_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files.h"
#include "recording_message_boxes.h"

namespace ovalto {
namespace {

TEST(UserData, ValuesRoundTripThroughTheSoftwareSection) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Ovalto4.ini");
  {
    // The first store goes out of scope before a second one opens the same path, so the values
    // must come from the file.
    IniUserDataStore store(path);
    // A key that is missing returns the given default.
    EXPECT_EQ(store.Read("Компания", "нет"), "нет");
    store.Write("Компания", "ООО «Тепло»");
    store.Write("Телефон", "+7 (495) 000-00-00");
  }
  IniUserDataStore again(path);
  EXPECT_EQ(again.Read("Компания", ""), "ООО «Тепло»");
  EXPECT_EQ(again.Read("Телефон", ""), "+7 (495) 000-00-00");

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("[SoftWare]"));
}

// QSettings writes the file again from what it read: a file is kept beside
// before the first write exactly when that write would lose something.
TEST(UserData, AFileIsKeptBesideWhenAWriteWouldLoseSomeOfIt) {
  // The first four kinds of bytes cannot be written back as they were read (a comment, a line with
  // no equals sign, a repeated key, bytes that are not UTF-8), so they are kept. The last three
  // are read whole and are not.
  const struct {
    QByteArray Bytes;
    bool Kept;
  } cases[] = {
      {"[SoftWare]\n; заметка\nКомпания=ООО Тепло\n", true},
      {"[SoftWare]\nстрока без знака равенства\nКомпания=ООО Тепло\n", true},
      {"[SoftWare]\nКомпания=прежняя\nКомпания=ООО Тепло\n", true},
      {"[SoftWare]\nКомпания=ООО Тепло\nДолжность=\xC8\xED\xE6\xE5\xED\xE5\xF0\n", true},  // code page 1251
      {"[SoftWare]\nКомпания=ООО \\\n Тепло\n", false},  // one value on two lines
      {"[SoftWare]\nКомпания=ООО Тепло\n[Незакрытая\nДолжность=инженер\n", false},
      {"\r\n[SoftWare]\r\n  Компания =  ООО Тепло \r\n", false},
  };
  for (const auto& file : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Ovalto4.ini");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(file.Bytes);
    written.close();
    testing::RecordingMessageBoxes messages;
    IniUserDataStore store(path, &messages);
    store.Write("Телефон", "123");
    store.Write("Фамилия", "Иванов");
    // The copy lies in the same folder, named Ovalto4.damaged.ini.
    const std::string copy = dir.filePath("Ovalto4.damaged.ini").toStdString();
    EXPECT_EQ(ReadWholeFile(copy), file.Kept ? std::optional(file.Bytes.toStdString()) : std::nullopt) << file.Bytes.toStdString();
    // Exactly one warning for a kept file and none for the others.
    ASSERT_EQ(messages.Shown.size(), file.Kept ? 1u : 0u) << file.Bytes.toStdString();
    if (file.Kept) {
      EXPECT_EQ(messages.Shown[0].Type, MessageType::Warning);
      EXPECT_NE(messages.Shown[0].Text.find(std::string("\"").append(path.toStdString()) + "\" прочитан не полностью"),
                std::string::npos);
      EXPECT_NE(messages.Shown[0].Text.find("Исходный файл сохранён как \"" + copy + "\""), std::string::npos);
    }
    EXPECT_EQ(store.Read("Телефон", ""), "123");
    // In every case the value read from the file survives the two writes.
    EXPECT_NE(store.Read("Компания", ""), "") << file.Bytes.toStdString();
  }
}

TEST(UserData, TheFileLivesInTheUsersConfigurationFolder) {
  // The store's path is built from this variable: the folder plus Ovalto4.ini.
  qputenv("XDG_CONFIG_HOME", "/tmp/ovalto-config-test");
  EXPECT_EQ(UserDataFilePath(), QStringLiteral("/tmp/ovalto-config-test/Ovalto4.ini"));
}

}  // namespace
}  // namespace ovalto
