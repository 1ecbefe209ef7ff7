// BookGenerator: writes a realistic book of several years into a fresh delivered database, for
// the benchmark and its test. Everything comes from one seed, so the same flags give the same
// book on every machine.
//
// The book is written through the system's own schema, year by year in date order (documents'
// keys rise with their dates, as a book kept day by day has them): a chart of accounts of the
// requested size (customers, suppliers, banks, cash, income, costs and expenses under the
// shipped main types), each year's opening-balance document with its carried receivables, and
// documents of every type - sale and sales tax invoices with their lines, credit notes against
// open invoices, bank and cash receipts allocated to the oldest open invoices, bank and cash
// payments, journal vouchers, quotations and sale orders (lines only, no postings) - each with
// its balanced postings, its AgingDr rows and its stockflow lines. About one document in a
// hundred is cancelled; a cancelled document settles nothing.
#pragma once

#include <QDate>
#include <QString>

namespace kevra::bench {

struct BookSize {
    int years = 10;
    int postingsPerYear = 100000; // postings of a year's documents, its opening balances included
    int accounts = 2000;          // accounts of the chart, the shipped ones included
    quint32 seed = 1;
};

struct BookSummary {
    int years = 0;
    int lastFYID = 0; // the newest year, which the login offers first
    qint64 documents = 0;
    qint64 postings = 0;
    qint64 agingRows = 0;
    qint64 stockRows = 0;
    qint64 cancelled = 0;
};

// Makes the book at `path` (an existing file is refused) under `password`. The newest year is
// the July-to-June year containing `today`, the others precede it.
BookSummary generateBook(const QString &path, const QString &password, const BookSize &size, QDate today);

} // namespace kevra::bench
