/*
 * Keeps one process-wide hook in a function-local static, which Now consults on each call and
 * setClock swaps out.
 */
#include "common/session/Clock.h"

namespace kevra {

namespace {
ClockHook &clock()
{
    static ClockHook hook;
    return hook;
}
} // namespace

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

ClockHook setClock(ClockHook hook)
{
    ClockHook old = std::move(clock());
    clock() = std::move(hook);
    return old;
}

} // namespace kevra
