/*
 * Keeps one reading of the store file while a batch lives; the destructor drops it, so no later
 * batch starts from it.
 */
#include "persistence/store_read_batch.h"

namespace twinlark {
namespace {

bool batchOpen = false;
std::optional<detail::StoreFileReading> lastReading;

}  // namespace

StoreReadBatch::StoreReadBatch() {
  batchOpen = true;
}

StoreReadBatch::~StoreReadBatch() {
  batchOpen = false;
  lastReading.reset();
}

std::optional<detail::StoreFileReading>* detail::OpenReadBatch() {
  return batchOpen ? &lastReading : nullptr;
}

}  // namespace twinlark
