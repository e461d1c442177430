// The program's own application object in this test program, set up as the framework's entry
// would set it up, and what a test must tidy between two runs of the main dialog on one thread.
#pragma once

// The end of the main window posts a quit message that no loop of the program ever reads; left in
// the thread's queue, it would end the next modal loop on this thread at once.
void DiscardQuitMessage();
