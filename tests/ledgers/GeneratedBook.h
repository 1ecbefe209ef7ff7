// GeneratedBook: a seeded book for the reconciliation tests. On a fresh database it adds a small
// chart (banks, customers of two types, suppliers, accrued liabilities, capital, income and
// expenses, and one account never posted) and a few hundred balanced documents of every posting
// type over two financial years: the first year's opening balances, bank and cash payments and
// receipts, sale invoices with and without sales tax, credit notes and journals, some of them
// cancelled; accounts cleared to zero within a year; and a second year whose opening balances
// carry the first year's closing positions forward, the year's result to Accumulated Profit &
// Loss. The same seed always gives the same book.
#pragma once

#include <QDate>

#include <utility>
#include <vector>

namespace kevra::db {
class Connection;
}

namespace kevra::test {

struct GeneratedBook {
    struct Year {
        int fyid = 0;
        QDate start, end;
    };
    Year first, second;
    // An account cleared to zero on a day, with that day; nothing moves it afterwards within
    // its year.
    struct Cleared {
        qint64 account;
        int fyid;
        QDate day;
    };
    std::vector<Cleared> cleared;
    qint64 unused = 0; // an account of the chart that nothing posts to
    int documents = 0;
};

// Builds the book into year 1 (its opening-balance header must exist) and a new year 2.
GeneratedBook GenerateBook(db::Connection &conn, unsigned seed);

} // namespace kevra::test
