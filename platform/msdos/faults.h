#pragma once
// Fault injection at the DOS-view boundary, for tests: the next host call of an operation fails
// with the given errno instead of being made.
namespace msdos {

enum class FaultOp { Rename, Delete, DriveQuery, RecordWrite, RecordRead, RecordOpen, List };

void injectFault(FaultOp op, int err, int times = 1);
void clearFaults();

// Used by the DOS view itself: returns the injected errno (and consumes it) or 0.
int takeFault(FaultOp op);

}  // namespace msdos
