// BookGenerator: writes a realistic book of several years into a fresh delivered database, for
// the benchmark and its test. Everything comes from one seed, so the same flags give the same
// book on every machine.
//
// The book is written year by year in date order (documents' keys rise with their dates, as a
// book kept day by day has them): a chart of accounts of the requested size (customers with
// their address, telephone and terms, suppliers, banks, cash, income, costs and expenses under
// the shipped main types), each year's opening balances, and documents of every type - sale
// and sales tax invoices, credit notes against open invoices, bank and cash receipts settling
// the oldest open invoices (or paid in advance), bank and cash payments, journal vouchers,
// quotations and sale orders. About one document in a hundred is cancelled; a cancelled
// document settles nothing.
//
// Each document is built as its screen hands it to its store, and its rows are those the store
// writes: its header values, postings and receivable rows come from the stores' own builders
// where they have them, the rest column for column as the stores write them (GeneratedBookTest
// holds the two side by side). Only the writing is the generator's, through inserts prepared once and one transaction a
// year, since saving 380,000 documents one by one through the stores would take far too long.
// The first year's opening balances are those typed on their screen; every later year is
// opened by the program's own carry-forward. No screen writes sales tax invoices any more; they
// are the sale invoice with its sales tax added, as older books hold them.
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
