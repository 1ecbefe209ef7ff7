// The accounting vouchers: for each voucher its header (company lines, title, date, serial,
// description, status), its postings as debit and credit lines, the totals of both sides, the
// amount in words and the signature places, each voucher on a page of its own. Voucher1
// prints payment, receipt and journal vouchers (28, 29, 38, 39, 41) with each posting's
// narration; Voucher2 prints the postings of sale invoices and credit notes (32, 35) without
// it. Both are one design; the preview is captioned "Voucher" and opens maximised.
#pragma once

#include "common/report/Report.h"
#include "payments/print/PrintFeeds.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::payments::print {

class AccountingVoucher : public report::Report {
public:
    virtual ~AccountingVoucher() = default;
    // Captions and title by document type, the printing user, then the rows to print.
    void initialise(const Session &session, int docType, report::ReportData data);

protected:
    AccountingVoucher(bool withNarration, int lineHeight);
    virtual QString title(int docType) const = 0;
};

class Voucher1 : public AccountingVoucher {
public:
    Voucher1() : AccountingVoucher(true, 570) {}
protected:
    QString title(int docType) const override;
};

class Voucher2 : public AccountingVoucher {
public:
    Voucher2() : AccountingVoucher(false, 435) {}
protected:
    QString title(int docType) const override;
};

// Whether a document type prints on Voucher2 (sale invoices and credit notes).
bool PrintsOnVoucher2(int docType);

// Shows the accounting voucher of a stored document (Voucher2 for sale invoices and credit
// notes, else Voucher1) as a modal preview; false when there is no such document.
bool ShowAccountingVoucher(Session &session, qint64 tranNo, QWidget *parent = nullptr);

// Shows the selected vouchers of one type in one preview, each on its own page.
void ShowVoucherBatch(Session &session, const VoucherSelection &selection, QWidget *parent = nullptr);

} // namespace kevra::payments::print
