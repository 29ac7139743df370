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
    IniUserDataStore store(path);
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

// QSettings would write the file again without the lines it cannot read.
TEST(UserData, ADamagedFileIsKeptBesideBeforeItIsWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Ovalto4.ini");
  // A line without "=", a section not closed, a value in code page 1251.
  const QByteArray damaged =
      "[SoftWare]\nКомпания=ООО Тепло\nстрока без знака "
      "равенства\n[Незакрытая\nДолжность=\xC8\xED\xE6\xE5\xED\xE5\xF0\n";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(damaged);
  file.close();
  testing::RecordingMessageBoxes messages;
  IniUserDataStore store(path, &messages);
  EXPECT_EQ(store.Read("Компания", ""), "ООО Тепло");
  store.Write("Телефон", "123");
  store.Write("Фамилия", "Иванов");
  const std::string copy = dir.filePath("Ovalto4.damaged.ini").toStdString();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Type, MessageType::Warning);
  EXPECT_NE(messages.Shown[0].Text.find(std::string("\"").append(path.toStdString()) + "\" прочитан не полностью"),
            std::string::npos)
      << messages.Shown[0].Text;
  EXPECT_NE(messages.Shown[0].Text.find("Исходный файл сохранён как \"" + copy + "\""), std::string::npos)
      << messages.Shown[0].Text;
  EXPECT_EQ(ReadWholeFile(copy), damaged.toStdString());
  EXPECT_EQ(store.Read("Телефон", ""), "123");
  EXPECT_EQ(store.Read("Компания", ""), "ООО Тепло");
}

TEST(UserData, TheFileLivesInTheUsersConfigurationFolder) {
  qputenv("XDG_CONFIG_HOME", "/tmp/ovalto-config-test");
  EXPECT_EQ(UserDataFilePath(), QStringLiteral("/tmp/ovalto-config-test/Ovalto4.ini"));
}

}  // namespace
}  // namespace ovalto
