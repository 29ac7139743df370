#include "qt_user_data.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include "damaged_copy.h"
#include "files.h"

namespace ovalto {

namespace {

const QString kSection = QStringLiteral("SoftWare");

QString Key(const std::string& name) { return kSection + QLatin1Char('/') + QString::fromStdString(name); }

// Whether QSettings reads every line of `bytes`: it drops a line that is no
// comment, section or "name=value", and text that is not UTF-8.
bool ReadsWhole(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  if (utf8.hasError()) return false;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) continue;
    if (trimmed.startsWith(QLatin1Char('[')) ? !trimmed.endsWith(QLatin1Char(']'))
                                             : !trimmed.contains(QLatin1Char('=')))
      return false;
  }
  return true;
}

}  // namespace

QString UserDataFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Ovalto4.ini");
}

std::string IniUserDataStore::Read(const std::string& name, const std::string& fallback) const {
  QSettings settings(path_, QSettings::IniFormat);
  return settings.value(Key(name), QString::fromStdString(fallback)).toString().toStdString();
}

void IniUserDataStore::Write(const std::string& name, const std::string& value) {
  if (!KeptWhole()) return;
  QSettings settings(path_, QSettings::IniFormat);
  settings.setValue(Key(name), QString::fromStdString(value));
}

bool IniUserDataStore::KeptWhole() {
  const std::string path = path_.toStdString();
  if (!FileExists(path)) return true;
  const std::string place = PlaceToWrite(path).Path;
  const std::optional<std::string> bytes = ReadWholeFile(place);
  if (bytes && ReadsWhole(QByteArray::fromStdString(*bytes))) return true;
  const DamagedCopy copy = bytes ? KeepDamagedCopy(place, *bytes) : DamagedCopy{{}, "файл не читается"};
  std::string message = "Файл \"" + path + "\" прочитан не полностью.";
  if (copy.Error) {
    if (refusalTold_) return false;
    refusalTold_ = true;
    message += "\rИсходный файл не удалось сохранить под другим именем (" + *copy.Error +
               "); он не будет перезаписан, пока это не удастся.";
  } else {
    message += "\rИсходный файл сохранён как \"" + copy.Path +
               "\": строки, которые не удалось прочитать, остались только в нём.";
  }
  if (messages_) messages_->Show(MessageType::Warning, message, kButtonOk);
  return !copy.Error;
}

}  // namespace ovalto
