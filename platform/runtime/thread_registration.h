// Which threads library support has taken into the runtime: a thread is registered once its
// thread-local module constructors have been run for it (or were meant to be), and
// unregistered when its destructors have been. The mark is the `registered` word of the
// thread's state in this module's TLS block, so a thread without a block here is never
// registered.
#pragma once

// Registers every other thread of the process that has a block of this module and isn't
// registered yet, running its thread-local module constructors with its TLS lent to the
// calling thread. False when the process's threads couldn't all be listed; the threads
// listed before that are registered.
bool registerOtherThreads();

// Runs the thread-local module destructors of every other registered thread of the process,
// with its TLS lent to the calling thread, and unregisters it. False when the process's
// threads couldn't all be listed.
bool unregisterOtherThreads();
