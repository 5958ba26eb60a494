/*
 * Decides whether a move's record is stored: during a running canned cycle in milling mode with
 * more than kStoredCycleEntries entries left, records are dropped.
 */
#include "sim/path_store_append.h"

namespace osmet {

bool KeepsRecord(bool millingMode, const CycleListPosition& cycle) {
  return !(cycle.Running && millingMode && cycle.EntriesLeft > kStoredCycleEntries);
}

bool AppendRecord(PathStore& store, const PathRecord& record, bool millingMode, const CycleListPosition& cycle) {
  // A dropped record returns false, and the store is not touched.
  if (!KeepsRecord(millingMode, cycle)) return false;
  store.Append(record);
  return true;
}

}  // namespace osmet
