// Clock: the program's one reading of the current date and time. Stores stamp documents with
// it, rules compare against it and print-outs date their pages by it, so a test can fix the
// moment for all of them at once through setClock.
//
// Usage:
//     const QDateTime stamp = Now();
//     const QDate today = Today();
//     const ClockHook previous = setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0)); });
#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

namespace kevra {

using ClockHook = std::function<QDateTime()>;

QDateTime Now();
QDate Today();

// Replaces the clock (an empty hook is the machine's clock). Returns the hook it replaced.
ClockHook setClock(ClockHook hook);

} // namespace kevra
