// QuotationStore: the quotation (document type 91) as data: the save checks in their fixed order
// (the first refusal is shown with the title "Cannot Save" and nothing is written), the 44
// header values, the save itself (header and lines in one transaction, whole or not at all; an
// update keeps the conversion marks Text9/Text11, Text10 and the creation stamp), and the
// default terms and conditions of new quotations kept in businessinfo.termsquote.
//
// A quotation posts nothing: no SubTransactions and no AgingDr rows.
//
// Usage (the screen's save):
//     QuotationInput in = ...;                      // read from the screen
//     if (auto refusal = validateQuotation(session.posting(), in)) { show refusal->text; return; }
//     qint64 tranNo = saveQuotation(session.posting(), in);   // throws db::DbError, nothing stored
#pragma once

#include "sales/SaleDocumentInput.h"

#include <QDateTime>
#include <QVariantList>
#include <optional>

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

// The quotation as its screen holds it. Of the shared sale document fields it uses: the serial,
// date, terms (of payment), desc (remarks), d1 (subject line), d1Date (valid-till text), the
// customer's code, name, address and telephone, the employee, the cancel mark and the lines.
struct QuotationInput : sales::SaleDocumentInput {
    QString contact;     // Text6
    QString conditions;  // Text8
};

struct QuotationRefusal {
    QString text;
    bool focusSerial = false;
};

// The total of a quotation: the exact sum of its line amounts brought to a whole unit.
Money quotationTotal(const std::vector<sales::SaleLine> &lines);

std::optional<QuotationRefusal> validateQuotation(const PostingContext &ctx, const QuotationInput &in);

// The 44 header values in SaleDocumentStore::headerColumns() order.
QVariantList quotationHeaderValues(const PostingContext &ctx, const QuotationInput &in, const QDateTime &now);

// Writes the quotation and returns its TranNo. Throws db::DbError when a write fails (nothing is
// then stored) or when the stored quotation being saved no longer exists.
qint64 saveQuotation(const PostingContext &ctx, const QuotationInput &in);

// businessinfo.termsquote ("" when none is stored), and storing it.
QString defaultQuotationTerms(const PostingContext &ctx);
void setDefaultQuotationTerms(const PostingContext &ctx, const QString &terms);

} // namespace kevra::orders
