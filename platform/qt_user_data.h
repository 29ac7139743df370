#pragma once

#include <QString>

#include <optional>
#include <string>

#include "message_box.h"
#include "user_data.h"

namespace ovalto {

// Where the user's data lives: "Ovalto4.ini" in the user's configuration
// folder (XDG_CONFIG_HOME, normally ~/.config). The installer and the
// calculator both call this, so the rule is written only here.
QString UserDataFilePath();

// The "SoftWare" section of that file, read and written through QSettings.
//
// QSettings drops the lines it cannot read when it writes the file, so a
// file that did not read whole is kept beside as "Ovalto4.damaged.ini"
// before the first write, and `messages` tell the user where; when that
// copy cannot be made, nothing is written.
class IniUserDataStore : public UserDataStore {
 public:
  explicit IniUserDataStore(QString path = UserDataFilePath(), MessageBoxes* messages = nullptr)
      : path_(std::move(path)), messages_(messages) {}
  std::string Read(const std::string& name, const std::string& fallback) const override;
  void Write(const std::string& name, const std::string& value) override;

 private:
  // Whether the file may be written: it read whole, or it is kept beside.
  bool KeptWhole();

  QString path_;
  MessageBoxes* messages_;
  bool refusalTold_ = false;
  // The file as this store last wrote it: QSettings reads its own file
  // whole, so it is not looked at line by line again.
  std::optional<std::string> written_;
};

}  // namespace ovalto
