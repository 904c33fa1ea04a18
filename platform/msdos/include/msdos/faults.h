#pragma once
// Fault injection at the DOS-view boundary, for tests: the next host call of an operation fails
// with the given errno instead of being made.
namespace msdos {

// RecordWriteTorn: a record write gets its first half onto the disk and then fails, as a disk
// that fills up in the middle of a write does.
enum class FaultOp { Rename, Delete, DriveQuery, RecordWrite, RecordWriteTorn, RecordRead, RecordOpen, List };

void injectFault(FaultOp op, int err, int times = 1);
void clearFaults();

// Used by the DOS view itself: returns the injected errno (and consumes it) or 0.
int takeFault(FaultOp op);

}  // namespace msdos
