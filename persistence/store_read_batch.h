#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "persistence/conf_format.h"

namespace twinlark {

// Start-up reads many values in a row. While a batch is alive, the store file is read whole and
// parsed once, and every read takes its value from that reading for as long as the file on disk
// is still the one read: the same file (device and inode), size and change time, checked at
// each read. A write of the game replaces the file, and any other change moves its change time.
// Without a batch, every read reads and parses the file afresh. One batch at a time, on the GUI
// thread.
class StoreReadBatch {
 public:
  StoreReadBatch();
  ~StoreReadBatch();
  StoreReadBatch(const StoreReadBatch&) = delete;
  StoreReadBatch& operator=(const StoreReadBatch&) = delete;
};

namespace detail {

// What the file backing keeps for the batch: the file's identity when it was read, and its values.
struct StoreFileReading {
  QString path;
  QByteArray identity;
  conf::Values values;
};

// The open batch's last reading, or nullptr when no batch is open.
std::optional<StoreFileReading>* OpenReadBatch();

}  // namespace detail
}  // namespace twinlark
