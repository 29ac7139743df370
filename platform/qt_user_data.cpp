#include "qt_user_data.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "damaged_copy.h"
#include "files.h"

namespace ovalto {

namespace {

const QString kSection = QStringLiteral("SoftWare");

QString Key(const std::string& name) { return kSection + QLatin1Char('/') + QString::fromStdString(name); }

// A file of more lines than this is not looked at line by line: it is kept
// beside before a write whatever it holds.
constexpr int kLinesChecked = 256;

// What QSettings reads from `bytes`, laid down as the file `path`.
QVariantMap ReadBack(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  file.close();
  const QSettings settings(path, QSettings::IniFormat);
  QVariantMap values;
  for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
  return values;
}

// Whether a write through QSettings would keep all that `bytes` hold. It
// writes again what it read, so a line is lost when QSettings reads the
// same without it: a comment, a line it cannot read, a value that a later
// one of the same name hides. Text that is not UTF-8 it reads, and writes,
// otherwise than it stands.
bool ReadsWhole(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  if (utf8.hasError()) return false;
  QList<QByteArray> lines = bytes.split('\n');
  if (lines.size() > kLinesChecked) return false;
  const QTemporaryDir folder;
  if (!folder.isValid()) return false;
  const QVariantMap whole = ReadBack(bytes, folder.filePath(QStringLiteral("whole.ini")));
  for (qsizetype at = 0; at < lines.size(); ++at) {
    if (lines[at].trimmed().isEmpty()) continue;
    QList<QByteArray> others = lines;
    others.removeAt(at);
    // A name of its own for every read: QSettings keeps what it read of a
    // file as long as the file's size and time look the same.
    if (ReadBack(others.join('\n'), folder.filePath(QString::number(at) + QStringLiteral(".ini"))) == whole)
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
  settings.sync();
  written_ = ReadWholeFile(PlaceToWrite(path_.toStdString()).Path);
}

bool IniUserDataStore::KeptWhole() {
  const std::string path = path_.toStdString();
  if (!FileExists(path)) return true;
  const std::string place = PlaceToWrite(path).Path;
  const std::optional<std::string> bytes = ReadWholeFile(place);
  if (bytes && (bytes == written_ || ReadsWhole(QByteArray::fromStdString(*bytes)))) return true;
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
