// PostingContext: what the save checks, stores and postings of a document need of the logged-in
// program, and nothing more: the shared connection, the year (its id and dates), the user who
// writes, and the clock that stamps the rows (the program's clock, which tests fix through
// setClock). Screens take it from their session (Session::posting()); tests make one for a
// fresh book without a main window.
//
// Usage:
//     if (auto refusal = validateVoucher(session.posting(), kind, in)) ...
//     VoucherStore store(session.posting(), kind);
#pragma once

#include "common/session/Clock.h"

#include <QDate>
#include <QDateTime>

namespace kevra {

namespace db {
class Connection;
}

struct PostingContext {
    db::Connection &conn;
    int fyid = 0;
    QDate fyStart, fyEnd;
    int user = 0;

    QDateTime now() const { return Now(); }
};

} // namespace kevra
