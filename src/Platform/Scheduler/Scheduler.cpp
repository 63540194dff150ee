/*
 * Creates the one shared event loop scheduler on first use.
 */
#include "Platform/Scheduler/EventLoopScheduler.h"

Scheduler &Scheduler::main()
{
    static EventLoopScheduler scheduler;
    return scheduler;
}
