// DocumentStores: saves a document of any type through the store its own screen saves it with.
// Every store is built from the posting context here and nowhere else, so a test that posts
// through all of them follows a change in what a store is built from by changing this file only.
#pragma once

#include "common/session/PostingContext.h"
#include "orders/QuotationStore.h"
#include "payments/VoucherInput.h"
#include "payments/VoucherKind.h"
#include "receipts/ReceiptInput.h"
#include "receipts/ReceiptKind.h"
#include "sales/SaleDocumentInput.h"
#include "years/OpeningInvoiceStore.h"

#include <utility>
#include <vector>

namespace kevra::test {

class DocumentStores {
public:
    explicit DocumentStores(PostingContext ctx) : m_ctx(std::move(ctx)) {}

    // Each returns the TranNo of the saved document.
    qint64 voucher(const payments::VoucherKind &kind, const payments::VoucherInput &in) const;
    qint64 receipt(const receipts::ReceiptKind &kind, const receipts::ReceiptInput &in) const;
    qint64 saleInvoice(const sales::SaleDocumentInput &in) const;
    qint64 creditNote(const sales::SaleDocumentInput &in) const;
    qint64 saleOrder(const sales::SaleDocumentInput &in) const;
    qint64 quotation(const orders::QuotationInput &in) const;
    // The logged-in year's opening balances as the screen saves them: the grid's lines, then one
    // customer's opening invoices. Returns the year's opening-balance header.
    qint64 openingBalances(const std::vector<payments::PostingLine> &lines, qint64 customer,
                           const QString &customerName, const std::vector<years::OpeningInvoice> &invoices) const;

private:
    PostingContext m_ctx;
};

} // namespace kevra::test
