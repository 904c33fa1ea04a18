#pragma once
// What a player run hands over to the main window and the JukeBox that load after it.

namespace qv {

// Sets setNumber to 0, then, when something was handed over, to HandSet and fileIdx to
// HandFileIdx; returns -1 (true) then, else 0.
int ReadHandOver(int& setNumber, int& fileIdx);

// n >= 1 save the queue's first n entries; kDiscardQueue; kRestoreQueue into the JukeBox lists;
// kAskForQueue: code becomes kQueueSaved when a queue is saved, else 0; kMoveQueue: save the whole
// queue, taken out of the JukeBox lists, for a caller that unloads that window next.
constexpr int kDiscardQueue = -1;
constexpr int kRestoreQueue = -2;
constexpr int kAskForQueue = -3;
constexpr int kMoveQueue = -4;
constexpr int kQueueSaved = -1;
void JBoxListHandOver(int& code);

}  // namespace qv
