// The periodic timer: up to eight handlers, each run at its own period from one platform
// multimedia timer whose period is the smallest registered.
//
// Handlers run on the timer thread. The handler table is guarded: add and remove may come
// from any thread, and RemoveInterrupt returns only once the handler is no longer running
// (unless it is called from inside that handler). A remover must not hold a lock that the
// handler takes. Handlers take the locks their own data needs and touch no window.
#pragma once

#include <cstdint>

using InterruptHandler = void (*)();

constexpr int kInterruptSlots = 8;

// Registers the handler (a handler already registered keeps its entry and period) and
// answers its table entry; a ninth handler is fatal (kFatalTooManyTimerHandlers).
int AddInterrupt(InterruptHandler handler, uint32_t periodMs);
void RemoveInterrupt(InterruptHandler handler);
