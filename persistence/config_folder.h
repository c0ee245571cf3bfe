#pragma once

#include <QString>

namespace twinlark::detail {

// The user's configuration folder, $XDG_CONFIG_HOME or ~/.config, taken from the environment as
// the bytes the file system uses. Qt turns bytes that are not UTF-8 into U+FFFD and cannot
// give them back, so such a folder is reached through a descriptor held open for one read or
// write: path() then names the folder under /proc/self/fd.
class ConfigFolder {
 public:
  // create: make the folder, and any folder above it, when it is missing.
  explicit ConfigFolder(bool create);
  ~ConfigFolder();
  ConfigFolder(const ConfigFolder&) = delete;
  ConfigFolder& operator=(const ConfigFolder&) = delete;

  // A path of the folder that Qt can open; empty when the folder cannot be reached.
  const QString& path() const { return path_; }

 private:
  int fd_ = -1;
  QString path_;
};

}  // namespace twinlark::detail
